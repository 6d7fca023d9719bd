#pragma once

#include <optional>
#include <string>
#include <string_view>

class Doc;

// The two small dialogs of inserting a linked object. Modal; callers must expect re-entrancy
// while one is open.
class ObjectDialogs {
public:
    // The plug-in file dialog: the file name exactly as typed or chosen (relative names are
    // meant relative to the program directory); nullopt when cancelled. The dialog itself
    // refuses a name under which nothing exists.
    virtual std::optional<std::string> AskQelFile() = 0;

    // The name dialog for `document`, preset with `proposed`: the accepted name, nullopt when
    // cancelled. The dialog itself refuses a name that an object of `document` already has.
    virtual std::optional<std::string> AskObjectName(Doc& document, std::string_view proposed) = 0;

protected:
    ~ObjectDialogs() = default;
};
