// The built plug-in file as the host sees it: loaded with the platform's loader in a process
// without any window system, bound by name, driven through its exports only.

#include "abi/QelAbi.h"
#include "platform/DynamicLibrary.h"
#include "sign/plugin/QelObject.h"
#include "sign/plugin/SignAction.h"

#include <gtest/gtest.h>

#include <elf.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <new>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Both the loader in PluginTest and the ELF reader at the end use this one path, so the behaviour
// tests and the export list test look at the same file.
const std::string kPluginPath = std::string(LUMBRA_BIN_DIR) + "/Lumbra.qel";

// The exports, bound by name as the host binds them.
struct Exports {
    // QelCheck stands outside the two macro lists and is declared by hand. The other 39 fields
    // come from those lists, so a name added to one gets a field here, a binding in SetUp and an
    // entry in the expected export list together.
    QelCheckFn QelCheck = nullptr;
#define LUMBRA_FIELD(name) name##Fn name = nullptr;
    QEL_OBJECT_EXPORTS(LUMBRA_FIELD)
    QEL_ACTION_EXPORTS(LUMBRA_FIELD)
#undef LUMBRA_FIELD
};

// The host side of a call: which context asked for a redraw or wrote output.
struct HostLog {
    // Contexts in the order of the calls, with repeats kept, so a test can check both how often
    // and in which order objects asked.
    std::vector<void*> redraws;
};
// A global, because the callback is a plain function that receives nothing but the host context.
// SetUp empties it so that no test sees the redraws of an earlier one.
HostLog g_log;

void RecordRedraw(void* host)
{
    g_log.redraws.push_back(host);
}

// The braces set every slot to null before the redraw slot is filled, so objects made with this
// table also run against a host that offers nothing else.
HostCallbacks RecordingHost()
{
    HostCallbacks table{};
    table.HostRedraw = RecordRedraw;
    return table;
}

// Loads the library and binds every export afresh for each test. Objects made through Create are
// destroyed in TearDown, which runs before the members go away, so the bound functions are still
// there to destroy them.
class PluginTest : public testing::Test {
protected:
    void SetUp() override
    {
        // A failed ASSERT leaves SetUp and skips the test body, but TearDown still runs. That is
        // harmless because no object has been created yet, so the unbound QelDestroy is not
        // called.
        ASSERT_TRUE(m_library.Load(kPluginPath)) << m_library.Error();
        m_exports.QelCheck = m_library.Function<QelCheckFn>("QelCheck");
        ASSERT_NE(m_exports.QelCheck, nullptr);
// The name serves three times: as the function type with Fn appended, as the field, and as the
// text looked up in the library. The message prints it, since the assertion alone would not tell
// which export is absent.
#define LUMBRA_BIND(name)                                                                          \
    m_exports.name = m_library.Function<name##Fn>(#name);                                          \
    ASSERT_NE(m_exports.name, nullptr) << #name;
        QEL_OBJECT_EXPORTS(LUMBRA_BIND)
        QEL_ACTION_EXPORTS(LUMBRA_BIND)
#undef LUMBRA_BIND
        g_log = HostLog{};
    }

    void TearDown() override
    {
        for (void* object : m_objects)
            m_exports.QelDestroy(object);
    }

    // Only objects created here are destroyed by TearDown, so a test must not destroy them itself.
    // The host argument is just an address that identifies the caller; RecordRedraw stores it and
    // never reads through it. A null result is passed on for the test to assert.
    void* Create(void* host)
    {
        void* object = m_exports.QelCreate(host, &m_table);
        if (object)
            m_objects.push_back(object);
        return object;
    }

    // Declared first and therefore destroyed last, after the function pointers and the callback
    // table below it.
    DynamicLibrary m_library;
    Exports m_exports;
    HostCallbacks m_table = RecordingHost();
    std::vector<void*> m_objects;
};

TEST_F(PluginTest, ReportsAPlugInBeforeAnyObjectExists)
{
    EXPECT_EQ(m_exports.QelCheck(), 1);
}

