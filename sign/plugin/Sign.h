#pragma once

// The LED sign: the one plug-in object of this library, a simulated dot-matrix sign inside a
// three-dimensional border. Created by QelCreate, destroyed by QelDestroy; 500 x 50 pixels after
// construction.
//
// Everything is drawn into an offscreen picture of the object's size, which Draw copies to the
// host. Colours are 0x00BBGGRR (red in the low byte), pictures 0x00RRGGBB. All operations run on
// the host's thread; while a play runs, the host's message pumping may call any of them.

#include "platform/Surface.h"
#include "sign/display/BorderPainter.h"
#include "sign/display/CellLayout.h"
#include "sign/display/ColorTable.h"
#include "sign/display/DisplayText.h"
#include "sign/plugin/QelObject.h"
#include "sign/player/SignSleeper.h"
#include "sign/plugin/WizardSettings.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Glyph;
class Random15;
class SignDialogs;
class SignFont;

class Sign : public QelObject {
public:
    // The sign's own action types and events; ids below belong to the host.
    static constexpr int32_t kActionEffect = 20;
    static constexpr int32_t kActionBorder = 21;
    static constexpr int32_t kActionLed = 22;
    static constexpr int32_t kActionBackground = 23;
    static constexpr int32_t kActionFont = 24;
    static constexpr int32_t kEventEffect = 13;   // after every effect command
    static constexpr int32_t kEventGroup = 14;    // after every pass over the sequence
    static constexpr int32_t kEventSequence = 15; // when the play loop has finished its passes

    // Cell styles.
    static constexpr int32_t kFast = 0; // squares
    static constexpr int32_t kLed = 1;  // round lamps with a glint
    static constexpr int32_t kLcd = 2;  // squares without a gap

    // The border every play starts with (a Bump on all four edges).
    static constexpr uint32_t kDefaultBorderColor = 0x969696;
    static constexpr int32_t kDefaultBorderWidth = 5;

    // Largest width and height of the object, as the host's size page allows; larger sizes are
    // lowered to it, negative ones raised to 0. Border widths are kept within the same bounds.
    static constexpr int32_t kMaxSide = 5000;

    Sign(void* host, const HostCallbacks* callbacks);
    ~Sign() override;

    // ---- The object's exports ----

    [[nodiscard]] QelBitmap* Image() override;
    [[nodiscard]] const char* ClassName() override;
    [[nodiscard]] const char* Description() override;
    // Drops the cell grid until the next layout and makes a new picture of the new size (each
    // side within 0 to kMaxSide). False when a stop has been requested.
    bool SizeSet(int32_t width, int32_t height) override;
    // Copies the picture to the top-left of `surface`, clipped to it.
    void Draw(QelSurface& surface) override;
    // Before each play: the default border, cells and colours, no font chosen, an empty text;
    // the cell grid of the last layout stays until the next one.
    void Initialise() override;
    // Runs the set-up wizard on the wizard settings; when it is finished, keeps its values and
    // appends the actions that produce them to the host's charts. False when cancelled.
    bool Wizard() override;
    // The nine wizard settings, nothing else. A block that ends early changes nothing.
    void Serialize(QelArchive& archive) override;

    // ---- The sequence player ----

    // Plays the sequence (PlayLoop) until its passes are done or a stop is requested; raises
    // event 13 after every command, 14 after every pass and 15 at the end of every round. Gives
    // the host control after every animation step and every pass.
    void Play() override;
    // Both request the end of the play: the running effect ends at its next step and Play
    // returns after raising event 15. They return at once; the host calls them from inside its
    // pumping.
    void Stop() override;
    void StopActivity() override;

    // The whole play: rounds of `LoopCount` passes over the sequence (one pass after another
    // until stopped when it is 0); a round that ends with a restart request starts the new
    // sequence, any other ends the play.
    void PlayLoop();
    // One pass over `text` (a copy: an Effect action may replace the sequence meanwhile). Text
    // in front of a command is shown by it; text at the end is never shown. Ends early when a
    // stop is requested.
    void RunSequenceText(std::string text);
    // `rest` is the script after a "[". When it starts a command: its parameters are expanded
    // and trimmed, `pending` becomes the display text when `setText` is true, the effect runs,
    // and the result is the characters taken after the "[". 0 when `rest` starts no command.
    int ParseCommand(std::string_view rest, const std::string& pending, bool setText);
    // Appends the parameters at the start of `text` (just after a command name) to `list`, each
    // passed through the host's variable expansion and trimmed; returns the characters taken.
    int ParseParameters(std::string_view text, std::vector<std::string>& list);
    // Runs command `id` (EffectScript ids; any other id does nothing) with its parameters on the
    // display, then raises event 13, also when a stop ended the effect early.
    void RunEffect(int32_t id, const std::vector<std::string>& parameters);
    // Waits `milliseconds` (0 or less: not at all), then lets the host process its messages. A
    // long wait is cut into slices with the host's messages processed between them, so that a
    // stop ends it early. The host may change anything of the sign during this call.
    void EffectDelay(int32_t milliseconds);

