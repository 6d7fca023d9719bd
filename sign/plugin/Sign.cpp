/*
 * Implements the sign's side of the host interface, joining a display, a sequence player, a font
 * list and optional dialogs. Painting goes into the display's picture, and Draw copies that
 * picture out when the host asks. Fonts follow a fixed order: ResourcePrepare empties the list,
 * AddFont fills it, ResourceLoad reads the files and selects the current font, and ResourceUnload
 * drops them. Font numbers are positions in both m_fontList and m_loadedFonts, so the two must
 * stay in step. Action and event queries look in SignCatalogue first and fall back to QelObject
 * for ids it does not hold.
 */
#include "sign/plugin/Sign.h"

#include "platform/StringTable.h"
#include "sign/display/SignFont.h"
#include "sign/plugin/BitmapResource.h"
#include "sign/plugin/SignAction.h"
#include "sign/plugin/SignCatalogue.h"
#include "sign/plugin/SignDialogs.h"
#include "sign/plugin/WizardRecord.h"
#include "util/Utility.h"

#include <algorithm>
#include <string_view>

namespace {

// Used for both the display and the stored size in the constructor, which must agree from the
// start.
constexpr int32_t kWidth = 500;
constexpr int32_t kHeight = 50;

// The host's events that the sign answers.
constexpr int32_t kMouseUp = 5;
constexpr int32_t kMouseEnter = 6;
constexpr int32_t kMouseExit = 7;

// Texts of the string table.
constexpr int kLoadingFont = 306;
constexpr int kNoFonts = 307;
constexpr int kFontNameSplitsList = 308;

constexpr std::string_view kJumpTo = "Jump to: ";

// A negative side becomes 0, so -5 gives 0, and anything above kMaxSide becomes kMaxSide.
int32_t ClampSide(int32_t value)
{
    return std::clamp(value, int32_t{0}, SignDisplay::kMaxSide);
}

} // namespace

Sign::Sign(void* host, const HostCallbacks* callbacks)
    : QelObject(host, callbacks), m_display(kWidth, kHeight)
{
    // Replaces the base's 100 x 100 without calling the host, since the object is still being
    // built.
    StoreSize(kWidth, kHeight);
}

Sign::~Sign() = default;

void Sign::AdoptDialogs(std::unique_ptr<SignDialogs> dialogs)
{
    m_ownDialogs = std::move(dialogs);
    // Must follow the move at once, because the move deletes the dialogs held before, and
    // m_dialogs may still point at them. SetDialogs, by contrast, changes m_dialogs alone and
    // leaves the owned dialogs alive.
    m_dialogs = m_ownDialogs.get();
}

QelBitmap* Sign::Image()
{
    return BitmapResource::Load(BitmapResource::kSign);
}

const char* Sign::ClassName()
{
    return "Lumbra";
}

const char* Sign::Description()
{
    return "Lumbra Qel";
}

bool Sign::SizeSet(int32_t width, int32_t height)
{
    QelObject::SizeSet(ClampSide(width), ClampSide(height));
    // The size is read back so the picture gets the clamped sides, not the requested ones. The
    // base call has already asked for a redraw, before the picture was resized; Redraw asks again
    // now that it fits.
    const QelSize size = SizeGet();
    m_display.Resize(size.cx, size.cy);
    return Redraw();
}

void Sign::Draw(QelSurface& surface)
{
    Surface target = Surface::Borrow(surface);
    m_display.DrawInto(target);
}

void Sign::Initialise()
{
    m_display.SetBorder(BorderPainter::kBump, BorderPainter::kAllEdges,
                        SignDisplay::kDefaultBorderColor, SignDisplay::kDefaultBorderWidth);
    m_display.SetLed(SignDisplay::kFast, ColorTable::kDefaultOff);
    m_display.SetBackground(0x000000);
    // With -1 here, ResourceLoad selects no font until SetCurrentFontIndex has stored another
    // index.
    m_currentFontIndex = -1;
    SetDisplayText("");
    m_display.CreateOffscreen();
    Redraw();
}

bool Sign::Wizard()
{
    if (!m_dialogs)
        return false;
    // The dialog edits a copy, so cancelling leaves m_wizard as it was.
    WizardSettings settings = m_wizard;
    if (!m_dialogs->RunWizard(*this, settings))
        return false;
    m_wizard = settings;
    WizardRecord::AppendActions(*this, m_wizard);
    return true;
}

