#pragma once

// The LED sign: the one plug-in object of this library, a simulated dot-matrix sign inside a
// three-dimensional border. Created by QelCreate, destroyed by QelDestroy; 500 x 50 pixels after
// construction.
//
// Everything is drawn into an offscreen picture of the object's size, which Draw copies to the
// host. Colours are 0x00BBGGRR (red in the low byte), pictures 0x00RRGGBB. All operations run on
// the host's thread; while a play runs, the host's message pumping may call any of them.

#include "sign/display/SignDisplay.h"
#include "sign/player/SequencePlayer.h"
#include "sign/plugin/QelObject.h"
#include "sign/plugin/WizardSettings.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Glyph;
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

    Sign(void* host, const HostCallbacks* callbacks);
    ~Sign() override;

    // ---- The object's exports ----

    [[nodiscard]] QelBitmap* Image() override;
    [[nodiscard]] const char* ClassName() override;
    [[nodiscard]] const char* Description() override;
    // Drops the cell grid until the next layout and makes a new picture of the new size (each
    // side within 0 to SignDisplay::kMaxSide). False when a stop has been requested.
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

    // Plays the sequence until its passes are done or a stop is requested (SequencePlayer).
    void Play() override;
    // Both request the end of the play and return at once; the host calls them from inside its
    // pumping.
    void Stop() override;
    void StopActivity() override;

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

    // Lays the cells out for the current font (SignDisplay::Layout); nothing without one.
    void Layout();
    // Expands the host's variables in `text` and rasterises it for the current font, grid and
    // alignment. Draws nothing.
    void SetDisplayText(const std::string& text);
    // Asks the host to redraw the object. False when a stop has been requested.
    bool Redraw();

    void SetCurrentFontIndex(int32_t index) { m_currentFontIndex = index; }
    // Borrowed; must outlive the sign or be replaced first. Null: messages go to the console.
    void SetDialogs(SignDialogs* dialogs) { m_dialogs = dialogs; }
    // Owned by the sign from now on, in place of any it held; null leaves it without dialogs.
    void AdoptDialogs(std::unique_ptr<SignDialogs> dialogs);
    [[nodiscard]] SignDialogs* Dialogs() const { return m_dialogs; }
    void SetWizardSettings(const WizardSettings& settings) { m_wizard = settings; }

    [[nodiscard]] int32_t CurrentFontIndex() const { return m_currentFontIndex; }
    [[nodiscard]] const SignFont* CurrentFont() const { return m_currentFont; }
    [[nodiscard]] const std::vector<std::string>& FontList() const { return m_fontList; }
    // One entry per font list entry loaded; null where the file was refused.
    [[nodiscard]] const std::vector<std::unique_ptr<SignFont>>& LoadedFonts() const
    {
        return m_loadedFonts;
    }
    [[nodiscard]] const WizardSettings& GetWizardSettings() const { return m_wizard; }
    // The look, the cells, the text and the picture; actions and effects paint through it.
    [[nodiscard]] SignDisplay& Display() { return m_display; }
    [[nodiscard]] const SignDisplay& Display() const { return m_display; }
    [[nodiscard]] SequencePlayer& Player() { return m_player; }
    [[nodiscard]] const SequencePlayer& Player() const { return m_player; }

private:
    // An information box through the dialogs, or the console without them.
    void Inform(const std::string& text);

    // Fonts.
    std::vector<std::unique_ptr<SignFont>> m_loadedFonts;
    std::vector<std::string> m_fontList;
    int32_t m_currentFontIndex = -1;
    const SignFont* m_currentFont = nullptr; // an element of m_loadedFonts, or null

    WizardSettings m_wizard;
    SignDisplay m_display;
    SequencePlayer m_player{*this};
    std::unique_ptr<SignDialogs> m_ownDialogs;
    SignDialogs* m_dialogs = nullptr; // m_ownDialogs or borrowed
};
