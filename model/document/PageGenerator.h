#pragma once

#include <string>
#include <string_view>

class Doc;
enum class PageMode : int;

// Builds the page text of a document (see Doc::GenerateHtml). Borrows the document for one
// generation.
class PageGenerator {
public:
    explicit PageGenerator(Doc& document) : m_document(document) {}

    [[nodiscard]] std::string Generate(PageMode mode);

    // `text` fit for a double-quoted HTML attribute: & " < > as entities.
    [[nodiscard]] static std::string EscapeAttribute(std::string_view text);
    // The file:// URL of the absolute path `path` (the system's form): its bytes outside the
    // unreserved set and "/" percent-encoded.
    [[nodiscard]] static std::string FileUrl(std::string_view path);

private:
    void AppendApplet(std::string& page, PageMode mode) const;
    void AppendLinkedObjects(std::string& page) const;
    void AppendNonJava(std::string& page) const;
    void AppendPromotion(std::string& page) const;

    Doc& m_document;
};