void Sign::Serialize(QelArchive& archive)
{
    WizardRecord::Serialize(archive, m_wizard);
}

// ---- The sequence player ----

void Sign::Play()
{
    m_player.PlayLoop();
}

void Sign::Stop()
{
    m_player.Stop();
}

void Sign::StopActivity()
{
    // The qualified call bypasses virtual dispatch, so this class's Stop runs even if a derived
    // class overrides it.
    Sign::Stop();
}

// ---- Catalogue ----

SignAction* Sign::ActionCreate(int32_t type, QelInitialValues values)
{
    const SignCatalogue::Entry* entry = SignCatalogue::FindAction(type);
    // A catalogue entry may lack a create function; such a type is treated like an unknown one and
    // yields the base's NULL.
    if (!entry || !entry->create) {
        return QelObject::ActionCreate(type, values);
    }
    return entry->create(*this, values);
}

int32_t Sign::ActionTotal()
{
    return SignCatalogue::ActionTotal();
}

QelBitmap* Sign::ActionImage(int32_t type)
{
    const SignCatalogue::Entry* entry = SignCatalogue::FindAction(type);
    return entry ? SignCatalogue::Image(*entry) : QelObject::ActionImage(type);
}

const char* Sign::ActionName(int32_t type)
{
    const SignCatalogue::Entry* entry = SignCatalogue::FindAction(type);
    // The name lives in the shared scratch string, so asking for a description, an event text or
    // the PARAM line afterwards invalidates this pointer.
    return entry ? ReturnToHost(SignCatalogue::Name(*entry)) : QelObject::ActionName(type);
}

const char* Sign::ActionDescription(int32_t type)
{
    const SignCatalogue::Entry* entry = SignCatalogue::FindAction(type);
    return entry ? ReturnToHost(SignCatalogue::Description(*entry))
                 : QelObject::ActionDescription(type);
}

bool Sign::ActionExport(int32_t type)
{
    const SignCatalogue::Entry* entry = SignCatalogue::FindAction(type);
    // An id outside the catalogue gets the base's answer, which is true.
    return entry ? entry->exported : QelObject::ActionExport(type);
}

int32_t Sign::EventTotal()
{
    return SignCatalogue::EventTotal();
}

QelBitmap* Sign::EventImage(int32_t event)
{
    const SignCatalogue::Entry* entry = SignCatalogue::FindEvent(event);
    return entry ? SignCatalogue::Image(*entry) : QelObject::EventImage(event);
}

const char* Sign::EventName(int32_t event)
{
    const SignCatalogue::Entry* entry = SignCatalogue::FindEvent(event);
    return entry ? ReturnToHost(SignCatalogue::Name(*entry)) : QelObject::EventName(event);
}

const char* Sign::EventDescription(int32_t event)
{
    const SignCatalogue::Entry* entry = SignCatalogue::FindEvent(event);
    return entry ? ReturnToHost(SignCatalogue::Description(*entry))
                 : QelObject::EventDescription(event);
}

void Sign::EventExecute(int32_t event)
{
    switch (event) {
    case kMouseUp:
        // Without a URL, mouse up and mouse enter print nothing, while mouse exit clears the
        // status line regardless. A URL of "a/b" is reported on the console as "Jump to: a/b".
        if (!m_player.Url().empty())
            Output(std::string(kJumpTo) + m_player.Url(), OutputTarget::Console);
        break;
    case kMouseEnter:
        if (!m_player.Url().empty())
            Output(m_player.Url(), OutputTarget::StatusLine);
        break;
    case kMouseExit:
        Output("", OutputTarget::StatusLine);
        break;
    default:
        break;
    }
}

// ---- Resources ----

void Sign::ResourcePrepare()
{
    m_fontList.clear();
}

void Sign::ResourceLoad()
{
    if (m_fontList.empty())
        Inform(std::string(StringTable::Get(kNoFonts)));
    // LoadFont appends, so m_loadedFonts must be empty here for the numbers to match. Loading a
    // list of two fonts again without ResourceUnload would put them in slots 2 and 3, while
    // SelectFont(0) would still find the old one.
    for (const std::string& path : m_fontList)
        LoadFont(path);
    if (m_currentFontIndex != -1)
        SelectFont(m_currentFontIndex);
}

