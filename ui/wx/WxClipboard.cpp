#include "ui/wx/WxClipboard.h"

#include "ui/document/TextBridge.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

std::string WxClipboard::ToDesktopLines(std::string_view text)
{
    std::string lines;
    lines.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            continue;
        }
        lines += text[i];
    }
    return lines;
}

bool WxClipboard::SetText(std::string_view text)
{
    const wxClipboardLocker locker;
    if (!locker) {
        return false;
    }
    // The clipboard owns the data object from here on.
    if (!wxTheClipboard->SetData(new wxTextDataObject(ToWx(ToDesktopLines(text))))) {
        return false;
    }
    // Hands the text to the desktop's clipboard keeper where there is one.
    static_cast<void>(wxTheClipboard->Flush());
    return true;
}
