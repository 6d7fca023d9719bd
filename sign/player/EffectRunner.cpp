#include "sign/player/EffectRunner.h"

#include "platform/Random15.h"
#include "platform/Surface.h"
#include "sign/display/ColorTable.h"
#include "sign/display/DisplayText.h"
#include "sign/player/EffectScript.h"
#include "sign/display/SignDisplay.h"
#include "sign/player/SequencePlayer.h"
#include "sign/plugin/Sign.h"
#include "util/Numbers.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int32_t kDefaultDelay = 30;
constexpr int32_t kFlashDelay = 150;
constexpr int32_t kPauseDelay = 1000;
constexpr int64_t kFlashCycles = 10;
constexpr int64_t kRainbowPasses = 10;
constexpr int64_t kDissolveSteps = 5;
constexpr int kRainbowColours = 8;

// 0 to 1, both included, from the sign's 15-bit generator.
double NextFraction(Sign& sign)
{
    return static_cast<double>(sign.Player().Random().Next()) / Random15::kMax;
}

} // namespace

EffectRunner::EffectRunner(Sign& sign, const std::vector<std::string>& parameters)
    : m_sign(sign), m_parameters(parameters), m_delay(kDefaultDelay)
{
}

void EffectRunner::Run(int32_t id)
{
    if (id != EffectScript::kUrl && Has(1))
        m_delay = Number(0);
    if (!RunScroll(id) && !RunReveal(id))
        RunStill(id);
}

int32_t EffectRunner::Number(size_t index) const
{
    return Numbers::ParseIntPrefix(m_parameters[index]);
}

EffectRunner::Count EffectRunner::CountOrDefault(int64_t fallback) const
{
    if (!Has(2))
        return {fallback, false};
    const int64_t value = Number(1);
    return {value, value == 0};
}

int EffectRunner::Columns() const
{
    return Display().Geometry().columns;
}

int EffectRunner::Rows() const
{
    return Display().Geometry().rows;
}

int EffectRunner::TextWidth() const
{
    return Display().Text().Width();
}

SignDisplay& EffectRunner::Display() const
{
    return m_sign.Display();
}

bool EffectRunner::StepEnd(int32_t delay)
{
    if (!m_sign.Redraw())
        return false;
    m_sign.Player().EffectDelay(delay);
    return true;
}

void EffectRunner::PaintTextColumn(int textColumn, int displayColumn)
{
    for (int row = 0; row < Rows(); ++row)
        Display().PaintCell(Display().Offscreen(), displayColumn, row,
                            Display().CellColour(textColumn, row));
}

void EffectRunner::PaintTextRow(int textRow, int displayRow)
{
    for (int column = 0; column < Columns(); ++column)
        Display().PaintCell(Display().Offscreen(), column, displayRow,
                            Display().CellColour(column, textRow));
}

void EffectRunner::PaintInPlace(int column, int row)
{
    Display().PaintCell(Display().Offscreen(), column, row, Display().CellColour(column, row));
}

// The outline of the cells `ring` cells in from the grid's edge: top and bottom rows, then the
// left and right columns.
void EffectRunner::PaintRing(int ring)
{
    const int columns = Columns();
    const int rows = Rows();
    for (int column = ring; column < columns - ring; ++column) {
        PaintInPlace(column, ring);
        PaintInPlace(column, rows - ring - 1);
    }
    for (int row = ring; row < rows - ring; ++row) {
        PaintInPlace(ring, row);
        PaintInPlace(columns - ring - 1, row);
    }
}

// ---- Scrolls and swipes: the old picture moves out while the text moves in ----

bool EffectRunner::RunScroll(int32_t id)
{
    switch (id) {
    case EffectScript::kScrollLeft: ScrollLeft(false); return true;
    case EffectScript::kSwipeLeft: ScrollLeft(true); return true;
    case EffectScript::kScrollRight: ScrollRight(false); return true;
    case EffectScript::kSwipeRight: ScrollRight(true); return true;
    case EffectScript::kScrollUp: ScrollUp(false); return true;
    case EffectScript::kSwipeUp: ScrollUp(true); return true;
    case EffectScript::kScrollDown: ScrollDown(false); return true;
    case EffectScript::kSwipeDown: ScrollDown(true); return true;
    case EffectScript::kScrollCenter: ScrollCenter(true); return true;
    case EffectScript::kSwipeCenter: SwipeCenter(); return true;
    default: return false;
    }
}

