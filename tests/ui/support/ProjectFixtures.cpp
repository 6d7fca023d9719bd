/*
 * Builds two small projects in memory through the model's own classes and saves them as project
 * files. Write does the common work: it loads the sign plug-in into a fresh document, lets a fill
 * function set the summary and the charts, and saves the result. The fill functions build their
 * charts through Chain, directly or by way of Output. A failure comes back as a text, and nothing
 * is saved when loading or filling fails.
 */
#include "ui/support/ProjectFixtures.h"

#include "model/actions/Action.h"
#include "model/actions/ActionChart.h"
#include "model/actions/ActionOutput.h"
#include "model/document/Doc.h"
#include "model/plugin/QelInstance.h"
#include "support/FakeServices.h"
#include "ui/document/ProjectArchive.h"
#include "util/Utility.h"

#include <initializer_list>
#include <vector>

namespace fixtures {

namespace {

// The sign's own action types.
constexpr int kEffectAction = 20;
constexpr int kFontAction = 24;
// Host events.
constexpr int kPageEnter = 0;
constexpr int kMouseDown = 3;
constexpr int kMouseUp = 5;
constexpr int kKey = 10;
constexpr int kToConsole = 1;

struct Step {
    int type;
    QelInitialValues values;
};

// Appends `steps` to the chart of `event`, each connected to the one before, from the start.
bool Chain(QelInstance& object, int event, std::initializer_list<Step> steps)
{
    ActionChart& chart = *object.GetChart(event);
    Action* last = &chart.GetAction(0);
    int y = 20;
    for (const Step& step : steps) {
        // y grows before it is used, so the first action lies at (40, 100), the second at (40,
        // 180).
        Action* next = chart.CreateAction(object, step.type, {40, y += 80}, step.values);
        if (!next || last->Connect(*next) != 1) {
            return false;
        }
        last = next;
    }
    return true;
}

bool Output(QelInstance& object, int event, const char* text)
{
    int where = kToConsole;
    // An integer is handed over by its address, a text as its own pointer, in the order of the
    // action's values.
    const void* values[] = {&where, text};
    return Chain(object, event, {{ActionOutput::kType, values}});
}

std::string Write(const std::string& path, bool (*fill)(Doc&))
{
    FakeServices fake;
    Doc doc(fake.services);
    // This comes first because the fill functions take their charts from the project object.
    if (!doc.LoadProjectObject(ProgramDirectory() + "Lumbra.qel")) {
        return "the sign plug-in cannot be loaded";
    }
    if (!fill(doc)) {
        return "the charts cannot be made";
    }
    return ProjectArchive::Save(doc, path);
}

bool FillGreeting(Doc& doc)
{
    doc.GetSummary().surname = kGreetingAuthor;
    doc.GetSummary().description = kGreetingDescription;
    // As a stored project names it: beside the program, with the old separator.
    const char* font = "Fonts\\font2.vlf";
    const void* fontValues[] = {font};
    const char* script = "Hello, world![ScrollLeft][Pause,5]";
    int loops = 0;
    const void* effectValues[] = {script, &loops};
    // The font action comes before the effect action, so the chart reaches it first.
    return Chain(doc.GetProjectObject(), kPageEnter,
                 {{kFontAction, fontValues}, {kEffectAction, effectValues}});
}

bool FillReactive(Doc& doc)
{
    doc.GetSummary().description = kReactiveDescription;
    // Its charts were drawn by hand, as a person's would be.
    doc.SetActionsEdited(1);
    QelInstance& sign = doc.GetProjectObject();
    return Output(sign, kMouseDown, "down {mouseX},{mouseY}") && Output(sign, kMouseUp, "up") &&
           Output(sign, kKey, "key {key}");
}

} // namespace

std::string WriteGreeting(const std::string& path)
{
    return Write(path, FillGreeting);
}

std::string WriteReactive(const std::string& path)
{
    return Write(path, FillReactive);
}

} // namespace fixtures
