/*
 * Checks the HTML that a Doc generates in its Page, Preview and Fragment modes, and what copying,
 * saving, creating, previewing and publishing do with it. The tests drive a Doc around the sign
 * plug-in, while settings, message boxes, file dialogs, the clipboard and the browser launcher are
 * fakes whose records are read afterwards. The Page fixture supplies a blank project and skips the
 * test when the plug-in does not load. Preview builds on it with a program folder of its own, and
 * puts back the process-wide state that a preview changes.
 */
#include "ProjectFixture.h"

#include "model/actions/Action.h"
#include "model/actions/ActionChart.h"
#include "model/actions/ActionCondition.h"
#include "model/document/PageGenerator.h"
#include "support/FakeClipboard.h"
#include "support/FakeServices.h"
#include "support/FakeProcessLauncher.h"
#include "support/FileContent.h"
#include "util/Utility.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// GoogleTest makes a new fixture object for each test, so settings and charts changed by one test
// do not reach the next.
class Page : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Without the plug-in there is no project object to work on, so the test is skipped rather
        // than failed.
        if (!blank.Loaded()) {
            GTEST_SKIP() << "no sign plug-in at " << SignPluginPath();
        }
    }

    // Chart 0 plays a Timer; chart 2 holds a Condition whose expression does not compile.
    void AddBrokenChart()
    {
        QelInstance& project = blank.Project();
        // Event 0 gets a good action so that something is written for it before chart 2 fails; the
        // failing-expression test looks for exactly that.
        static_cast<void>(Append(blank.doc, 0, project, 4, project.GetChart(0)->GetAction(0)));
        // The cast relies on action type 2 being an ActionCondition, so the number and the class
        // have to change together.
        auto& condition = static_cast<ActionCondition&>(
            Append(blank.doc, 2, project, 2, project.GetChart(2)->GetAction(0)));
        condition.SetExpression("\"unclosed");
    }

    SignDoc blank;
};

constexpr std::string_view kPromotion =
    "<P>This page created with the help of <A HREF=\"https://vemra.example/\"><IMG "
    "SRC=\"Lumbra.gif\" HEIGHT=31 WIDTH=88></A></P>\r\n";

TEST_F(Page, ABlankProjectGivesThesePages)
{
    struct Case {
        PageMode mode;
        const char* codeBase;
        const char* nonJava;
        int promotion;
        std::string page;
    };
    // The applet line without a CODEBASE: two rows get it because their code base is empty, the
    // Preview row although its code base is "classes".
    const std::string applet = "<APPLET CODE=Lumbra.class WIDTH=500 HEIGHT=50>\r\n";
    const std::string params = "<PARAM NAME=name VALUE=\"NewQel\">\r\n"
                               "<PARAM NAME=Fonts VALUE=\"\">\r\n";
    const std::string nonJava = "<BLOCKQUOTE>\r\n<HR>\r\nNo Java here\r\n<HR>\r\n</BLOCKQUOTE>\r\n";
    // With the setting at 1 the promotion follows the applet in Page and Fragment, but Preview
    // leaves it out. The non-Java message goes inside the applet element, after the parameters. In
    // the second row the quote, ampersand and angle brackets of the code base come out as
    // character entities.
    const Case cases[] = {
        {PageMode::Page, "", "", 1,
         "<HTML>\r\n<BODY>\r\n" + applet + params + "</APPLET>\r\n" + std::string(kPromotion) +
             "</BODY>\r\n</HTML>\r\n"},
        {PageMode::Page, "a\"&<b>", "No Java here", 0,
         "<HTML>\r\n<BODY>\r\n"
         "<APPLET CODE=Lumbra.class CODEBASE=\"a&quot;&amp;&lt;b&gt;\" WIDTH=500 HEIGHT=50>\r\n" +
             params + nonJava + "</APPLET>\r\n</BODY>\r\n</HTML>\r\n"},
        {PageMode::Preview, "classes", "", 1,
         "<HTML>\r\n<TITLE>VemraLumbra Preview</TITLE>\r\n<BODY>\r\n" + applet +
             "<PARAM NAME=name VALUE=\"NewQel\">\r\n<PARAM NAME=Preview VALUE=1>\r\n"
             "<PARAM NAME=Fonts VALUE=\"\">\r\n</APPLET>\r\n</BODY>\r\n</HTML>\r\n"},
        {PageMode::Fragment, "", "No Java here", 1,
         applet + params + nonJava + "</APPLET>\r\n" + std::string(kPromotion)},
        {PageMode::Fragment, "classes", "", 0,
         "<APPLET CODE=Lumbra.class CODEBASE=\"classes\" WIDTH=500 HEIGHT=50>\r\n" + params +
             "</APPLET>\r\n"},
    };
    // One document serves all rows, so each row sets all three values and nothing carries over
    // from the row before.
    for (const Case& c : cases) {
        blank.doc.SetCodeBase(c.codeBase);
        blank.fake.settings.WriteString("Options", "NonJavaMessage", c.nonJava);
        blank.fake.settings.WriteInt("Options", "PromotionButton", c.promotion);
        EXPECT_EQ(blank.doc.GenerateHtml(c.mode), c.page)
            << static_cast<int>(c.mode) << " " << c.codeBase;
    }
    // The wait cursor is shown for each page and gone afterwards.
    EXPECT_EQ(blank.fake.busy.shown, static_cast<int>(std::size(cases)));
    EXPECT_EQ(blank.fake.busy.depth, 0);
}

