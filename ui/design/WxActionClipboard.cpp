/*
 * Puts a block of bytes on the desktop clipboard under one format, reads it back, and remembers
 * whether that format was last seen there. HasActions returns the remembered flag at once and at
 * most starts a question; OnClipboardChanged stores the reply when the event loop delivers it, so
 * an answer shows up in a later call.
 */
#include "ui/design/WxActionClipboard.h"

#include <wx/time.h>

namespace {

constexpr int kAskIntervalMilliseconds = 500;

} // namespace

WxActionClipboard::WxActionClipboard() : m_format(kFormatName)
{
    Bind(wxEVT_CLIPBOARD_CHANGED, &WxActionClipboard::OnClipboardChanged, this);
}

WxActionClipboard::~WxActionClipboard() = default;

bool WxActionClipboard::Put(std::span<const uint8_t> block)
{
    const wxClipboardLocker locker;
    if (!locker) {
        return false;
    }
    auto* data = new wxCustomDataObject(m_format);
    data->SetData(block.size(), block.data());
    // The clipboard owns the data object from here on; other formats it held go.
    if (!wxTheClipboard->SetData(data)) {
        return false;
    }
    // The flag is set here so that HasActions is right at once, without waiting for a reply.
    m_hasActions = true;
    return true;
}

ActionClipboard::Content WxActionClipboard::Get()
{
    Content content;
    const wxClipboardLocker locker;
    if (!locker) {
        content.status = Status::CannotOpen;
        return content;
    }
    wxCustomDataObject data(m_format);
    if (!wxTheClipboard->IsSupported(m_format) || !wxTheClipboard->GetData(data)) {
        content.status = Status::NoData;
        return content;
    }
    const auto* bytes = static_cast<const uint8_t*>(data.GetData());
    // The bytes are copied out because the data object is local and takes its buffer with it.
    content.bytes.assign(bytes, bytes + data.GetSize());
    content.status = Status::Ok;
    return content;
}

bool WxActionClipboard::HasActions() const
{
    const wxLongLong now = wxGetLocalTimeMillis();
    // With m_askedAt starting at 0 the first call asks immediately.
    if (!m_asking && now - m_askedAt >= kAskIntervalMilliseconds) {
        m_askedAt = now;
        m_asking = wxTheClipboard->IsSupportedAsync(const_cast<WxActionClipboard*>(this));
    }
    return m_hasActions;
}

void WxActionClipboard::OnClipboardChanged(wxClipboardEvent& event)
{
    m_asking = false;
    m_hasActions = event.SupportsFormat(m_format);
}
