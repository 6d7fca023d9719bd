#pragma once

#include <optional>
#include <string>

class Doc;

// The Publish dialog as the document's Publish command runs it. Modal: callers must expect
// re-entrancy while it is open. The command that runs it owns it.
class PublishWindow {
public:
    virtual ~PublishWindow() = default;

    // Runs the dialog for `document` with `pagePath` preset: the page path as it stood when the
    // dialog ended with Done; nullopt when it ended with Escape.
    virtual std::optional<std::string> RunPublish(Doc& document, const std::string& pagePath) = 0;
};