void Sign::ResourceUnload()
{
    // Cleared before the fonts are deleted, since it points at one of them. m_currentFontIndex is
    // kept, so the next ResourceLoad can select the same font again.
    m_currentFont = nullptr;
    m_loadedFonts.clear();
}

const char* Sign::ResourceGenerate(bool fullPaths)
{
    if (m_fontList.empty())
        Inform(std::string(StringTable::Get(kNoFonts)));
    std::string value;
    // The separator goes before each entry but the first, so two fonts a and b give "a|b". AddFont
    // refuses paths holding "|", which keeps one field per font. An empty list still produces the
    // line, with an empty value.
    for (size_t i = 0; i < m_fontList.size(); ++i) {
        const std::string_view path = m_fontList[i];
        value += (i == 0 ? "" : "|") + EscapeHtmlPath(fullPaths ? path : FileNamePart(path));
    }
    return ReturnToHost("<PARAM NAME=Fonts VALUE=\"" + value + "\">\r\n");
}

int32_t Sign::ResourceTotal()
{
    return static_cast<int32_t>(m_fontList.size());
}

const char* Sign::ResourceGet(int32_t index)
{
    if (index < 0 || static_cast<size_t>(index) >= m_fontList.size())
        return nullptr;
    // Points into the list itself, not the scratch string, so later ReturnToHost calls do not
    // disturb it.
    return m_fontList[static_cast<size_t>(index)].c_str();
}

void Sign::Inform(const std::string& text)
{
    if (m_dialogs)
        m_dialogs->Information(text);
    else
        Output(text, OutputTarget::Console);
}

// ---- Fonts ----

void Sign::LoadFont(const std::string& path)
{
    const std::string loading = StringTable::Format(kLoadingFont, {PathFromNative(path)});
    Output(loading, OutputTarget::Console);
    Output(loading, OutputTarget::StatusLine);
    SignFont::ReadResult result = SignFont::ReadFile(path);
    if (!result.font) {
        Output(result.message, OutputTarget::Console);
        Output(result.message, OutputTarget::StatusLine);
    }
    // Appended even when null: if the second of three files is refused, the slots are font, null,
    // font, and index 2 still means the third path.
    m_loadedFonts.push_back(std::move(result.font));
}

int32_t Sign::AddFont(const std::string& path)
{
    if (path.find('|') != std::string::npos) {
        Inform(StringTable::Format(kFontNameSplitsList, {PathFromNative(path)}));
        return -1;
    }
    auto it = std::find(m_fontList.begin(), m_fontList.end(), path);
    if (it == m_fontList.end())
        it = m_fontList.insert(m_fontList.end(), path);
    return static_cast<int32_t>(it - m_fontList.begin());
}

void Sign::SelectFont(int32_t index)
{
    // Done before the index is checked, so the text is lost even when the font can't be selected.
    // It also means no text rasterised for the old font outlasts the change.
    SetDisplayText("");
    if (index < 0 || static_cast<size_t>(index) >= m_loadedFonts.size())
        return;
    const SignFont* font = m_loadedFonts[static_cast<size_t>(index)].get();
    if (!font)
        return;
    m_currentFont = font;
    // Must come after the assignment, because Layout takes its height from m_currentFont.
    Layout();
}

int Sign::FontHeight() const
{
    return m_currentFont ? m_currentFont->Height() : 0;
}

const Glyph* Sign::GetGlyph(char character) const
{
    return m_currentFont ? m_currentFont->GetGlyph(character) : nullptr;
}

int Sign::GlyphWidth(char character) const
{
    const Glyph* glyph = GetGlyph(character);
    return glyph ? glyph->Width() : 0;
}

// ---- Display ----

void Sign::Layout()
{
    m_display.Layout(FontHeight());
}

void Sign::SetDisplayText(const std::string& text)
{
    // Every text passes through the host here, so if the host offers no variable expansion the
    // display text becomes empty, whatever was passed in.
    m_display.SetText(ExpandVariables(text), m_currentFont);
}

bool Sign::Redraw()
{
    // The window token is the host's to use: asking the host to redraw is all the sign can do.
    Invalidate();
    // Read after Invalidate, so a stop requested during the host's callback already counts.
    return !m_player.StopRequested();
}
