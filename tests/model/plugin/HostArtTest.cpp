/*
 * Checks that each action and event resource found in the catalogue has a picture, distinct from
 * the others and from the blank one, and that the catalogue's bitmap holds the same pixels. The
 * ids come from HostCatalogue and are compared with HostArt's own list, so neither side can gain
 * an entry alone. The test also writes two sheets of the pictures as PNG files.
 */
#include "model/plugin/HostArt.h"

#include "model/plugin/HostCatalogue.h"
#include "platform/PngWriter.h"
#include "platform/Surface.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kSize = HostArt::kSize;

std::vector<uint32_t> PixelsOf(const Surface& surface)
{
    std::vector<uint32_t> pixels;
    // Copying row by row gives top-to-bottom order without padding, the layout the bitmap
    // comparison in the test expects.
    for (int y = 0; y < surface.Height(); ++y) {
        pixels.insert(pixels.end(), surface.Row(y), surface.Row(y) + surface.Width());
    }
    return pixels;
}

// Every catalogue resource of the host: the built-in actions, then the host events.
std::vector<int> CatalogueIds()
{
    std::vector<int> ids;
    // Types without a resource give no value and are skipped, so 20 is only a search limit. It
    // must stay above the highest type in use.
    for (int type = 0; type < 20; ++type) {
        if (const std::optional<int> id = HostCatalogue::ActionResource(type)) {
            ids.push_back(*id);
        }
    }
    for (int event = 0; event < 20; ++event) {
        if (const std::optional<int> id = HostCatalogue::EventResource(event)) {
            ids.push_back(*id);
        }
    }
    return ids;
}

// The pictures side by side, actions above events, at `scale` pixels a pixel.
Surface Sheet(int scale)
{
    constexpr int kGap = 4;
    constexpr uint32_t kBackground = 0xB4B4B4;
    const int cell = kSize * scale + kGap;
    // Room for two rows of up to 13 cells, with a gap at every edge.
    Surface sheet(kGap + 13 * cell, kGap + 2 * cell, kBackground);
    int actions = 0;
    int events = 0;
    for (const int id : HostArt::Ids()) {
        const bool action = id < 1200;
        // Each row has its own counter and only the chosen one advances, so both rows fill from
        // the left without holes.
        const int left = kGap + (action ? actions++ : events++) * cell;
        const int top = kGap + (action ? 0 : cell);
        const Surface picture = HostArt::Picture(id);
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                // Each pixel becomes a square: at scale 6, pixel 1 spans 6 to 12 from the
                // picture's left edge.
                sheet.FillRect(left + x * scale, top + y * scale, left + (x + 1) * scale,
                               top + (y + 1) * scale, picture.GetPixel(x, y));
            }
        }
    }
    return sheet;
}

TEST(HostArt, EveryActionAndEventHasAPictureOfItsOwn)
{
    const std::vector<int> ids = CatalogueIds();
    EXPECT_THAT(HostArt::Ids(), testing::UnorderedElementsAreArray(ids));
    // Picture(0) stands for the blank, so an id that falls back to it counts as a duplicate.
    std::set<std::vector<uint32_t>> seen{PixelsOf(HostArt::Picture(0))};
    for (const int id : ids) {
        SCOPED_TRACE(id);
        const Surface picture = HostArt::Picture(id);
        ASSERT_EQ(picture.Width(), kSize);
        ASSERT_EQ(picture.Height(), kSize);
        const std::vector<uint32_t> pixels = PixelsOf(picture);
        EXPECT_TRUE(seen.insert(pixels).second) << "the same as another picture or the blank";
        EXPECT_GE(std::set<uint32_t>(pixels.begin(), pixels.end()).size(), 3u);
        // The catalogue hands out exactly this picture.
        const QelBitmapPtr bitmap = HostCatalogue::Image(id);
        ASSERT_NE(bitmap, nullptr);
        EXPECT_EQ(std::vector<uint32_t>(bitmap->pixels, bitmap->pixels + kSize * kSize), pixels);
    }
    // A sheet of them for a person to look at, at 1x and enlarged.
    const fs::path folder = fs::path(LUMBRA_BIN_DIR) / ".." / "tests" / "artifacts";
    fs::create_directories(folder);
    EXPECT_TRUE(PngWriter::WriteFile(Sheet(1), (folder / "host-pictures.png").string()));
    EXPECT_TRUE(PngWriter::WriteFile(Sheet(6), (folder / "host-pictures-x6.png").string()));
}

} // namespace
