/*
 * Builds documents around the sign plug-in, moves them to and from bytes through an Archive, and
 * adds linked actions to their charts.
 */
#include "ProjectFixture.h"

#include "model/actions/Action.h"
#include "model/actions/ActionChart.h"
#include "platform/Archive.h"

std::string SignPluginPath()
{
    return std::string(LUMBRA_BIN_DIR) + "/Lumbra.qel";
}

SignDoc::SignDoc()
{
    loaded = doc.LoadProjectObject(SignPluginPath());
}

std::vector<uint8_t> Save(Doc& doc)
{
    Archive archive;
    doc.Serialize(archive);
    return archive.TakeBytes();
}

void Load(Doc& doc, std::span<const uint8_t> bytes)
{
    Archive archive(bytes);
    // Emptied before reading, so a load that throws does not leave the former contents.
    doc.DeleteContents();
    doc.Serialize(archive);
}

Action& Append(Doc& doc, int event, QelInstance& owner, int type, Action& after)
{
    ActionChart& chart = *doc.GetProjectObject().GetChart(event);
    // Actions stand 70 apart: the first one after the start action lands at y 100.
    Action* action = chart.CreateAction(owner, type, {10, 30 + 70 * chart.GetActionCount()}, nullptr);
    EXPECT_NE(action, nullptr) << "type " << type;
    EXPECT_EQ(after.Connect(*action), 1);
    return *action;
}
