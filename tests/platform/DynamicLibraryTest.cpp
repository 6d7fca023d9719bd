/*
 * Loads a small test module through DynamicLibrary and checks symbol lookup, error texts, release
 * and moves. Since the object's own view of its state could be wrong, IsMapped asks the system
 * loader whether the module is really in the process. The tests share that process, so a module
 * left loaded by one of them would upset the mapping checks of another.
 */
#include "platform/DynamicLibrary.h"

#include <dlfcn.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>

namespace {

using AnswerFn = int (*)();

// True while the module is mapped into the process, without loading it.
bool IsMapped(const char* path)
{
    // With RTLD_NOLOAD, dlopen gives a handle just for a module that is already resident, and null
    // otherwise.
    void* handle = dlopen(path, RTLD_NOW | RTLD_NOLOAD);
    if (handle) {
        // Even this probe adds a reference to the module. Without the dlclose, the module would
        // stay mapped after Unload and the later checks would fail.
        dlclose(handle);
    }
    return handle != nullptr;
}

TEST(DynamicLibrary, LoadsAndFindsOnlyVisibleSymbols)
{
    DynamicLibrary library;
    ASSERT_TRUE(library.Load(LUMBRA_TEST_MODULE)) << library.Error();
    EXPECT_TRUE(library.IsLoaded());
    auto answer = library.Function<AnswerFn>("TestModuleAnswer");
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer(), 42);
    EXPECT_EQ(library.Symbol("TestModuleHidden"), nullptr);
    EXPECT_EQ(library.Symbol("NoSuchSymbol"), nullptr);
    EXPECT_EQ(library.Symbol(nullptr), nullptr);
    // RTLD_LOCAL: the module's exports stay out of the global namespace.
    EXPECT_EQ(dlsym(RTLD_DEFAULT, "TestModuleAnswer"), nullptr);
}

TEST(DynamicLibrary, MissingFileKeepsTheLoaderText)
{
    DynamicLibrary library;
    EXPECT_FALSE(library.Load("/nonexistent/folder/Missing.qel"));
    EXPECT_FALSE(library.IsLoaded());
    EXPECT_THAT(library.Error(), testing::HasSubstr("/nonexistent/folder/Missing.qel"));
    EXPECT_THAT(library.Error(), testing::HasSubstr("No such file"));
    EXPECT_EQ(library.Symbol("TestModuleAnswer"), nullptr);

    // An empty path has to fail like a missing file and leave a text to report.
    EXPECT_FALSE(library.Load(""));
    EXPECT_FALSE(library.Error().empty());
}

TEST(DynamicLibrary, NotALibraryFails)
{
    DynamicLibrary library;
    EXPECT_FALSE(library.Load(LUMBRA_SOURCE_DIR "/tests/platform/TestModule.c"));
    EXPECT_FALSE(library.Error().empty());
}

TEST(DynamicLibrary, UnloadAndDestructionReleaseTheModule)
{
    // If the module were mapped already, the checks after Unload could not show that the library
    // released it.
    ASSERT_FALSE(IsMapped(LUMBRA_TEST_MODULE));
    {
        DynamicLibrary library;
        ASSERT_TRUE(library.Load(LUMBRA_TEST_MODULE));
        EXPECT_TRUE(IsMapped(LUMBRA_TEST_MODULE));
        library.Unload();
        EXPECT_FALSE(library.IsLoaded());
        EXPECT_FALSE(IsMapped(LUMBRA_TEST_MODULE));
        // A second Unload with nothing loaded must do no harm, and the object can load again
        // afterwards. That last load is left open on purpose, so that the end of the block tests
        // the destructor.
        library.Unload();
        ASSERT_TRUE(library.Load(LUMBRA_TEST_MODULE));
    }
    EXPECT_FALSE(IsMapped(LUMBRA_TEST_MODULE));
}

TEST(DynamicLibrary, MovesOwnership)
{
    DynamicLibrary first;
    ASSERT_TRUE(first.Load(LUMBRA_TEST_MODULE));
    DynamicLibrary second(std::move(first));
    EXPECT_FALSE(first.IsLoaded());
    EXPECT_TRUE(second.IsLoaded());
    EXPECT_EQ(second.Path(), LUMBRA_TEST_MODULE);
    EXPECT_NE(second.Symbol("TestModuleAnswer"), nullptr);

    DynamicLibrary third;
    third = std::move(second);
    EXPECT_FALSE(second.IsLoaded());
    ASSERT_TRUE(third.IsLoaded());
    EXPECT_TRUE(IsMapped(LUMBRA_TEST_MODULE));
    // Assigning an empty library over a loaded one must release the module that the target held.
    third = DynamicLibrary();
    EXPECT_FALSE(IsMapped(LUMBRA_TEST_MODULE));
}

} // namespace
