#pragma once

#include "ui/design/DesignServices.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/event.h>
#include <wx/longlong.h>

// The desktop clipboard's "QelAction" format through wx. Whether the clipboard offers it is
// asked in the background (the desktop answers later), at most twice a second; asking and
// waiting from an enabling rule would run the event loop inside it.
class WxActionClipboard final : public ActionClipboard, public wxEvtHandler {
public:
    static constexpr char kFormatName[] = "QelAction";

    WxActionClipboard();
    ~WxActionClipboard() override;

    [[nodiscard]] bool Put(std::span<const uint8_t> block) override;
    [[nodiscard]] Content Get() override;
    // What the desktop said last; asks again when that was a while ago.
    [[nodiscard]] bool HasActions() const override;

private:
    void OnClipboardChanged(wxClipboardEvent& event);

    wxDataFormat m_format;
    mutable bool m_hasActions = false;
    mutable bool m_asking = false;
    mutable wxLongLong m_askedAt = 0;
};