// A swipe moves only the columns the text has already filled, so the incoming text slides over
// the old picture.
void EffectRunner::ScrollLeft(bool swipe)
{
    const int steps = std::max(TextWidth(), Columns());
    for (int i = 0; i < steps; ++i) {
        const int columns = Columns();
        if (swipe && i < columns)
            Display().MoveCells(columns - i, 0, i, Rows(), -1, 0);
        else
            Display().MoveCells(1, 0, columns - 1, Rows(), -1, 0);
        PaintTextColumn(i, columns - 1);
        if (!StepEnd(m_delay))
            return;
    }
}

void EffectRunner::ScrollRight(bool swipe)
{
    const int width = TextWidth();
    const int n = std::max(width, Columns());
    for (int i = width - 1; i >= 0; --i) {
        const int columns = Columns();
        const int filled = n - i - 1;
        if (swipe && filled < columns)
            Display().MoveCells(0, 0, filled, Rows(), +1, 0);
        else
            Display().MoveCells(0, 0, columns - 1, Rows(), +1, 0);
        PaintTextColumn(i, 0);
        if (!StepEnd(m_delay))
            return;
    }
}

void EffectRunner::ScrollUp(bool swipe)
{
    const int steps = Rows();
    for (int i = 0; i < steps; ++i) {
        const int rows = Rows();
        if (swipe)
            Display().MoveCells(0, rows - i, Columns(), i, 0, -1);
        else
            Display().MoveCells(0, 1, Columns(), rows - 1, 0, -1);
        PaintTextRow(i, rows - 1);
        if (!StepEnd(m_delay))
            return;
    }
}

void EffectRunner::ScrollDown(bool swipe)
{
    for (int i = Rows() - 1; i >= 0; --i) {
        const int rows = Rows();
        if (swipe)
            Display().MoveCells(0, 0, Columns(), rows - i - 1, 0, +1);
        else
            Display().MoveCells(0, 0, Columns(), rows - 1, 0, +1);
        PaintTextRow(i, 0);
        if (!StepEnd(m_delay))
            return;
    }
}

// The text appears in place from the middle outwards; with `moveOut` the old picture on either
// side moves out towards the edges meanwhile.
void EffectRunner::ScrollCenter(bool moveOut)
{
    const int half = Columns() / 2;
    for (int i = 0; i <= half; ++i) {
        const int columns = Columns();
        const int left = half - i - 1;
        if (left >= 0) {
            if (moveOut)
                Display().MoveCells(1, 0, left, Rows(), -1, 0);
            PaintTextColumn(left, left);
        }
        if (half + i < columns) {
            if (moveOut)
                Display().MoveCells(half + i, 0, left + columns % 2, Rows(), +1, 0);
            PaintTextColumn(half + i, half + i);
        }
        if (!StepEnd(m_delay))
            return;
    }
}

// The two halves of the text slide in from the edges and meet in the middle.
void EffectRunner::SwipeCenter()
{
    const int half = Columns() / 2;
    for (int i = 0; i <= half; ++i) {
        const int columns = Columns();
        if (half - i - 1 >= 0) {
            Display().MoveCells(0, 0, i, Rows(), +1, 0);
            PaintTextColumn(half - i - 1, 0);
        }
        if (half + i < columns) {
            Display().MoveCells(columns - i, 0, i, Rows(), -1, 0);
            PaintTextColumn(half + i, columns - 1);
        }
        if (!StepEnd(m_delay))
            return;
    }
}

// ---- Reveals: the text is painted over the old picture ----

