/*
 * Decides whether a project may be published, from its code base and the names of its linked
 * objects. Accept tests the code base first and the names second, and stops at the first refusal,
 * so the user sees one message per attempt.
 */
#include "model/publish/PublishChecks.h"

#include "model/document/Doc.h"
#include "model/services/MessageService.h"
#include "model/services/Services.h"
#include "platform/StringTable.h"

namespace PublishChecks {

bool IsContainedFolder(std::string_view codeBase)
{
    if (codeBase.empty()) {
        return true;
    }
    // Stored paths may use either separator, and "C:" begins at a drive's root.
    const bool rooted = codeBase.front() == '/' || codeBase.front() == '\\' ||
                        (codeBase.size() >= 2 && codeBase[1] == ':');
    if (rooted) {
        return false;
    }
    size_t start = 0;
    // Compares whole parts only: "a/../b" is refused at its second part, while "a..b" passes.
    // After a trailing separator, as in "img/", start equals the size, and substr still accepts
    // that and gives an empty part.
    while (start <= codeBase.size()) {
        size_t end = codeBase.find_first_of("/\\", start);
        if (end == std::string_view::npos) {
            end = codeBase.size();
        }
        if (codeBase.substr(start, end - start) == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

bool IsListableName(std::string_view name)
{
    // Either character is enough to refuse: "a|b" would read as two names in the list.
    return name.find_first_of("|\"") == std::string_view::npos;
}

bool AcceptLinkedNames(Doc& document)
{
    for (int i = 0; i < document.GetLinkedObjectCount(); ++i) {
        const std::string& name = document.GetLinkedObject(i).GetName();
        if (!IsListableName(name)) {
            static_cast<void>(document.GetServices().messages.Show(
                Str::PublishNameRefused, {name}, MessageButtons::Ok, MessageIcon::Stop));
            return false;
        }
    }
    return true;
}

bool Accept(Doc& document)
{
    if (!IsContainedFolder(document.GetCodeBase())) {
        static_cast<void>(document.GetServices().messages.Show(
            Str::PublishCodeBaseRefused, {document.GetCodeBase()}, MessageButtons::Ok,
            MessageIcon::Stop));
        return false;
    }
    return AcceptLinkedNames(document);
}

} // namespace PublishChecks
