// The built plug-in inside a wx application: each sign it makes gets the dialogs, and two copies
// of the file loaded from different folders both load and work side by side.

#include "abi/QelAbi.h"
#include "platform/DynamicLibrary.h"
#include "platform/StringTable.h"
#include "ui/dialogs/DialogControls.h"
#include "ui/dialogs/ModalDriver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A copy of the plug-in file in a folder of its own, loaded as the host loads it.
class PluginCopy {
public:
    explicit PluginCopy(const fs::path& folder)
    {
        fs::create_directories(folder);
        const fs::path file = folder / "Lumbra.qel";
        fs::copy_file(fs::path(LUMBRA_BIN_DIR) / "Lumbra.qel", file,
                      fs::copy_options::overwrite_existing);
        loaded = library.Load(file.string());
    }

    template <typename F>
    F Export(const char* name) const
    {
        return library.Function<F>(name);
    }

    DynamicLibrary library;
    bool loaded = false;
};

TEST(PluginWindowTest, TwoCopiesFromDifferentFoldersEachShowTheirMessagesInBoxes)
{
    const fs::path root = fs::temp_directory_path() / ("lumbra-two-" + std::to_string(getpid()));
    {
        PluginCopy first(root / "a");
        PluginCopy second(root / "b");
        ASSERT_TRUE(first.loaded) << first.library.Error();
        ASSERT_TRUE(second.loaded) << second.library.Error();
        ASSERT_NE(first.Export<QelCreateFn>("QelCreate"), second.Export<QelCreateFn>("QelCreate"))
            << "the second file must be a copy of its own";

        ModalDriver driver;
        for (const PluginCopy* copy : {&first, &second}) {
            void* sign = copy->Export<QelCreateFn>("QelCreate")(nullptr, nullptr);
            ASSERT_NE(sign, nullptr);
            // No Font action registered a font: the warning comes as a box.
            copy->Export<ResourceLoadFn>("ResourceLoad")(sign);
            copy->Export<ResourceUnloadFn>("ResourceUnload")(sign);
            copy->Export<QelDestroyFn>("QelDestroy")(sign);
        }
        const std::string warning(StringTable::Get(307));
        EXPECT_EQ(driver.TakeMessages(), (std::vector<std::string>{warning, warning}));
    }
    fs::remove_all(root);
}

} // namespace

int main(int argc, char** argv)
{
    return RunDialogTests(argc, argv, "sign_ui_window_tests");
}