TEST_F(PluginTest, NewSignIs500By50WithWidthInTheLowHalf)
{
    int host = 0;
    void* sign = Create(&host);
    ASSERT_NE(sign, nullptr);
    QelSize size = m_exports.QelSizeGet(sign);
    uint64_t raw = 0;
    // The copy below is only meaningful if the struct fills exactly 64 bits, so a change of its
    // size stops the build.
    static_assert(sizeof(raw) == sizeof(size));
    std::memcpy(&raw, &size, sizeof(raw));
    // Compares the returned struct as one integer, which pins the field order as well as the
    // values: 50 * 2^32 + 500 = 214748365300. Swapped fields would give 500 in the high half.
    EXPECT_EQ(raw, (uint64_t{50} << 32) | 500u);
    EXPECT_TRUE(g_log.redraws.empty()) << "construction asks for no redraw";
}

TEST_F(PluginTest, DescribesItself)
{
    int host = 0;
    void* sign = Create(&host);
    ASSERT_NE(sign, nullptr);
    EXPECT_STREQ(m_exports.QelClass(sign), "Lumbra");
    EXPECT_STREQ(m_exports.QelDescription(sign), "Lumbra Qel");
}

TEST_F(PluginTest, LeavesHostIdsToTheHost)
{
    int host = 0;
    void* sign = Create(&host);
    ASSERT_NE(sign, nullptr);
    // The object base answers 20 actions and 13 events, so the sign adds five and three of its
    // own. Ids 3 and 12 below lie under those limits, 12 being the last event id before them, and
    // must get null.
    EXPECT_EQ(m_exports.ActionTotal(sign), 25);
    EXPECT_EQ(m_exports.EventTotal(sign), 16);
    EXPECT_EQ(m_exports.ActionName(sign, 3), nullptr);
    EXPECT_EQ(m_exports.ActionDescription(sign, 3), nullptr);
    EXPECT_EQ(m_exports.ActionImage(sign, 3), nullptr);
    EXPECT_EQ(m_exports.ActionCreate(sign, 3, nullptr), nullptr);
    EXPECT_EQ(m_exports.EventName(sign, 12), nullptr);
}

TEST_F(PluginTest, EveryImageIsANewPictureForTheHost)
{
    int host = 0;
    void* sign = Create(&host);
    ASSERT_NE(sign, nullptr);
    QelBitmap* first = m_exports.QelImage(sign);
    QelBitmap* second = m_exports.QelImage(sign);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_NE(first->pixels, second->pixels);
    for (const QelBitmap* bitmap : {first, second}) {
        EXPECT_EQ(bitmap->width, 16);
        EXPECT_EQ(bitmap->height, 16);
        // One block: the pixels follow the header.
        EXPECT_EQ(reinterpret_cast<const unsigned char*>(bitmap->pixels),
                  reinterpret_cast<const unsigned char*>(bitmap) + sizeof(QelBitmap));
    }
    // Two separate blocks must still hold the same picture, all 1024 bytes of it.
    EXPECT_EQ(std::memcmp(first->pixels, second->pixels, 16 * 16 * sizeof(uint32_t)), 0);
    std::set<uint32_t> colours(first->pixels, first->pixels + 16 * 16);
    EXPECT_GT(colours.size(), 2u) << "a picture, not a blank";
    // The caller owns each picture. As header and pixels share one block, a single free releases
    // both, and freeing the pixels separately would be an error.
    std::free(first);
    std::free(second);
}

TEST_F(PluginTest, DestroyingNothingDoesNothing)
{
    m_exports.QelDestroy(nullptr);
    m_exports.ActionDestroy(nullptr);
    // Shows that the library still answers after the two null calls.
    EXPECT_EQ(m_exports.QelCheck(), 1);
}

// The host never passes a NULL object; if it did, the plug-in answers as for an unknown id.
TEST_F(PluginTest, NullObjectGetsNeutralAnswers)
{
    // Text exports answer with an empty string, while pointers come back null and numbers zero. A
    // caller can therefore read the text without a null check.
    EXPECT_STREQ(m_exports.QelClass(nullptr), "");
    EXPECT_EQ(m_exports.ActionTotal(nullptr), 0);
    EXPECT_EQ(m_exports.QelImage(nullptr), nullptr);
    EXPECT_EQ(m_exports.QelSizeGet(nullptr).cx, 0);
    m_exports.QelDraw(nullptr, nullptr);
    EXPECT_STREQ(m_exports.ActionGenerate(nullptr), "");
}

