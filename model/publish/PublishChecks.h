#pragma once

#include <string_view>

class Doc;

// What a project must satisfy before any of it is published; each check says why it refuses
// (string-table messages) and returns false.
namespace PublishChecks {

// A code base that is empty or a relative folder name that stays below the folder published to.
[[nodiscard]] bool IsContainedFolder(std::string_view codeBase);
// Every linked object's name fits the page's list of names, which "|" separates and '"' ends.
[[nodiscard]] bool IsListableName(std::string_view name);
// Every linked object of `document` has a listable name; message 2986 for the first that has not.
[[nodiscard]] bool AcceptLinkedNames(Doc& document);
// The code base (message 2985) and the linked names of `document`: what publishing needs.
[[nodiscard]] bool Accept(Doc& document);

} // namespace PublishChecks