bool EffectRunner::RunReveal(int32_t id)
{
    switch (id) {
    case EffectScript::kRevealLeft: RevealLeft(); return true;
    case EffectScript::kRevealRight: RevealRight(); return true;
    case EffectScript::kRevealUp: RevealRows(true); return true;
    case EffectScript::kRevealDown: RevealRows(false); return true;
    case EffectScript::kRevealCenterIn: RevealCenterIn(); return true;
    case EffectScript::kRevealCenterOut: ScrollCenter(false); return true;
    case EffectScript::kRevealBoxIn: RevealBox(true); return true;
    case EffectScript::kRevealBoxOut: RevealBox(false); return true;
    default: return false;
    }
}

// From the last text column to the first, each painted one column further left; once the
// left edge is reached the picture moves right to make room.
void EffectRunner::RevealLeft()
{
    int at = Columns();
    for (int i = std::max(TextWidth(), Columns()) - 1; i >= 0; --i) {
        if (at <= 0)
            Display().MoveCells(0, 0, Columns() - 1, Rows(), +1, 0);
        else
            --at;
        PaintTextColumn(i, at);
        if (!StepEnd(m_delay))
            return;
    }
}

void EffectRunner::RevealRight()
{
    const int steps = std::max(TextWidth(), Columns());
    for (int i = 0; i < steps; ++i) {
        int at = i;
        if (i >= Columns()) {
            at = Columns() - 1;
            Display().MoveCells(1, 0, Columns() - 1, Rows(), -1, 0);
        }
        PaintTextColumn(i, at);
        if (!StepEnd(m_delay))
            return;
    }
}

void EffectRunner::RevealRows(bool upwards)
{
    const int rows = Rows();
    for (int i = 0; i < rows; ++i) {
        const int row = upwards ? rows - 1 - i : i;
        PaintTextRow(row, row);
        if (!StepEnd(m_delay))
            return;
    }
}

// The text appears in place from both edges inwards.
void EffectRunner::RevealCenterIn()
{
    const int half = Columns() / 2;
    for (int i = 0; i <= half; ++i) {
        PaintTextColumn(i, i);
        if (half + i < Columns())
            PaintTextColumn(Columns() - 1 - i, Columns() - 1 - i);
        if (!StepEnd(m_delay))
            return;
    }
}

void EffectRunner::RevealBox(bool inwards)
{
    const int rings = Rows() / 2 + 1;
    for (int i = 0; i < rings; ++i) {
        PaintRing(inwards ? i : rings - 1 - i);
        if (!StepEnd(m_delay))
            return;
    }
}

// ---- Commands that show the text in place, wait or only set a field ----

bool EffectRunner::RunStill(int32_t id)
{
    switch (id) {
    case EffectScript::kUrl:
        m_sign.Player().SetUrl(Has(1) ? m_parameters[0] : std::string());
        break;
    case EffectScript::kShow: Show(); break;
    case EffectScript::kClear: m_sign.SetDisplayText(""); break;
    case EffectScript::kPause: m_sign.Player().EffectDelay(Has(1) ? Number(0) : kPauseDelay); break;
    case EffectScript::kBlink: Flash(false); break;
    case EffectScript::kInvert: Flash(true); break;
    case EffectScript::kRainbow: Rainbow(); break;
    case EffectScript::kDissolve: Dissolve(); break;
    case EffectScript::kLeft: Display().SetAlignment(DisplayText::kLeft); break;
    case EffectScript::kCenter: Display().SetAlignment(DisplayText::kCentre); break;
    case EffectScript::kRight: Display().SetAlignment(DisplayText::kRight); break;
    default: return false;
    }
    return true;
}

void EffectRunner::Show()
{
    for (int column = 0; column < Columns(); ++column)
        for (int row = 0; row < Rows(); ++row)
            PaintInPlace(column, row);
    m_sign.Redraw();
}

