#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

class MessageService;

// The user's answers, for the rest of the session, to whether a plug-in file that lies outside
// the program's folder may be loaded. Loading a library runs its code at once (its
// constructors), before any check of ours, so a file named by a project from elsewhere is only
// loaded when the user says so. User interface thread only.
class PluginApprovals {
public:
    // Files in `folder` (absolute, ending in "/") load without a question, as the program's
    // folder does.
    void TrustFolder(std::string folder);
    // The user chose `absolutePath` in a file dialog: it loads without a question.
    void Approve(const std::string& absolutePath);

    // True when the file at `absolutePath` (as AbsolutePath gives it, so ".." is resolved) lies
    // in the program's folder or a trusted one, or the user says Yes to question 2903 naming it
    // (No is the default). The answer is kept for the path, so each path is asked once.
    [[nodiscard]] bool MayLoad(const std::string& absolutePath, MessageService& messages);

private:
    [[nodiscard]] bool IsInTrustedFolder(std::string_view absolutePath) const;

    std::vector<std::string> m_trustedFolders;
    std::map<std::string, bool, std::less<>> m_answers;
};
