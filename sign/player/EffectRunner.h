#pragma once

#include "platform/Surface.h"

#include <cstdint>
#include <string>
#include <vector>

class Sign;
class SignDisplay;

// The two pictures of the object's size in which Blink and Invert keep their phases; owned by
// the player and reused from one run to the next. `drawings` counts how often they were drawn,
// so that a run notices when another one has drawn them meanwhile.
struct FlashPictures {
    Surface text;
    Surface other;
    uint64_t drawings = 0;
};

// Performs one command of an effect script on a sign's display. Animated effects draw into the
// sign's offscreen picture step by step; after every step the sign asks the host to redraw and
// waits the effect's delay (Sign::Redraw, SequencePlayer::EffectDelay), and a stop request
// reported by the redraw ends the effect at once.
//
// The host runs its messages between the steps and may change the sign meanwhile (a new font,
// border, cell style, size or text): every step reads the sign's current cell grid and text
// again, so the effect goes on with what is current. The runner raises no event;
// SequencePlayer::RunEffect does.
class EffectRunner {
public:
    // `parameters` are the command's parameters as the player expanded them, p1 first; both
    // references must outlive the runner.
    EffectRunner(Sign& sign, const std::vector<std::string>& parameters);

    // Runs command `id` (EffectScript ids) to its end; any other id does nothing.
    void Run(int32_t id);

private:
    // A count that the dialogs write as 0 for "until stopped".
    struct Count {
        int64_t value;
        bool endless;
        [[nodiscard]] bool Allows(int64_t done) const { return endless || done < value; }
    };

    [[nodiscard]] bool Has(size_t count) const { return m_parameters.size() >= count; }
    [[nodiscard]] int32_t Number(size_t index) const;
    // p2 read as a count, or `fallback` when there is no p2; 0 means until stopped.
    [[nodiscard]] Count CountOrDefault(int64_t fallback) const;
    [[nodiscard]] int Columns() const;
    [[nodiscard]] int Rows() const;
    [[nodiscard]] int TextWidth() const;
    [[nodiscard]] SignDisplay& Display() const;

    // Redraw, then wait `delay`. False when the effect must end.
    [[nodiscard]] bool StepEnd(int32_t delay);

    void PaintTextColumn(int textColumn, int displayColumn);
    void PaintTextRow(int textRow, int displayRow);
    void PaintInPlace(int column, int row);
    void PaintRing(int ring);

    bool RunScroll(int32_t id);
    void ScrollLeft(bool swipe);
    void ScrollRight(bool swipe);
    void ScrollUp(bool swipe);
    void ScrollDown(bool swipe);
    void ScrollCenter(bool moveOut);
    void SwipeCenter();
    bool RunReveal(int32_t id);
    void RevealLeft();
    void RevealRight();
    void RevealRows(bool upwards);
    void RevealCenterIn();
    void RevealBox(bool inwards);
    bool RunStill(int32_t id);
    void Show();
    void Flash(bool invert);
    void DrawFlashPictures(bool invert, FlashPictures& pictures);
    void Rainbow();
    void Dissolve();

    Sign& m_sign;
    const std::vector<std::string>& m_parameters;
    int32_t m_delay;
};