TEST_F(Page, LinkedObjectsAreListedAndNumbered)
{
    QelInstance* lamp = blank.doc.AddLinkedObject(std::string(LUMBRA_TEST_PLUGIN_DIR) + "/Recorder.qel");
    QelInstance* bell = blank.doc.AddLinkedObject(std::string(LUMBRA_TEST_PLUGIN_DIR) + "/RecorderB.qel");
    // Both pointers are used below, so a missing test plug-in has to end the test here.
    ASSERT_TRUE(lamp && bell);
    lamp->SetName("Lamp");
    // A bar separates the names in the Qels parameter. One inside a name is written as it stands,
    // while quotes become entities.
    bell->SetName("B|\"ell\"");
    blank.Project().SetName("My <sign>");
    const std::string page = blank.doc.GenerateHtml(PageMode::Fragment);
    EXPECT_NE(page.find("<PARAM NAME=name VALUE=\"My &lt;sign&gt;\">\r\n"
                        "<PARAM NAME=Qels VALUE=\"Lamp|B|&quot;ell&quot;\">\r\n"),
              std::string::npos)
        << page;
    // The object added second has id 2, the same number the project file tests find at linked
    // index 1.
    EXPECT_EQ(bell->GetId(), 2);
}

TEST_F(Page, AFailingExpressionGivesNoPageAndNoClipboardText)
{
    AddBrokenChart();
    // GenerateHtml hands back what it had written when the expression failed, so a string that is
    // not empty does not prove a whole page. The engine's error flag is what tells the two apart.
    const std::string page = blank.doc.GenerateHtml(PageMode::Page);
    EXPECT_TRUE(blank.Project().GetEngine().HasError());
    // The closing blank makes the search match the whole event name, not a longer name that begins
    // with it.
    const std::string first = "<PARAM NAME=" + blank.Project().GetEventName(0) + " ";
    EXPECT_NE(page.find(first), std::string::npos) << page;
    EXPECT_EQ(page.find("<PARAM NAME=" + blank.Project().GetEventName(2) + " "), std::string::npos);

    FakeClipboard clipboard;
    // The failing expression may bring up messages of its own, so the loop looks only at requests
    // made from here on, and only for the "copied" one.
    const size_t messagesBefore = blank.fake.messages.Requests().size();
    blank.doc.OnCopyHtml(clipboard);
    EXPECT_FALSE(clipboard.content.has_value());
    for (size_t i = messagesBefore; i < blank.fake.messages.Requests().size(); ++i) {
        EXPECT_NE(blank.fake.messages.Requests()[i].stringId, Doc::kHtmlCopiedMessage);
    }

    // The page file keeps what it held.
    const fs::path file = fs::path(testing::TempDir()) / "kept.html";
    // The temporary stream is closed at the end of this statement, so the old text is on disk
    // before SaveHtml runs.
    std::ofstream(file) << "old page";
    std::string path = file.string();
    EXPECT_FALSE(blank.doc.SaveHtml(path, false, false));
    EXPECT_EQ(ReadFileContent(file), "old page");
}