TEST_F(PluginTest, ObjectsAliveTogetherKeepTheirOwnContextAndSize)
{
    int hostA = 0;
    int hostB = 0;
    void* a = Create(&hostA);
    void* b = Create(&hostB);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // Resizing asks for a redraw when the size is stored and again when the new picture is done.
    EXPECT_EQ(m_exports.QelSizeSet(a, 320, 40), 1);
    m_exports.QelWindowSet(b, &hostB);
    // Construction logs nothing, so the list starts with the two entries from resizing the first
    // object, followed by one from giving the second its window.
    EXPECT_EQ(g_log.redraws, (std::vector<void*>{&hostA, &hostA, &hostB}));
    EXPECT_EQ(m_exports.QelSizeGet(a).cx, 320);
    EXPECT_EQ(m_exports.QelSizeGet(a).cy, 40);
    EXPECT_EQ(m_exports.QelSizeGet(b).cx, 500);
    EXPECT_EQ(m_exports.QelSizeGet(b).cy, 50);
}

TEST_F(PluginTest, WorksWithoutAHostTable)
{
    // Created directly, not through Create, because that would pass the recording table. TearDown
    // does not know this object, so the test has to destroy it.
    void* sign = m_exports.QelCreate(nullptr, nullptr);
    ASSERT_NE(sign, nullptr);
    // Setting the size and the window both ask for a redraw, which must quietly do nothing when
    // there is no table to call.
    EXPECT_EQ(m_exports.QelSizeSet(sign, 10, 10), 1);
    m_exports.QelWindowSet(sign, nullptr);
    m_exports.QelDestroy(sign);
}

// ---- No exception crosses into the host. ----

// Objects of this process handed to the plug-in's exports: the exports dispatch through the
// object's own virtual table, so these operations run here and throw inside the plug-in's call.
class ThrowingObject : public QelObject {
public:
    ThrowingObject() : QelObject(nullptr, nullptr) {}
    QelBitmap* Image() override { throw std::runtime_error("image"); }
    const char* ClassName() override { throw std::bad_alloc(); }
    // An int is not derived from std::exception, so a handler for that class alone would let this
    // one through.
    void Draw(QelSurface&) override { throw 1; }
    QelSize SizeGet() const override { throw std::runtime_error("size"); }
    bool Wizard() override { throw std::runtime_error("wizard"); }
    void Play() override { throw std::runtime_error("play"); }
    SignAction* ActionCreate(int32_t, QelInitialValues) override { throw std::bad_alloc(); }
    int32_t EventTotal() override { throw std::runtime_error("events"); }
    const char* ResourceGenerate(bool) override { throw std::runtime_error("resources"); }
};

class ThrowingAction : public SignAction {
public:
    using SignAction::SignAction;
    bool Edit() override { throw std::runtime_error("edit"); }
    const char* Generate() override { throw std::runtime_error("generate"); }
    void Execute() override { throw std::runtime_error("execute"); }
};

TEST_F(PluginTest, AnExceptionEndsInTheExportWithTheNeutralAnswer)
{
    // These objects live on the stack and are never added to m_objects, since QelDestroy must not
    // be called on them.
    ThrowingObject object;
    ThrowingAction action(object);
    // A void pointer loses the type, so the address is first converted to the base class through
    // which the exports call.
    void* o = &static_cast<QelObject&>(object);
    void* a = &static_cast<SignAction&>(action);
    EXPECT_EQ(m_exports.QelImage(o), nullptr);
    EXPECT_STREQ(m_exports.QelClass(o), "");
    EXPECT_EQ(m_exports.QelSizeGet(o).cx, 0);
    EXPECT_EQ(m_exports.QelWizard(o), 0);
    EXPECT_EQ(m_exports.ActionCreate(o, 20, nullptr), nullptr);
    EXPECT_EQ(m_exports.EventTotal(o), 0);
    EXPECT_STREQ(m_exports.ResourceGenerate(o, 1), "");
    // Exports without a result have nothing to compare. For this one, QelDraw and ActionExecute,
    // the check is that control comes back here.
    m_exports.QelPlay(o);
    uint32_t pixel = 0;
    // A valid surface of one pixel, so that an unusable one cannot be the reason why Draw is not
    // reached.
    QelSurface surface{&pixel, 1, 1, 1};
    m_exports.QelDraw(o, &surface);
    EXPECT_EQ(m_exports.ActionEdit(a), 0);
    EXPECT_STREQ(m_exports.ActionGenerate(a), "");
    m_exports.ActionExecute(a);
}

