#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CopyProgress;
class CopyWindows;
class Doc;
class MessageService;

// What the Publish dialog hands to Copy Locally.
struct PublishSelection {
    // The page as typed (the model's text); empty: no page is copied.
    std::string pagePath;
    // The selected entries of the file list, in list order, as Doc::GetPublishFiles gives them.
    std::vector<std::string> files;
};

enum class PublishOutcome {
    NotStarted, // refused, or the folder picker or a folder question ended it; nothing copied
    Incomplete, // something was skipped or the copy stopped (message 2218 shown)
    Complete,   // every item is in place (message 2106 or 2110 shown)
};

// Copy Locally: asks for a folder, creates it and the code base folder inside it when the user
// agrees, then copies the page beside the chosen folder's top and the files into the code base
// folder, asking about missing sources, existing destinations and failed copies. The promotion
// image goes beside the page, which names it by its bare file name. A destination that is the
// source itself is left as it is; a replaced file is written under a new name and renamed over
// the old one, so a failed copy leaves the old file whole. Borrows the document and the windows
// for one run, on the user interface thread; the copy dialog's setters pump events.
class CopyLocally {
public:
    // A file to publish larger than this is refused as a failed copy.
    static constexpr uint64_t kMaxFileBytes = uint64_t{1} << 30;

    CopyLocally(Doc& document, CopyWindows& windows);

    // The file an entry of the list names, in the system's form: absolute entries (the program's
    // files and the plug-in's resources) as they stand, relative ones from the program folder.
    [[nodiscard]] static std::string SourceOf(const std::string& entry);

    PublishOutcome Run(const PublishSelection& selection);

private:
    struct Folders {
        std::string picked;   // as the picker gave it, the model's text
        std::string chosen;   // the system's form, without a trailing "/"
        std::string resource; // the system's form, ending in "/"
    };
    struct Item {
        std::string source;      // the system's form
        std::string destination; // the system's form
        int position = -1;       // among the selected files; -1 for the page
    };
    enum class Step { Next, Skip, Stop };

    [[nodiscard]] std::optional<Folders> ChooseFolders();
    [[nodiscard]] bool EnsureFolder(const std::string& folder);
    [[nodiscard]] std::vector<Item> Items(const PublishSelection& selection,
                                          const Folders& folders) const;
    // Copies every item; false when one was skipped or the copy stopped.
    [[nodiscard]] bool CopyItems(const std::vector<Item>& items, CopyProgress& progress);
    [[nodiscard]] Step CopyItem(const Item& item);
    [[nodiscard]] Step FindSource(const Item& item);
    [[nodiscard]] Step AskReplace(const Item& item);
    [[nodiscard]] Step CopyWithRetry(const Item& item);
    // Abort, Retry, Ignore with message `message`: the step to take, nullopt to try again.
    [[nodiscard]] std::optional<Step> AskAgain(int message,
                                               std::initializer_list<std::string_view> args);
    void ShowOutcome(bool complete);

    Doc& m_document;
    CopyWindows& m_windows;
    MessageService& m_messages;
};
