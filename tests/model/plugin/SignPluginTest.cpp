/*
 * Loads the sign plug-in produced by the build through the host's own loader and compares what it
 * reports about itself.
 */
#include "model/plugin/QelInstance.h"

#include "model/document/Doc.h"
#include "support/FakeServices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

TEST(SignPlugin, LoadsThroughTheHostLikeTheProgramDoes)
{
    const std::string path = std::string(LUMBRA_BIN_DIR) + "/Lumbra.qel";
    // The library is a separate build product, so its absence skips the test instead of failing
    // it.
    if (!std::filesystem::exists(path)) {
        GTEST_SKIP() << "no sign plug-in built at " << path;
    }
    FakeServices fake;
    Doc doc(fake.services);
    QelInstance instance;
    ASSERT_TRUE(instance.Load(&doc, path, ObjectRole::Project));
    EXPECT_EQ(instance.GetName(), "NewQel");
    EXPECT_EQ(instance.GetClass(), "Lumbra");
    const QelSize size = instance.GetSize();
    EXPECT_EQ(size.cx, 500);
    EXPECT_EQ(size.cy, 50);
    // The 13 events the host names plus the sign's 3 give 16.
    EXPECT_EQ(instance.GetEventTotal(), 16);
    EXPECT_EQ(instance.GetChartCount(), 16) << "one chart per event, the sign's three included";
    EXPECT_TRUE(fake.messages.Requests().empty());
}

} // namespace