TEST_F(Page, CopyHtmlPutsTheFragmentOnTheClipboard)
{
    FakeClipboard clipboard;
    blank.doc.OnCopyHtml(clipboard);
    ASSERT_TRUE(clipboard.content.has_value());
    // Generating again gives the same text, so the clipboard can be compared with a second,
    // independent run.
    EXPECT_EQ(*clipboard.content, blank.doc.GenerateHtml(PageMode::Fragment));
    EXPECT_EQ(blank.fake.messages.Requests().back().stringId, Doc::kHtmlCopiedMessage);

    FakeClipboard closed;
    // A clipboard that refuses to open takes the other path: the last message is now the failure,
    // with its own text and no icon.
    closed.opens = false;
    blank.doc.OnCopyHtml(closed);
    EXPECT_EQ(blank.fake.messages.Requests().back().stringId, Doc::kClipboardFailedMessage);
    EXPECT_EQ(blank.fake.messages.Requests().back().icon, MessageIcon::None);
    EXPECT_EQ(blank.fake.messages.Requests().back().text, "Failed to open Clipboard!");
}

TEST_F(Page, CreateHtmlFileWritesThePageAndMarksAChangedPath)
{
    // A folder whose name the system holds in UTF-8; the model keeps its path in its own text.
    const fs::path folder = fs::path(testing::TempDir()) / "Pl\xc3\xa4ne";
    fs::create_directories(folder);
    const fs::path file = folder / "created.html";
    // The fake dialog answers in the model's text, while fs::path needs the native bytes, so one
    // file is known here under two spellings.
    const std::string modelPath = PathFromNative(file.string());
    // An earlier path shows that the dialog starts from the page path the document already has.
    blank.doc.SetPagePath("before.html");
    // One answer is queued for one dialog. The second OnCreateHtmlFile below finds the queue
    // empty, which the fake treats as a cancelled dialog.
    blank.fake.files.QueueAnswer(modelPath);
    blank.doc.OnCreateHtmlFile();
    ASSERT_EQ(blank.fake.files.SaveRequests().size(), 1u);
    EXPECT_EQ(blank.fake.files.SaveRequests()[0].initialPath, "before.html");
    EXPECT_EQ(blank.fake.files.SaveRequests()[0].defaultExtension, "html");
    EXPECT_EQ(blank.doc.GetPagePath(), modelPath);
    EXPECT_TRUE(blank.doc.IsModified());
    // The file holds the Page mode, with the HTML and BODY elements, not the fragment that goes to
    // the clipboard.
    EXPECT_EQ(ReadFileContent(file), blank.doc.GenerateHtml(PageMode::Page));

    // Cancelled: nothing changes.
    blank.doc.SetModified(false);
    blank.doc.OnCreateHtmlFile();
    EXPECT_EQ(blank.doc.GetPagePath(), modelPath);
    EXPECT_FALSE(blank.doc.IsModified());

    // A page that cannot be made leaves no file, but the file chosen is the page path all the same.
    AddBrokenChart();
    const fs::path failed = folder / "failed.html";
    blank.fake.files.QueueAnswer(PathFromNative(failed.string()));
    blank.doc.OnCreateHtmlFile();
    EXPECT_FALSE(fs::exists(failed));
    EXPECT_EQ(blank.doc.GetPagePath(), PathFromNative(failed.string()));
    EXPECT_TRUE(blank.doc.IsModified());
}

// The program directory, the current directory and CLASSPATH as a preview leaves them.
class Preview : public Page {
protected:
    // The program directory has to be set after the folder exists and before a test body runs. A
    // skip in Page::SetUp returns from that function alone, so the lines below still run, and
    // TearDown then undoes them.
    void SetUp() override
    {
        Page::SetUp();
        // The system names the folder in UTF-8 ("program dir ü"), and so does the program.
        folder = fs::path(testing::TempDir()) / "program dir \xc3\xbc";
        fs::create_directories(folder);
        // The closing slash is part of the value: the expected class path and publish list are
        // built from the folder with its slash.
        nativeFolder = folder.string() + "/";
        SetProgramDirectoryForTesting(nativeFolder);
        // A preview leaves the current directory at the program folder, so the old one is kept for
        // TearDown.
        previousCwd = fs::current_path();
    }
    void TearDown() override
    {
        SetProgramDirectoryForTesting("");
        fs::current_path(previousCwd);
        // The tests set CLASSPATH in the real environment of this process, so it is taken out
        // again for whatever runs next.
        unsetenv("CLASSPATH");
    }

    fs::path folder;
    std::string nativeFolder;
    fs::path previousCwd;
    // Records the arguments and class path of a launch instead of starting a process.
    FakeProcessLauncher browser;
};