// ---- Drawing: the object's picture lands in the host's surface, clipped to it. ----

struct DrawCase {
    const char* name;
    int32_t width, height, stride; // the host's surface
    // 500 by 50 is the size of a new sign, and the test then skips the resize.
    int32_t objectWidth, objectHeight;
    bool drawn; // false: the surface is unusable and must stay untouched
};

// Fills the buffers before drawing, so a pixel that was skipped can be told from one that was
// written.
constexpr uint32_t kUntouched = 0xABCDEF;

const DrawCase kDrawCases[] = {
    {"LargerSurface", 600, 60, 610, 500, 50, true},
    {"SmallerSurface", 100, 10, 100, 500, 50, true},
    {"ObjectResizedSmall", 40, 30, 48, 7, 3, true},
    {"ObjectSizedToZero", 20, 20, 20, 0, 0, true},
    {"ObjectSizedNegative", 20, 20, 20, -5, 8, true},
    {"StrideShorterThanRow", 20, 4, 10, 500, 50, false},
    {"EmptySurface", 0, 0, 0, 500, 50, false},
};

void PrintTo(const DrawCase& c, std::ostream* out)
{
    *out << c.name;
}

class DrawTest : public PluginTest, public testing::WithParamInterface<DrawCase> {};

TEST_P(DrawTest, CopiesThePictureClippedToTheSurface)
{
    const DrawCase& c = GetParam();
    int host = 0;
    void* sign = Create(&host);
    ASSERT_NE(sign, nullptr);
    // At the default size the picture comes from construction alone; the other cases test the one
    // made by resizing.
    if (c.objectWidth != 500 || c.objectHeight != 50)
        m_exports.QelSizeSet(sign, c.objectWidth, c.objectHeight);
    // A negative size counts as empty: -5 by 8 becomes 0 by 8, and no pixel of the surface may
    // change.
    const int32_t objectWidth = std::max(c.objectWidth, 0);
    const int32_t objectHeight = std::max(c.objectHeight, 0);
    // The picture itself, drawn into a surface of exactly the object's size.
    std::vector<uint32_t> picture(std::max<size_t>(size_t(objectWidth) * objectHeight, 1),
                                  kUntouched);
    // The stride equals the width here, so pixel (x, y) of the reference is at y * objectWidth +
    // x.
    QelSurface exact{picture.data(), objectWidth, objectHeight, objectWidth};
    m_exports.QelDraw(sign, &exact);
    if (objectWidth == 500) {
        EXPECT_EQ(picture[25 * 500 + 250], 0u) << "black background inside the border";
        EXPECT_EQ(picture[0], 0xBEBEBEu) << "the border's light outer line";
    }
    // Exactly the rows the surface claims, so that any write past them is caught by the
    // sanitizer build.
    const size_t rows = c.height > 0 ? static_cast<size_t>(c.height) : 0;
    const size_t count = rows * static_cast<size_t>(std::max(c.stride, 0));
    // At least one element keeps the pointer valid for the empty surface, so that case tests the
    // zero size and not a null pointer.
    std::vector<uint32_t> pixels(std::max<size_t>(count, 1), kUntouched);
    QelSurface surface{pixels.data(), c.width, c.height, c.stride};
    m_exports.QelDraw(sign, &surface);
    for (size_t i = 0; i < count; ++i) {
        const int32_t x = static_cast<int32_t>(i % c.stride);
        const int32_t y = static_cast<int32_t>(i / c.stride);
        // In SmallerSurface, i = 305 gives x = 5 and y = 3 and must equal picture[1505]. In
        // LargerSurface, columns from 500 on, including the padding past 600, must keep the fill
        // value.
        const bool inside = c.drawn && x < std::min(objectWidth, c.width) &&
                            y < std::min(objectHeight, c.height);
        ASSERT_EQ(pixels[i], inside ? picture[size_t(y) * objectWidth + x] : kUntouched)
            << "at " << x << "," << y;
    }
}

