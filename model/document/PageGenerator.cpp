/*
 * Builds the page in one string, passed from step to step in page order: an APPLET element with
 * its PARAM lines, inside an HTML and BODY frame unless the mode is Fragment. Linked objects are
 * numbered before the project object writes its own parameters, because event lines use those
 * numbers. Preview adds a title and a Preview parameter, and leaves out the code base and the
 * promotion.
 */
#include "model/document/PageGenerator.h"

#include "util/Utility.h"

#include "model/document/Doc.h"
#include "model/services/Services.h"
#include "platform/Settings.h"

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kOptionsSection = "Options";

void AppendLine(std::string& page, std::string_view line)
{
    page += line;
    page += kLineEnd;
}

// Plain ranges keep the answer independent of the locale; "/" passes so that a path keeps its
// separators.
bool IsUrlSafe(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
}

} // namespace

std::string PageGenerator::Generate(PageMode mode)
{
    QelInstance& object = m_document.GetProjectObject();
    object.GetEngine().ClearError();
    const bool whole = mode != PageMode::Fragment;
    const bool preview = mode == PageMode::Preview;
    std::string page;
    if (whole) {
        AppendLine(page, "<HTML>");
    }
    if (preview) {
        AppendLine(page, "<TITLE>VemraLumbra Preview</TITLE>");
    }
    if (whole) {
        AppendLine(page, "<BODY>");
    }
    AppendApplet(page, mode);
    AppendLine(page, "<PARAM NAME=name VALUE=\"" + EscapeAttribute(object.GetName()) + "\">");
    if (preview) {
        AppendLine(page, "<PARAM NAME=Preview VALUE=1>");
    }
    AppendLinkedObjects(page);
    page += object.GenerateParams(preview);
    // Placed inside the APPLET element, whose content other than PARAM a browser shows only when
    // it does not run the applet.
    AppendNonJava(page);
    AppendLine(page, "</APPLET>");
    // Tests for preview alone, so a fragment carries the promotion too.
    if (!preview) {
        AppendPromotion(page);
    }
    if (whole) {
        AppendLine(page, "</BODY>");
        AppendLine(page, "</HTML>");
    }
    return page;
}

void PageGenerator::AppendApplet(std::string& page, PageMode mode) const
{
    const QelSize size = m_document.GetProjectObject().GetSize();
    std::string line = "<APPLET CODE=" + std::string(Doc::kAppletClass);
    const std::string& codeBase = m_document.GetCodeBase();
    // Without CODEBASE a browser looks for the class relative to the page itself.
    if (!codeBase.empty() && mode != PageMode::Preview) {
        line += " CODEBASE=\"" + EscapeAttribute(codeBase) + "\"";
    }
    line += " WIDTH=" + std::to_string(size.cx) + " HEIGHT=" + std::to_string(size.cy) + ">";
    AppendLine(page, line);
}

void PageGenerator::AppendLinkedObjects(std::string& page) const
{
    const int count = m_document.GetLinkedObjectCount();
    // The event lines refer to linked objects by these numbers.
    m_document.NumberLinkedObjects();
    // The numbering above has run even so; only the Qels line is dropped.
    if (count == 0) {
        return;
    }
    std::string line = "<PARAM NAME=Qels VALUE=\"";
    for (int i = 0; i < count; ++i) {
        // The bar goes before each name but the first: A, B and C give "A|B|C", in index order.
        line += i == 0 ? "" : "|";
        line += EscapeAttribute(m_document.GetLinkedObject(i).GetName());
    }
    AppendLine(page, line + "\">");
}

void PageGenerator::AppendNonJava(std::string& page) const
{
    const std::string message =
        m_document.GetServices().settings.GetString(kOptionsSection, "NonJavaMessage", "");
    if (message.empty()) {
        return;
    }
    AppendLine(page, "<BLOCKQUOTE>");
    AppendLine(page, "<HR>");
    AppendLine(page, message);
    AppendLine(page, "<HR>");
    AppendLine(page, "</BLOCKQUOTE>");
}

void PageGenerator::AppendPromotion(std::string& page) const
{
    // A missing setting counts as 1, so only a stored 0 leaves the link out.
    if (m_document.GetServices().settings.GetInt(kOptionsSection, "PromotionButton", 1) == 0) {
        return;
    }
    AppendLine(page, "<P>This page created with the help of <A HREF=\"" +
                         std::string(Doc::kPromotionLink) + "\"><IMG SRC=\"" +
                         std::string(Doc::kPromotionImage) +
                         "\" HEIGHT=31 WIDTH=88></A></P>");
}

std::string PageGenerator::EscapeAttribute(std::string_view text)
{
    return EscapeHtml(text);
}

std::string PageGenerator::FileUrl(std::string_view path)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string url = "file://";
    // A URL's escapes stand for UTF-8 bytes, the file name's own.
    for (const char c : path) {
        // A plain char may be negative, and its shifted value would then index outside kHex.
        const auto byte = static_cast<unsigned char>(c);
        if (IsUrlSafe(byte)) {
            url += c;
        } else {
            url += '%';
            url += kHex[byte >> 4];
            url += kHex[byte & 0x0F];
        }
    }
    return url;
}