    // Hands a new sequence to the play loop, as an Effect action does while the host plays:
    // requests a stop and a restart, so that the running pass ends at its next step and the
    // next round plays `sequence` with `loopCount` passes (0: until stopped).
    void ReplaceSequence(std::string sequence, int32_t loopCount);
    [[nodiscard]] const std::string& Sequence() const { return m_sequence; }
    [[nodiscard]] int32_t LoopCount() const { return m_loopCount; }
    [[nodiscard]] bool RestartRequested() const { return m_restart; }
    // Borrowed; null restores the sleeper that suspends the thread.
    void SetSleeper(SignSleeper* sleeper) { m_sleeper = sleeper ? sleeper : &m_threadSleeper; }
    // The generator of the Rainbow and Dissolve effects; borrowed, null restores the library's
    // shared one.
    void SetRandom(Random15* random);
    [[nodiscard]] Random15& Random() const { return *m_random; }

    [[nodiscard]] SignAction* ActionCreate(int32_t type, QelInitialValues values) override;
    [[nodiscard]] int32_t ActionTotal() override;
    [[nodiscard]] QelBitmap* ActionImage(int32_t type) override;
    [[nodiscard]] const char* ActionName(int32_t type) override;
    [[nodiscard]] const char* ActionDescription(int32_t type) override;
    [[nodiscard]] bool ActionExport(int32_t type) override;
    [[nodiscard]] int32_t EventTotal() override;
    [[nodiscard]] QelBitmap* EventImage(int32_t event) override;
    [[nodiscard]] const char* EventName(int32_t event) override;
    [[nodiscard]] const char* EventDescription(int32_t event) override;
    // Mouse up reports the URL on the console, mouse enter shows it on the status line, mouse
    // exit clears the status line.
    void EventExecute(int32_t event) override;

    // The sign's resources are its font files. Prepare empties the font list (the Font actions
    // then register theirs with AddFont); Load loads every listed font and selects the chosen
    // one; Unload deletes the loaded fonts but keeps the list.
    void ResourcePrepare() override;
    void ResourceLoad() override;
    void ResourceUnload() override;
    // The applet's Fonts parameter: one PARAM line listing the font files (full paths, or only
    // file names) separated by "|", HTML-escaped (EscapeHtmlPath), ended by CR LF.
    [[nodiscard]] const char* ResourceGenerate(bool fullPaths) override;
    [[nodiscard]] int32_t ResourceTotal() override;
    // The font list's entry, valid until the list changes; NULL outside the list.
    [[nodiscard]] const char* ResourceGet(int32_t index) override;

    // ---- Fonts ----

    // Reads the font file `path` (the system's form, as the font list holds it) and appends it
    // to the loaded fonts, reporting progress and any refusal on the console and status line. A
    // refused file keeps its place as an empty slot, so loaded-font numbers stay font-list
    // numbers.
    void LoadFont(const std::string& path);
    // The index of `path` (the system's form, from AbsolutePath) in the font list (compared byte
    // for byte), appended when absent. -1, with a message, for a path holding "|", which would
    // split the page's list of fonts.
    [[nodiscard]] int32_t AddFont(const std::string& path);
    // Empties the display text, then makes loaded font `index` current and lays the cells out.
    // An index without a loaded font leaves the current font as it was.
    void SelectFont(int32_t index);
    // Height of the current font in cells, 0 when there is none.
    [[nodiscard]] int FontHeight() const;
    // The current font's glyph for `character` (its space glyph when it has none); null when no
    // font is current.
    [[nodiscard]] const Glyph* GetGlyph(char character) const;
    [[nodiscard]] int GlyphWidth(char character) const;

    // ---- Display ----

    // Computes the cell grid from the size, border width, current font and cell style, then
    // CreateOffscreen. Nothing happens when no font is current.
    void Layout();
    // A new picture of the object's size, painted with PaintAll.
    void CreateOffscreen();
    // Background, every cell unlit, border.
    void PaintAll(Surface& surface) const;
    // Cell (column, row) of the grid in colour `colorIndex` (0 unlit, 1 to 9 the text colours;
    // any other index unlit). A cell outside the current grid is not painted.
    void PaintCell(Surface& surface, int column, int row, int colorIndex) const;
    void PaintBorder(Surface& surface, int style, int edges) const;
    // Expands the host's variables in `text` and rasterises it (DisplayText) for the current
    // font, grid and alignment. Draws nothing.
    void SetDisplayText(const std::string& text);
    // Asks the host to redraw the object. False when a stop has been requested.
    bool Redraw();
    // Moves the pixels of the width x height cells whose top-left cell is (column, row) by
    // (dx, dy) cells within the offscreen picture, as one copy of the block as it was. A block of
    // no width or height moves nothing; pixels outside the picture are left out.
    void MoveCells(int column, int row, int width, int height, int dx, int dy);
    // The colour index of text cell (column, row): its column's colour when lit, 0 when unlit or
    // outside the text grid.
    [[nodiscard]] int CellColour(int column, int row) const;
    // The raw text grid value: 0 unlit (also outside the grid), nonzero lit.
    [[nodiscard]] int32_t CellValue(int column, int row) const;
    // Changes whenever the picture is made anew or the display text is replaced, so that an
    // effect that keeps pictures of its own between steps knows when they are out of date.
    [[nodiscard]] uint64_t DisplayGeneration() const { return m_displayGeneration; }

