/*
 * Decides whether a plug-in file may be loaded: the folders are checked first, then the remembered
 * answers, and only then is the user asked. Approve and the question write to the same map, so a
 * later Approve replaces an earlier No.
 */
#include "model/plugin/PluginApprovals.h"

#include "model/services/MessageService.h"
#include "platform/StringTable.h"
#include "util/Utility.h"

void PluginApprovals::TrustFolder(std::string folder)
{
    m_trustedFolders.push_back(std::move(folder));
}

void PluginApprovals::Approve(const std::string& absolutePath)
{
    m_answers[absolutePath] = true;
}

bool PluginApprovals::IsInTrustedFolder(std::string_view absolutePath) const
{
    const std::string program = ProgramDirectory();
    if (!program.empty() && absolutePath.starts_with(program)) {
        return true;
    }
    for (const std::string& folder : m_trustedFolders) {
        if (!folder.empty() && absolutePath.starts_with(folder)) {
            return true;
        }
    }
    return false;
}

bool PluginApprovals::MayLoad(const std::string& absolutePath, MessageService& messages)
{
    if (IsInTrustedFolder(absolutePath)) {
        return true;
    }
    if (const auto known = m_answers.find(absolutePath); known != m_answers.end()) {
        // A remembered No returns here too, so a refused path stays refused without a second
        // question until Approve changes it.
        return known->second;
    }
    MessageRequest request{Str::LoadOutsideQel,
                           StringTable::Format(Str::LoadOutsideQel, {PathFromNative(absolutePath)}),
                           MessageButtons::YesNo, MessageIcon::Question};
    request.defaultAnswer = MessageAnswer::No;
    // Any answer other than Yes is stored as a refusal.
    const bool yes = messages.ShowMessage(request) == MessageAnswer::Yes;
    m_answers[absolutePath] = yes;
    return yes;
}
