#pragma once

#include "support/TestPlugins.h"
#include "model/actions/Action.h"
#include "model/actions/ActionChart.h"
#include "model/document/Doc.h"
#include "model/plugin/QelInstance.h"
#include "platform/Archive.h"
#include "support/FakeServices.h"
#include "support/RecorderClient.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Records what the views are told, one line per call: the change's name, then ":<event>" for a
// chart's change or "=<text>" for a text. `objects` holds each call's object, nullptr for none.
class HintLog final : public DocObserver {
public:
    void OnObjectAdded(QelInstance& object) override { Add("ObjectAdded", &object); }
    void OnObjectRemoved(QelInstance& object) override { Add("ObjectRemoved", &object); }
    void OnShowEvent(int event) override { Add("ShowEvent:" + std::to_string(event)); }
    void OnStatusText(std::string_view text) override { Add("StatusText=" + std::string(text)); }
    void OnDocumentLoaded() override { Add("DocumentLoaded"); }
    void OnActionAdded(QelInstance& object, int event) override
    {
        Add("ActionAdded:" + std::to_string(event), &object);
    }
    void OnActionDeleted(QelInstance& object, int event) override
    {
        Add("ActionDeleted:" + std::to_string(event), &object);
    }
    void OnRunStarted() override { Add("RunStarted"); }
    void OnRunStopped() override { Add("RunStopped"); }
    void OnConsoleText(std::string_view text) override { Add("ConsoleText=" + std::string(text)); }
    void OnObjectPropertiesChanged() override { Add("ObjectPropertiesChanged"); }
    void OnRedrawObject(QelInstance& object) override { Add("RedrawObject", &object); }

    std::vector<std::string> lines;
    std::vector<QelInstance*> objects;

private:
    void Add(std::string line, QelInstance* object = nullptr)
    {
        lines.push_back(std::move(line));
        objects.push_back(object);
    }
};

// Little-endian bytes written by hand, as a project file holds them.
class Bytes {
public:
    Bytes& Int(int32_t value)
    {
        for (int i = 0; i < 4; ++i) {
            data.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)));
        }
        return *this;
    }
    Bytes& Word(uint16_t value)
    {
        data.push_back(static_cast<uint8_t>(value));
        data.push_back(static_cast<uint8_t>(value >> 8));
        return *this;
    }
    Bytes& Str(const std::string& text)
    {
        data.push_back(static_cast<uint8_t>(text.size()));
        data.insert(data.end(), text.begin(), text.end());
        return *this;
    }
    // The common record of an action: comment, position, next number, owner id.
    Bytes& Record(const std::string& comment, ChartPoint at, int32_t next, int32_t owner)
    {
        return Str(comment).Int(at.x).Int(at.y).Int(next).Int(owner);
    }

    std::vector<uint8_t> data;
};

// A document whose project object is the recorder plug-in; linked objects are the second
// recorder file, whose log is separate.
class RecorderDocTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.LoadProjectObject(TestPluginPath("Recorder")));
        project.emplace(Project());
        project->Take();
        doc.AddObserver(hints);
    }

    QelInstance& Project() { return doc.GetProjectObject(); }
    ActionChart& Chart(int event = 0) { return *Project().GetChart(event); }
    Action& Start(int event = 0) { return Chart(event).GetAction(0); }

    // A linked object of the second recorder file, named `name`, numbered like a saved one.
    QelInstance& AddLinked(const std::string& name = "Lamp")
    {
        QelInstance* object = doc.AddLinkedObject(TestPluginPath("RecorderB"));
        EXPECT_NE(object, nullptr);
        object->SetName(name);
        doc.NumberLinkedObjects();
        if (!linked) {
            linked.emplace(*object);
            linked->Take();
        }
        return *object;
    }

    // A plug-in action of `type` for `object` whose recorder instance holds `value`.
    Action& Add(QelInstance& object, int type, ChartPoint at, int32_t value = 0, int event = 0)
    {
        const void* values[] = {&value};
        Action* action = Chart(event).CreateAction(object, type, at, values);
        EXPECT_NE(action, nullptr);
        return *action;
    }

    // The bytes of `chart` as a project file holds them.
    static std::vector<uint8_t> Save(ActionChart& chart)
    {
        Archive archive;
        chart.Serialize(archive);
        return archive.TakeBytes();
    }

    // Chart 2 holds its start action and one action of `type` at (30, 40) whose own fields are
    // `payload`: the chart saves as exactly that and reads back into chart 3 unchanged.
    void ExpectSavedAndReadBack(int type, const std::vector<uint8_t>& payload)
    {
        std::vector<uint8_t> expected = Bytes()
                                            .Int(2)
                                            .Word(0xFFFF).Record("", {10, 10}, -1, 0)
                                            .Word(static_cast<uint16_t>(type))
                                            .Record("", {30, 40}, -1, 0)
                                            .data;
        expected.insert(expected.end(), payload.begin(), payload.end());
        const std::vector<uint8_t> saved = Save(Chart(2));
        EXPECT_EQ(saved, expected);

        Archive archive(saved);
        Chart(3).Serialize(archive);
        EXPECT_EQ(archive.Remaining(), 0u);
        EXPECT_EQ(Save(Chart(3)), expected);
    }

    FakeServices fake;
    Doc doc{fake.services};
    HintLog hints;
    std::optional<RecorderClient> project;
    std::optional<RecorderClient> linked;
};