    // ---- State that actions, effects and the wizard's dialogs read and set ----

    // Border style (0 to 3), edge bits, 0x00BBGGRR colour and width (0 to kMaxSide).
    void SetBorder(int32_t style, int32_t edges, uint32_t color, int32_t width);
    // Cell style and the colour of unlit cells (colour 0).
    void SetLed(int32_t style, uint32_t offColor);
    void SetBackground(uint32_t color);
    // Alignment of the next display text: DisplayText::kLeft, kCentre or kRight.
    void SetAlignment(int32_t alignment) { m_alignment = alignment; }
    void SetUrl(std::string url) { m_url = std::move(url); }
    void SetCurrentFontIndex(int32_t index) { m_currentFontIndex = index; }
    // Borrowed; must outlive the sign or be replaced first. Null: messages go to the console.
    void SetDialogs(SignDialogs* dialogs) { m_dialogs = dialogs; }
    [[nodiscard]] SignDialogs* Dialogs() const { return m_dialogs; }
    void SetWizardSettings(const WizardSettings& settings) { m_wizard = settings; }

    [[nodiscard]] int32_t BorderStyle() const { return m_borderStyle; }
    [[nodiscard]] int32_t BorderEdges() const { return m_borderEdges; }
    [[nodiscard]] uint32_t BorderColor() const { return m_borderColor; }
    [[nodiscard]] int32_t BorderWidth() const { return m_borderWidth; }
    [[nodiscard]] int32_t LedStyle() const { return m_ledStyle; }
    [[nodiscard]] uint32_t Background() const { return m_background; }
    [[nodiscard]] const ColorTable& Colors() const { return m_colors; }
    [[nodiscard]] int32_t Alignment() const { return m_alignment; }
    [[nodiscard]] const std::string& Url() const { return m_url; }
    [[nodiscard]] int32_t CurrentFontIndex() const { return m_currentFontIndex; }
    [[nodiscard]] const SignFont* CurrentFont() const { return m_currentFont; }
    [[nodiscard]] const std::vector<std::string>& FontList() const { return m_fontList; }
    // One entry per font list entry loaded; null where the file was refused.
    [[nodiscard]] const std::vector<std::unique_ptr<SignFont>>& LoadedFonts() const
    {
        return m_loadedFonts;
    }
    [[nodiscard]] const CellLayout& Geometry() const { return m_layout; }
    [[nodiscard]] const DisplayText& Text() const { return m_text; }
    [[nodiscard]] const WizardSettings& GetWizardSettings() const { return m_wizard; }
    // The picture Draw copies; effects paint into it between redraws.
    [[nodiscard]] Surface& Offscreen() { return m_offscreen; }
    [[nodiscard]] const Surface& Offscreen() const { return m_offscreen; }
    [[nodiscard]] bool StopRequested() const { return m_stop; }

private:
    // An information box through the dialogs, or the console without them.
    void Inform(const std::string& text);
    void AppendWizardActions();
    // One round of PlayLoop: the passes of the current loop count, then event 15.
    void PlayRound();

    // Player state: the sequence and how many times it is played, the URL of the last URL
    // effect, the stop and restart requests.
    int32_t m_loopCount = 0;
    std::string m_sequence;
    std::string m_url;
    bool m_stop = false;
    bool m_restart = false;
    SignSleeper m_threadSleeper;
    SignSleeper* m_sleeper = &m_threadSleeper;
    Random15* m_random;
    uint64_t m_displayGeneration = 0;

    // Appearance.
    int32_t m_borderStyle = BorderPainter::kBump;
    int32_t m_borderEdges = BorderPainter::kAllEdges;
    int32_t m_ledStyle = kFast;
    uint32_t m_borderColor = kDefaultBorderColor;
    int32_t m_borderWidth = kDefaultBorderWidth;
    ColorTable m_colors;
    uint32_t m_background = 0x000000;
    uint32_t m_glintLit = 0xFFFFFF;
    uint32_t m_glintUnlit = 0x828282;
    int32_t m_alignment = DisplayText::kLeft;

    // Fonts.
    std::vector<std::unique_ptr<SignFont>> m_loadedFonts;
    std::vector<std::string> m_fontList;
    int32_t m_currentFontIndex = -1;
    const SignFont* m_currentFont = nullptr; // an element of m_loadedFonts, or null

    WizardSettings m_wizard;
    CellLayout m_layout;
    DisplayText m_text;
    Surface m_offscreen;
    SignDialogs* m_dialogs = nullptr;
};