// Blink alternates a blank grid and the text, starting blank; Invert alternates the inverse
// picture (lit cells unlit, all others blue) and a blank grid, starting with the inverse. Each
// phase copies the cell area of one of two pictures into the offscreen one; the pictures are
// drawn again whenever the sign's picture or text has changed since, or another run has drawn
// them meanwhile.
void EffectRunner::Flash(bool invert)
{
    const Count cycles = CountOrDefault(kFlashCycles);
    const Count phases{cycles.value * 2, cycles.endless};
    const int32_t phaseDelay = (Has(1) ? m_delay : kFlashDelay) / 2;
    FlashPictures& pictures = m_sign.Player().Pictures();
    uint64_t drawnFor = Display().DisplayGeneration() + 1;
    uint64_t drawing = 0;
    bool showOther = true;
    for (int64_t done = 0; phases.Allows(done); done += phases.endless ? 0 : 1) {
        if (drawnFor != Display().DisplayGeneration() || drawing != pictures.drawings) {
            DrawFlashPictures(invert, pictures);
            drawnFor = Display().DisplayGeneration();
            drawing = pictures.drawings;
        }
        const CellLayout& grid = Display().Geometry();
        Display().Offscreen().CopyFrom(showOther ? pictures.other : pictures.text, grid.originX,
                                       grid.originY, grid.gridWidth, grid.gridHeight,
                                       grid.originX, grid.originY);
        if (!StepEnd(phaseDelay)) {
            return;
        }
        showOther = !showOther;
    }
}

// Blink: `text` shows the text, `other` a blank grid. Invert: `text` is a blank grid and
// `other` the inverse picture. PaintAll covers every pixel, so pictures of the right size are
// painted over rather than made anew.
void EffectRunner::DrawFlashPictures(bool invert, FlashPictures& pictures)
{
    const SignDisplay& display = Display();
    for (Surface* picture : {&pictures.text, &pictures.other}) {
        if (picture->Width() != display.Width() || picture->Height() != display.Height()) {
            *picture = Surface(display.Width(), display.Height());
        }
        display.PaintAll(*picture);
    }
    ++pictures.drawings;
    for (int column = 0; column < Columns(); ++column) {
        for (int row = 0; row < Rows(); ++row) {
            if (!invert) {
                display.PaintCell(pictures.text, column, row, display.CellColour(column, row));
            } else if (display.CellValue(column, row) == 0) {
                display.PaintCell(pictures.other, column, row, ColorTable::kBlue);
            }
        }
    }
}

// Every pass paints each lit cell in one of the colours 1 to 8 at random (9 when the generator
// gives its largest value) and every other cell unlit.
void EffectRunner::Rainbow()
{
    const Count passes = CountOrDefault(kRainbowPasses);
    for (int64_t done = 0; passes.Allows(done); done += passes.endless ? 0 : 1) {
        for (int column = 0; column < Columns(); ++column) {
            for (int row = 0; row < Rows(); ++row) {
                int colour = ColorTable::kOff;
                if (Display().CellValue(column, row) != 0)
                    colour = 1 + static_cast<int>(kRainbowColours * NextFraction(m_sign));
                Display().PaintCell(Display().Offscreen(), column, row, colour);
            }
        }
        if (!StepEnd(m_delay))
            return;
    }
}

// The cells appear in a shuffled order in batches of N / (steps - 1), a step painting at most
// one batch; with more steps than that the batch is empty and the old picture stays. A single
// step (whose batch would divide by zero) paints the whole text at once; a count of 0 or less
// runs no step. The shuffle draws from the generator in any case.
void EffectRunner::Dissolve()
{
    std::vector<std::pair<int, int>> cells;
    for (int column = 0; column < Columns(); ++column) {
        for (int row = 0; row < Rows(); ++row) {
            cells.emplace_back(column, row);
        }
    }
    const size_t count = cells.size();
    for (size_t i = 0; i < count; ++i) {
        const auto j = static_cast<size_t>(NextFraction(m_sign) * static_cast<double>(count - 1));
        std::swap(cells[i], cells[j]);
    }
    const int64_t steps = Has(2) ? Number(1) : kDissolveSteps;
    if (steps <= 0) {
        return;
    }
    const size_t batch = steps == 1 ? count : count / static_cast<size_t>(steps - 1);
    size_t next = 0;
    for (int64_t step = 0; step < steps; ++step) {
        const size_t end = std::min(count, next + batch);
        for (; next < end; ++next) {
            PaintInPlace(cells[next].first, cells[next].second);
        }
        if (!StepEnd(m_delay)) {
            return;
        }
    }
}