TEST_F(Preview, StartsTheBrowserWithTheClassPathExtended)
{
    const std::string page = folder.string() + "/~Lumbra.html";
    // With `local` at 1 the browser gets the plain path, with 0 the file URL. A null `classPath`
    // means the variable is unset before the preview, and `inherited` is the class path the
    // browser should be started with.
    struct Case {
        const char* browser;
        int local;
        const char* classPath;
        std::vector<std::string> arguments;
        std::string inherited;
    };
    // Only the program folder's name is written in escaped form: each blank becomes %20 and the
    // two UTF-8 bytes of the umlaut become %C3%BC. The part above it is taken as it is, so the
    // temporary directory must hold nothing that needs escaping.
    const std::string url =
        "file://" + folder.parent_path().string() + "/program%20dir%20%C3%BC/~Lumbra.html";
    // A picked program whose path holds a blank, kept whole.
    const std::string picked = folder.string() + "/web browser";
    // The setting has no quotes around it, yet its row expects one argument, while "firefox
    // --private-window" is split at its blank. The file is created so that the whole setting names
    // something on disk.
    std::ofstream(picked) << "#!/bin/sh\n";
    // Settings hold the model's text.
    const std::string pickedSetting = PathFromNative(picked);
    // Quotes and backslashes group words as in a shell, but $HOME stays as typed because nothing
    // is expanded. An empty setting falls back to xdg-open, which gets the plain path even with
    // `local` at 0. The program folder goes in front of an old class path, as in "folder/:/old",
    // and stands without a colon when there was none.
    const Case cases[] = {
        {"'/opt/web browser'", 0, "/old", {"/opt/web browser", url}, folder.string() + "/:/old"},
        {"firefox", 1, nullptr, {"firefox", page}, folder.string() + "/"},
        {"firefox --private-window", 1, nullptr, {"firefox", "--private-window", page},
         folder.string() + "/"},
        {"\"/opt/my browser\" --profile 'a b' x\\ y $HOME", 0, nullptr,
         {"/opt/my browser", "--profile", "a b", "x y", "$HOME", url}, folder.string() + "/"},
        {pickedSetting.c_str(), 1, nullptr, {picked, page}, folder.string() + "/"},
        {"", 0, "/old", {"xdg-open", page}, folder.string() + "/:/old"},
    };
    for (const Case& c : cases) {
        blank.fake.settings.WriteString("Options", "Browser", c.browser);
        blank.fake.settings.WriteInt("Options", "BrowserLocal", c.local);
        if (c.classPath) {
            setenv("CLASSPATH", c.classPath, 1);
        } else {
            unsetenv("CLASSPATH");
        }
        // Launches add up in the fake, so they are cleared to make entry 0 the one of this row.
        browser.launches.clear();
        blank.doc.OnPreview(browser);
        ASSERT_EQ(browser.launches.size(), 1u) << c.browser;
        EXPECT_EQ(browser.launches[0].arguments, c.arguments) << c.browser;
        EXPECT_EQ(browser.launches[0].classPath, c.inherited) << c.browser;
        // The longer class path is for the browser only; afterwards this process must see its
        // former value, or no variable at all. The word "unset" stands for a null pointer, from
        // which a string cannot be built.
        const char* after = std::getenv("CLASSPATH");
        EXPECT_EQ(after ? std::string(after) : "unset", c.classPath ? c.classPath : "unset");
    }
    EXPECT_EQ(ReadFileContent(page), blank.doc.GenerateHtml(PageMode::Preview));
    // The preview does not return to the former directory, which is why the fixture does.
    EXPECT_EQ(fs::current_path(), folder);
    EXPECT_EQ(blank.fake.hints.editing, 1);
}

TEST_F(Preview, ABrowserThatDoesNotStartIsReported)
{
    browser.succeeds = false;
    setenv("CLASSPATH", "/old", 1);
    blank.doc.OnPreview(browser);
    EXPECT_EQ(blank.fake.messages.Requests().back().stringId, Doc::kBrowserFailedMessage);
    EXPECT_EQ(blank.fake.messages.Requests().back().icon, MessageIcon::Stop);
    // The class path has to be put back on the failing path too.
    EXPECT_STREQ(std::getenv("CLASSPATH"), "/old");

    // A setting with a quote left open is never started.
    browser.succeeds = true;
    blank.fake.settings.WriteString("Options", "Browser", "firefox 'unclosed");
    blank.doc.OnPreview(browser);
    // The fake records a launch even when it fails, so the 1 is the attempt made above and the
    // open quote added none.
    EXPECT_EQ(browser.launches.size(), 1u);
    EXPECT_EQ(blank.fake.messages.Requests().back().stringId, Doc::kBrowserFailedMessage);

    // A failing expression: no browser at all.
    browser.launches.clear();
    AddBrokenChart();
    blank.doc.OnPreview(browser);
    EXPECT_TRUE(browser.launches.empty());
}

