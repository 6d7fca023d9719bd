#include "sign/plugin/WizardRecord.h"

#include "platform/QelArchiveStream.h"
#include "sign/display/BorderPainter.h"
#include "sign/plugin/QelObject.h"
#include "sign/plugin/Sign.h"
#include "sign/plugin/WizardSettings.h"

#include <utility>

namespace {

// The host's events and actions that the wizard's actions go to.
constexpr int32_t kPageEnter = 0;
constexpr int32_t kPageLoaded = 1;
constexpr int32_t kPageExit = 2;
constexpr int32_t kHostStopAction = 11;

// Colours are stored as their 32 bits, written like an int.
void TransferColor(QelArchiveStream& stream, uint32_t& color)
{
    int32_t value = static_cast<int32_t>(color);
    stream.Transfer(value);
    color = static_cast<uint32_t>(value);
}

} // namespace

void WizardRecord::Serialize(QelArchive& archive, WizardSettings& settings)
{
    QelArchiveStream stream(&archive);
    // Read into a copy: a block that ends early must not leave half of it behind.
    WizardSettings read = settings;
    stream.Transfer(read.borderStyle);
    stream.Transfer(read.borderWidth);
    TransferColor(stream, read.borderColor);
    stream.Transfer(read.fontFile);
    stream.Transfer(read.waitForResources);
    TransferColor(stream, read.offColor);
    TransferColor(stream, read.background);
    stream.Transfer(read.ledStyle);
    stream.Transfer(read.script);
    if (stream.IsLoading() && !stream.Failed()) {
        settings = std::move(read);
    }
}

// Each array element points to one initial value of the appended action, in the order the
// action reads them; the host copies them during the call.
void WizardRecord::AppendActions(QelObject& object, const WizardSettings& settings)
{
    const WizardSettings& w = settings;
    const WizardSettings start;
    const int32_t event = w.waitForResources != 0 ? kPageLoaded : kPageEnter;
    const void* font[] = {w.fontFile.c_str()};
    object.AppendAction(event, Sign::kActionFont, font, AppendMode::Restart);

    const int32_t edges = BorderPainter::kAllEdges;
    if (w.borderStyle != start.borderStyle || w.borderColor != start.borderColor ||
        w.borderWidth != start.borderWidth) {
        const void* border[] = {&w.borderStyle, &edges, &w.borderColor, &w.borderWidth};
        object.AppendAction(event, Sign::kActionBorder, border, AppendMode::Append);
    }
    if (w.ledStyle != start.ledStyle || w.offColor != start.offColor) {
        const void* led[] = {&w.ledStyle, &w.offColor};
        object.AppendAction(event, Sign::kActionLed, led, AppendMode::Append);
    }
    if (w.background != start.background) {
        const void* background[] = {&w.background};
        object.AppendAction(event, Sign::kActionBackground, background, AppendMode::Append);
    }
    const int32_t loops = 0;
    const void* effect[] = {w.script.c_str(), &loops};
    object.AppendAction(event, Sign::kActionEffect, effect, AppendMode::Append);
    object.AppendAction(kPageExit, kHostStopAction, effect, AppendMode::Restart);
}
