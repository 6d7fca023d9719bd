/*
 * Checks that a document hands each hint to its observers in the order they joined, and that the
 * list may change in the middle of a round. Each observer writes what it receives into one shared
 * trace string, so the order across observers can be read off it.
 */
#include "model/Doc.h"

#include "support/FakeServices.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

namespace {

class HintRecorder final : public DocObserver {
public:
    explicit HintRecorder(std::string name, std::string& trace) : m_name(std::move(name)), m_trace(trace) {}

    void OnUpdate(UpdateHint hint, const UpdateDetail& detail) override
    {
        m_trace += m_name + std::to_string(static_cast<int>(hint)) + std::string(detail.text) + " ";
        if (m_then) {
            // Emptied before the call, so the action runs for one hint and is not repeated by the
            // next.
            std::exchange(m_then, nullptr)();
        }
    }

    void Then(std::function<void()> action) { m_then = std::move(action); }

private:
    std::string m_name;
    std::string& m_trace;
    std::function<void()> m_then;
};

TEST(Doc, ViewsGetHintsInOrderAndMayLeaveOrJoinWhileOneIsSent)
{
    FakeServices fake;
    Doc doc(fake.services);
    std::string trace;
    HintRecorder a("a", trace), b("b", trace), c("c", trace);
    doc.AddObserver(a);
    // Joining twice still gives one call per hint.
    doc.AddObserver(a);
    doc.AddObserver(b);
    doc.UpdateAllViews(UpdateHint::ConsoleText, {nullptr, "x", 0});
    EXPECT_EQ(trace, "a11x b11x ");

    // a removes b (not called any more) and adds c (called from the next hint on).
    trace.clear();
    a.Then([&] {
        doc.RemoveObserver(b);
        doc.AddObserver(c);
    });
    doc.UpdateAllViews(UpdateHint::RedrawObject);
    doc.UpdateAllViews(UpdateHint::RunStopped);
    EXPECT_EQ(trace, "a13 a10 c10 ");
}

} // namespace