TEST_F(Preview, PublishingListsTheClassesThePromotionImageAndTheResources)
{
    const std::string dir = nativeFolder;
    // The old entry shows that the list is replaced, not added to.
    std::vector<std::string> files = {"stale"};
    ASSERT_TRUE(blank.doc.GetPublishFiles(files));
    EXPECT_EQ(files, (std::vector<std::string>{dir + "Qel.class", dir + "Lumbra.class",
                                               dir + std::string(Doc::kPromotionImage)}));
    // With no PromotionButton setting written the image was listed, so the button is on by
    // default. Turning it off drops the image from the list as it does from the page.
    blank.fake.settings.WriteInt("Options", "PromotionButton", 0);
    ASSERT_TRUE(blank.doc.GetPublishFiles(files));
    EXPECT_EQ(files, (std::vector<std::string>{dir + "Qel.class", dir + "Lumbra.class"}));
}

// A program folder whose name Windows-1252 cannot hold ("Документы"), with the plug-in and a
// font beside the program as an install has them.
TEST(ProgramFolderOutsideTheCodePage, FindsThePluginAndTheFonts)
{
    const fs::path folder = fs::path(testing::TempDir()) /
                            "\xd0\x94\xd0\xbe\xd0\xba\xd1\x83\xd0\xbc\xd0\xb5\xd0\xbd\xd1\x82\xd1\x8b";
    fs::create_directories(folder / "Fonts");
    // The temporary directory may still hold copies from an earlier run, and copy_file would fail
    // on them without this option.
    const auto overwrite = fs::copy_options::overwrite_existing;
    fs::copy_file(SignPluginPath(), folder / "Lumbra.qel", overwrite);
    fs::copy_file(fs::path(SignPluginPath()).parent_path() / "Fonts" / "font1.vlf",
                  folder / "Fonts" / "font1.vlf", overwrite);
    // Set without a closing slash here, unlike in the Preview fixture; the paths expected below
    // still have one between folder and file.
    SetProgramDirectoryForTesting(folder.string());
    {
        // The inner block destroys the document before the program directory is reset. The
        // services come first because the Doc is built on them.
        FakeServices fake;
        Doc doc(fake.services);
        ASSERT_TRUE(doc.LoadProjectObject("Lumbra.qel"));
        QelInstance& project = doc.GetProjectObject();
        // A relative path with a backslash, the form in which a project file stores its font.
        const char* font = "Fonts\\font1.vlf";
        const void* values[] = {font};
        ActionChart& chart = *project.GetChart(0);
        Action* action = chart.CreateAction(project, 24, {10, 90}, values);
        ASSERT_NE(action, nullptr);
        ASSERT_EQ(chart.GetAction(0).Connect(*action), 1);

        const std::string native = (folder / "Fonts" / "font1.vlf").string();
        std::vector<std::string> files;
        ASSERT_TRUE(doc.GetPublishFiles(files));
        ASSERT_FALSE(files.empty());
        // The font comes last in the list, under its native path: the backslash is now a slash and
        // the folder name is back in UTF-8.
        EXPECT_EQ(files.back(), native);
        EXPECT_TRUE(fs::exists(files.back()));
        // The page is 8-bit text: what it cannot hold goes as character references.
        const std::string page = doc.GenerateHtml(PageMode::Preview);
        // The first letter is U+0414, decimal 1044, hence the first reference. The folder above is
        // turned into model text in the ordinary way.
        const std::string named = PathFromNative(folder.parent_path().string()) +
                                  "/&#1044;&#1086;&#1082;&#1091;&#1084;&#1077;&#1085;&#1090;&#1099;"
                                  "/Fonts/font1.vlf";
        // The ampersands of the references must not be escaped again, though an ampersand in a
        // code base is.
        EXPECT_NE(page.find("<PARAM NAME=Fonts VALUE=\"" + named + "\">"), std::string::npos)
            << page;
    }
    SetProgramDirectoryForTesting("");
}

TEST(PageGenerator, FileUrlsEncodeWhatAUrlCannotHold)
{
    EXPECT_EQ(PageGenerator::FileUrl("/a b/~x#%.html"), "file:///a%20b/~x%23%25.html");
    // The escapes are of the file name's own (UTF-8) bytes.
    EXPECT_EQ(PageGenerator::FileUrl("/M\xc3\xbcll/x.html"), "file:///M%C3%BCll/x.html");
}

} // namespace
