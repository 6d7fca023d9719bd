#include "sign/plugin/Sign.h"

#include "platform/QelArchiveStream.h"
#include "platform/Random15.h"
#include "platform/StringTable.h"
#include "sign/actions/ActionBackground.h"
#include "sign/actions/ActionBorder.h"
#include "sign/actions/ActionEffect.h"
#include "sign/actions/ActionFont.h"
#include "sign/actions/ActionLed.h"
#include "sign/plugin/BitmapResource.h"
#include "sign/display/BorderPainter.h"
#include "sign/player/EffectRunner.h"
#include "sign/player/EffectScript.h"
#include "sign/plugin/SignAction.h"
#include "sign/plugin/SignDialogs.h"
#include "sign/display/SignFont.h"
#include "util/Utility.h"

#include <algorithm>
#include <limits>
#include <string_view>

namespace {

constexpr int32_t kWidth = 500;
constexpr int32_t kHeight = 50;

// The host's events and actions that the sign names.
constexpr int32_t kPageEnter = 0;
constexpr int32_t kPageLoaded = 1;
constexpr int32_t kPageExit = 2;
constexpr int32_t kMouseUp = 5;
constexpr int32_t kMouseEnter = 6;
constexpr int32_t kMouseExit = 7;
constexpr int32_t kHostStopAction = 11;

// Texts of the string table.
constexpr int kLoadingFont = 306;
constexpr int kNoFonts = 307;
constexpr int kFontNameSplitsList = 308;

constexpr std::string_view kJumpTo = "Jump to: ";

// The longest wait without the host processing its messages.
constexpr int32_t kDelaySlice = 100;

using ActionFactory = SignAction* (*)(Sign& sign, QelInitialValues values);

template <typename ActionType>
SignAction* Make(Sign& sign, QelInitialValues values)
{
    return new ActionType(sign, values);
}

// One action type or event of the catalogue: its "name\ndescription" text, its picture, whether
// another object's chart may use it, and (actions only) how an instance is made.
struct CatalogueEntry {
    int32_t id;
    int textId;
    int pictureId;
    bool exported;
    ActionFactory create;
};

// The one place that maps action types to their classes; a type without a factory gets no
// instance, as a type the sign does not own.
constexpr CatalogueEntry kActions[] = {
    {Sign::kActionEffect, 150, BitmapResource::kActionEffect, true, &Make<ActionEffect>},
    {Sign::kActionBorder, 151, BitmapResource::kActionBorder, true, &Make<ActionBorder>},
    {Sign::kActionLed, 152, BitmapResource::kActionLed, true, &Make<ActionLed>},
    {Sign::kActionBackground, 153, BitmapResource::kActionBackground, true,
     &Make<ActionBackground>},
    {Sign::kActionFont, 154, BitmapResource::kActionFont, false, &Make<ActionFont>},
};

constexpr CatalogueEntry kEvents[] = {
    {Sign::kEventEffect, 171, BitmapResource::kEventEffect, true, nullptr},
    {Sign::kEventGroup, 172, BitmapResource::kEventGroup, true, nullptr},
    {Sign::kEventSequence, 170, BitmapResource::kEventSequence, true, nullptr},
};

template <size_t N>
const CatalogueEntry* Find(const CatalogueEntry (&entries)[N], int32_t id)
{
    for (const CatalogueEntry& entry : entries) {
        if (entry.id == id)
            return &entry;
    }
    return nullptr;
}

// Part `part` (0 the name, 1 the description) of a "name\ndescription" text.
std::string TextPart(int textId, int part)
{
    std::string_view text = StringTable::Get(textId);
    for (int skipped = 0; skipped < part; ++skipped) {
        const size_t end = text.find('\n');
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return std::string(text.substr(0, text.find('\n')));
}

std::string_view FileNameOf(std::string_view path)
{
    const size_t separator = path.find_last_of("\\/");
    return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

// Colours are stored as their 32 bits, written like an int.
void TransferColor(QelArchiveStream& stream, uint32_t& color)
{
    int32_t value = static_cast<int32_t>(color);
    stream.Transfer(value);
    color = static_cast<uint32_t>(value);
}

int32_t ClampSide(int32_t value)
{
    return std::clamp(value, int32_t{0}, Sign::kMaxSide);
}

int ClampPixels(int64_t value)
{
    return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

} // namespace

Sign::Sign(void* host, const HostCallbacks* callbacks)
    : QelObject(host, callbacks), m_random(&Random15::Shared())
{
    StoreSize(kWidth, kHeight);
    CreateOffscreen();
}

Sign::~Sign() = default;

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
    m_layout.columns = 0;
    m_layout.rows = 0;
    QelObject::SizeSet(ClampSide(width), ClampSide(height));
    CreateOffscreen();
    return Redraw();
}

void Sign::Draw(QelSurface& surface)
{
    Surface target = Surface::Borrow(surface);
    const QelSize size = SizeGet();
    target.CopyFrom(m_offscreen, 0, 0, size.cx, size.cy, 0, 0);
}

void Sign::Initialise()
{
    SetBorder(BorderPainter::kBump, BorderPainter::kAllEdges, kDefaultBorderColor,
              kDefaultBorderWidth);
    SetLed(kFast, ColorTable::kDefaultOff);
    SetBackground(0x000000);
    m_currentFontIndex = -1;
    SetDisplayText("");
    CreateOffscreen();
    Redraw();
}

bool Sign::Wizard()
{
    if (!m_dialogs)
        return false;
    WizardSettings settings = m_wizard;
    if (!m_dialogs->RunWizard(settings))
        return false;
    m_wizard = settings;
    AppendWizardActions();
    return true;
}

// Only what differs from the look every play starts with needs an action. Each array element
// points to one initial value of the appended action, in the order the action reads them; the
// host copies them during the call.
void Sign::AppendWizardActions()
{
    const WizardSettings& w = m_wizard;
    const WizardSettings start;
    const int32_t event = w.waitForResources != 0 ? kPageLoaded : kPageEnter;
    const void* font[] = {w.fontFile.c_str()};
    AppendAction(event, kActionFont, font, AppendMode::Restart);

    const int32_t edges = BorderPainter::kAllEdges;
    if (w.borderStyle != start.borderStyle || w.borderColor != start.borderColor ||
        w.borderWidth != start.borderWidth) {
        const void* border[] = {&w.borderStyle, &edges, &w.borderColor, &w.borderWidth};
        AppendAction(event, kActionBorder, border, AppendMode::Append);
    }
    if (w.ledStyle != start.ledStyle || w.offColor != start.offColor) {
        const void* led[] = {&w.ledStyle, &w.offColor};
        AppendAction(event, kActionLed, led, AppendMode::Append);
    }
    if (w.background != start.background) {
        const void* background[] = {&w.background};
        AppendAction(event, kActionBackground, background, AppendMode::Append);
    }
    const int32_t loops = 0;
    const void* effect[] = {w.script.c_str(), &loops};
    AppendAction(event, kActionEffect, effect, AppendMode::Append);
    AppendAction(kPageExit, kHostStopAction, effect, AppendMode::Restart);
}

void Sign::Serialize(QelArchive& archive)
{
    QelArchiveStream stream(&archive);
    // Read into a copy: a block that ends early must not leave half of it behind.
    WizardSettings settings = m_wizard;
    stream.Transfer(settings.borderStyle);
    stream.Transfer(settings.borderWidth);
    TransferColor(stream, settings.borderColor);
    stream.Transfer(settings.fontFile);
    stream.Transfer(settings.waitForResources);
    TransferColor(stream, settings.offColor);
    TransferColor(stream, settings.background);
    stream.Transfer(settings.ledStyle);
    stream.Transfer(settings.script);
    if (stream.IsLoading() && !stream.Failed())
        m_wizard = std::move(settings);
}

// ---- The sequence player ----

void Sign::Play()
{
    m_stop = false;
    m_restart = false;
    PlayLoop();
}

void Sign::Stop()
{
    m_stop = true;
    m_restart = false;
}

void Sign::StopActivity()
{
    Sign::Stop();
}

// Every read of the flags, the loop count and the sequence happens after the call that may have
// changed them: event charts and the host's pumping run actions of this sign in between.
void Sign::PlayLoop()
{
    m_stop = false;
    m_restart = false;
    while (!m_stop) {
        PlayRound();
        // An Effect action replaced the sequence: its stop request only ended the old one.
        if (m_restart)
            m_stop = false;
        m_restart = false;
    }
}

void Sign::PlayRound()
{
    int64_t passes = m_loopCount == 0 ? 1 : m_loopCount;
    m_url.clear();
    while (passes > 0 && !m_stop) {
        m_alignment = DisplayText::kLeft;
        RunSequenceText(m_sequence);
        ExecuteEvent(kEventGroup);
        PumpMessages(nullptr);
        if (m_loopCount != 0)
            --passes;
    }
    if (passes <= 0)
        m_stop = true;
    ExecuteEvent(kEventSequence);
}

void Sign::RunSequenceText(std::string text)
{
    size_t position = 0;
    std::string pending;
    bool afterCommand = false;
    while (position < text.size() && !m_stop) {
        const char c = text[position++];
        if (c == '[' && position < text.size()) {
            const int taken = ParseCommand(std::string_view(text).substr(position), pending,
                                           !afterCommand);
            if (taken > 0) {
                position += static_cast<size_t>(taken);
                afterCommand = true;
                continue;
            }
        }
        // The first character of a new text run: what the commands before it showed is done.
        if (afterCommand) {
            pending.clear();
            m_url.clear();
            afterCommand = false;
        }
        pending += c;
    }
}

int Sign::ParseCommand(std::string_view rest, const std::string& pending, bool setText)
{
    const std::optional<EffectScript::Name> name = EffectScript::ParseName(rest);
    if (!name)
        return 0;
    std::vector<std::string> parameters;
    const int taken = ParseParameters(rest.substr(name->end), parameters);
    if (setText)
        SetDisplayText(pending);
    RunEffect(name->id, parameters);
    return static_cast<int>(name->end) + taken;
}

int Sign::ParseParameters(std::string_view text, std::vector<std::string>& list)
{
    std::vector<std::string> pieces;
    const size_t taken = EffectScript::SplitParameters(text, pieces);
    for (const std::string& piece : pieces)
        list.push_back(EffectScript::Trim(ExpandVariables(piece)));
    return static_cast<int>(taken);
}

void Sign::RunEffect(int32_t id, const std::vector<std::string>& parameters)
{
    EffectRunner(*this, parameters).Run(id);
    ExecuteEvent(kEventEffect);
}

void Sign::EffectDelay(int32_t milliseconds)
{
    for (int32_t left = milliseconds; left > 0;) {
        const int32_t slice = std::min(left, kDelaySlice);
        m_sleeper->Sleep(slice);
        left -= slice;
        if (left > 0) {
            PumpMessages(nullptr);
            if (m_stop)
                return;
        }
    }
    PumpMessages(nullptr);
}

void Sign::ReplaceSequence(std::string sequence, int32_t loopCount)
{
    m_stop = true;
    m_restart = true;
    m_sequence = std::move(sequence);
    m_loopCount = loopCount;
}

void Sign::SetRandom(Random15* random)
{
    m_random = random ? random : &Random15::Shared();
}

// ---- Catalogue ----

SignAction* Sign::ActionCreate(int32_t type, QelInitialValues values)
{
    const CatalogueEntry* entry = Find(kActions, type);
    if (!entry || !entry->create)
        return QelObject::ActionCreate(type, values);
    return entry->create(*this, values);
}

int32_t Sign::ActionTotal()
{
    return kActionFont + 1;
}

QelBitmap* Sign::ActionImage(int32_t type)
{
    const CatalogueEntry* entry = Find(kActions, type);
    return entry ? BitmapResource::Load(entry->pictureId) : QelObject::ActionImage(type);
}

const char* Sign::ActionName(int32_t type)
{
    const CatalogueEntry* entry = Find(kActions, type);
    return entry ? ReturnToHost(TextPart(entry->textId, 0)) : QelObject::ActionName(type);
}

const char* Sign::ActionDescription(int32_t type)
{
    const CatalogueEntry* entry = Find(kActions, type);
    return entry ? ReturnToHost(TextPart(entry->textId, 1)) : QelObject::ActionDescription(type);
}

bool Sign::ActionExport(int32_t type)
{
    const CatalogueEntry* entry = Find(kActions, type);
    return entry ? entry->exported : QelObject::ActionExport(type);
}

int32_t Sign::EventTotal()
{
    return kEventSequence + 1;
}

QelBitmap* Sign::EventImage(int32_t event)
{
    const CatalogueEntry* entry = Find(kEvents, event);
    return entry ? BitmapResource::Load(entry->pictureId) : QelObject::EventImage(event);
}

const char* Sign::EventName(int32_t event)
{
    const CatalogueEntry* entry = Find(kEvents, event);
    return entry ? ReturnToHost(TextPart(entry->textId, 0)) : QelObject::EventName(event);
}

const char* Sign::EventDescription(int32_t event)
{
    const CatalogueEntry* entry = Find(kEvents, event);
    return entry ? ReturnToHost(TextPart(entry->textId, 1)) : QelObject::EventDescription(event);
}

void Sign::EventExecute(int32_t event)
{
    switch (event) {
    case kMouseUp:
        if (!m_url.empty())
            Output(std::string(kJumpTo) + m_url, OutputTarget::Console);
        break;
    case kMouseEnter:
        if (!m_url.empty())
            Output(m_url, OutputTarget::StatusLine);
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
    for (const std::string& path : m_fontList)
        LoadFont(path);
    if (m_currentFontIndex != -1)
        SelectFont(m_currentFontIndex);
}

void Sign::ResourceUnload()
{
    m_currentFont = nullptr;
    m_loadedFonts.clear();
}

const char* Sign::ResourceGenerate(bool fullPaths)
{
    if (m_fontList.empty())
        Inform(std::string(StringTable::Get(kNoFonts)));
    std::string value;
    for (size_t i = 0; i < m_fontList.size(); ++i) {
        const std::string_view path = m_fontList[i];
        value += (i == 0 ? "" : "|") + EscapeHtmlPath(fullPaths ? path : FileNameOf(path));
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
    SetDisplayText("");
    if (index < 0 || static_cast<size_t>(index) >= m_loadedFonts.size())
        return;
    const SignFont* font = m_loadedFonts[static_cast<size_t>(index)].get();
    if (!font)
        return;
    m_currentFont = font;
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
    if (!m_currentFont || m_currentFont->Height() <= 0)
        return;
    const QelSize size = SizeGet();
    m_layout = CellLayout::Compute(size.cx, size.cy, m_borderWidth, m_currentFont->Height(),
                                   m_ledStyle, m_layout.gap);
    CreateOffscreen();
}

void Sign::CreateOffscreen()
{
    const QelSize size = SizeGet();
    m_offscreen = Surface(size.cx, size.cy);
    PaintAll(m_offscreen);
    ++m_displayGeneration;
}

void Sign::PaintAll(Surface& surface) const
{
    const QelSize size = SizeGet();
    surface.FillRect(0, 0, size.cx, size.cy, Surface::PixelFromColor(m_background));
    for (int column = 0; column < m_layout.columns; ++column)
        for (int row = 0; row < m_layout.rows; ++row)
            PaintCell(surface, column, row, ColorTable::kOff);
    PaintBorder(surface, m_borderStyle, m_borderEdges);
}

void Sign::PaintCell(Surface& surface, int column, int row, int colorIndex) const
{
    // An effect may still address the cells of a grid that an action has just laid out anew.
    if (column < 0 || row < 0 || column >= m_layout.columns || row >= m_layout.rows)
        return;
    const int x = m_layout.CellX(column);
    const int y = m_layout.CellY(row);
    const int size = m_layout.cellSize;
    const uint32_t pixel = Surface::PixelFromColor(m_colors.At(colorIndex));
    if (size <= 1) {
        surface.SetPixel(x, y, pixel);
        return;
    }
    // Without an outline a device context fills one pixel short of the box's right and bottom,
    // for squares and lamps alike.
    if (m_ledStyle == kFast || m_ledStyle == kLcd) {
        surface.FillRect(x, y, x + size - 1, y + size - 1, pixel);
        return;
    }
    surface.FillEllipse(x, y, x + size - 1, y + size - 1, pixel);
    // The glint: the upper-left quarter of a circle inset by a fifth of the cell.
    const int inset = size / 5;
    const uint32_t glint = Surface::PixelFromColor(colorIndex != 0 ? m_glintLit : m_glintUnlit);
    surface.DrawArc(x + inset, y + inset, x + size - inset, y + size - inset, x + size / 2,
                    y + inset, x + inset, y + size / 2, glint);
}

void Sign::PaintBorder(Surface& surface, int style, int edges) const
{
    const QelSize size = SizeGet();
    BorderPainter::PaintBorder(surface, size.cx, size.cy, m_borderWidth, m_borderColor, style,
                               edges);
}

void Sign::SetDisplayText(const std::string& text)
{
    m_text = DisplayText::Rasterise(ExpandVariables(text), m_currentFont, m_layout.columns,
                                    m_layout.rows, m_alignment);
    ++m_displayGeneration;
}

bool Sign::Redraw()
{
    // The window token is the host's to use: asking the host to redraw is all the sign can do.
    Invalidate();
    return !m_stop;
}

void Sign::MoveCells(int column, int row, int width, int height, int dx, int dy)
{
    if (width <= 0 || height <= 0)
        return;
    const int64_t pitch = m_layout.pitch;
    m_offscreen.MoveBlock(ClampPixels(m_layout.originX + column * pitch),
                          ClampPixels(m_layout.originY + row * pitch), ClampPixels(width * pitch),
                          ClampPixels(height * pitch), ClampPixels(dx * pitch),
                          ClampPixels(dy * pitch));
}

int Sign::CellColour(int column, int row) const
{
    return m_text.Cell(column, row) != 0 ? m_text.ColumnColor(column) : ColorTable::kOff;
}

int32_t Sign::CellValue(int column, int row) const
{
    return m_text.Cell(column, row);
}

// ---- Settings ----

void Sign::SetBorder(int32_t style, int32_t edges, uint32_t color, int32_t width)
{
    m_borderStyle = style;
    m_borderEdges = edges;
    m_borderColor = color;
    m_borderWidth = ClampSide(width);
}

void Sign::SetLed(int32_t style, uint32_t offColor)
{
    m_ledStyle = style;
    m_colors.SetOff(offColor);
}

void Sign::SetBackground(uint32_t color)
{
    m_background = color;
}