TEST_F(PluginTest, DrawWithoutPixelsIsIgnored)
{
    int host = 0;
    void* sign = Create(&host);
    ASSERT_NE(sign, nullptr);
    QelSurface surface{nullptr, 10, 10, 10};
    m_exports.QelDraw(sign, &surface);
    m_exports.QelDraw(sign, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Surfaces, DrawTest, testing::ValuesIn(kDrawCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The file exports the 40 names and nothing else. ----

// A read-only view of an ELF64 file, every access bounds-checked.
class ElfFile {
public:
    explicit ElfFile(const std::string& path)
    {
        // A file that cannot be opened leaves the byte vector empty, and every later read then
        // fails its bounds check.
        std::ifstream file(path, std::ios::binary);
        m_bytes.assign(std::istreambuf_iterator<char>(file), {});
    }

    template <typename T>
    bool Read(uint64_t offset, T& value) const
    {
        if (!Fits(offset, sizeof(T)))
            return false;
        // Copied rather than read through a cast pointer, because the offset need not be aligned
        // for T.
        std::memcpy(&value, m_bytes.data() + offset, sizeof(T));
        return true;
    }

    bool Fits(uint64_t offset, uint64_t size) const
    {
        // Written without adding the two numbers, because the sum could wrap. An offset of 2^64 -
        // 8 with size 24 would add up to 16 and seem to fit.
        return offset <= m_bytes.size() && size <= m_bytes.size() - offset;
    }

    // The zero-terminated text at `offset` inside a table of `size` bytes at `table`.
    std::string Text(uint64_t table, uint64_t size, uint64_t offset) const
    {
        if (offset >= size || !Fits(table, size))
            return {};
        const char* text = m_bytes.data() + table + offset;
        // The search stops at the end of the table, so a last name without a terminator is not
        // read beyond it.
        return std::string(text, strnlen(text, size - offset));
    }

private:
    std::vector<char> m_bytes;
};

std::vector<Elf64_Shdr> SectionsOf(const ElfFile& file)
{
    Elf64_Ehdr header;
    // The read has to come first, as the header holds no values until it succeeds. The entry size
    // is checked because the loop below steps by sizeof(Elf64_Shdr).
    if (!file.Read(0, header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
        header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_shentsize != sizeof(Elf64_Shdr))
        return {};
    std::vector<Elf64_Shdr> sections(header.e_shnum);
    for (size_t i = 0; i < sections.size(); ++i) {
        // One unreadable entry drops the whole list, so an index into the result is always the
        // section's real index.
        if (!file.Read(header.e_shoff + i * sizeof(Elf64_Shdr), sections[i]))
            return {};
    }
    return sections;
}

// The defined, non-local symbols of an ELF64 file's dynamic symbol table; empty when the file is
// not such a file.
std::set<std::string> DefinedDynamicSymbols(const std::string& path)
{
    const ElfFile file(path);
    const std::vector<Elf64_Shdr> sections = SectionsOf(file);
    std::set<std::string> names;
    for (const Elf64_Shdr& table : sections) {
        // For a dynamic symbol table, sh_link is the index of the section that holds its names; it
        // must be in range before it is used below.
        if (table.sh_type != SHT_DYNSYM || table.sh_link >= sections.size())
            continue;
        const Elf64_Shdr& strings = sections[table.sh_link];
        // Entry 0 is the reserved null symbol.
        for (uint64_t at = sizeof(Elf64_Sym); at + sizeof(Elf64_Sym) <= table.sh_size;
             at += sizeof(Elf64_Sym)) {
            Elf64_Sym symbol;
            if (!file.Read(table.sh_offset + at, symbol))
                break;
            // Undefined entries are imports. Weak symbols are kept, so a stray weak definition
            // that becomes visible fails the export test too.
            if (symbol.st_shndx != SHN_UNDEF && ELF64_ST_BIND(symbol.st_info) != STB_LOCAL)
                names.insert(file.Text(strings.sh_offset, strings.sh_size, symbol.st_name));
        }
    }
    return names;
}

TEST(PluginFileTest, ExportsExactlyTheFortyNames)
{
    std::set<std::string> expected{"QelCheck"};
#define LUMBRA_NAME(name) expected.insert(#name);
    QEL_OBJECT_EXPORTS(LUMBRA_NAME)
    QEL_ACTION_EXPORTS(LUMBRA_NAME)
#undef LUMBRA_NAME
    ASSERT_EQ(expected.size(), 40u);
    // Comparing whole sets catches missing and extra names alike. An unreadable file gives an
    // empty set and fails as well.
    EXPECT_EQ(DefinedDynamicSymbols(kPluginPath), expected);
}

} // namespace
