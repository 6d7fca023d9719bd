#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The program and arguments that open `page` (the system's form of a path or URL) with the
// "Options"/"Browser" setting `browser` (the model's text, not empty): the setting cut into words
// as a shell would (SplitShellWords), no shell run, and `page` added as the last argument. A
// setting that names an existing file as a whole (a picked program whose path holds blanks) is
// that program alone. nullopt when the setting has an open quote or no words.
[[nodiscard]] std::optional<std::vector<std::string>> BrowserCommand(std::string_view browser,
                                                                     const std::string& page);
