/*
 * Pins down the byte format of Archive and its behaviour on bad input. Most tests write to a
 * storing archive, compare the bytes, then load them into a second archive and expect nothing to
 * remain; the failure tests start from handmade bytes. A failed read throws ArchiveError and
 * leaves the position at the start of the item, so the same archive can go on with a smaller read.
 */
#include "platform/Archive.h"
#include "platform/ArchiveError.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// A text of `length` characters that differ from their neighbours, so a shifted copy shows.
std::string Pattern(size_t length)
{
    std::string text(length, '\0');
    for (size_t i = 0; i < length; ++i) {
        // The letters repeat every 23 characters, so a copy shifted by a power of two, such as a
        // buffer size, still differs.
        text[i] = static_cast<char>('a' + i % 23);
    }
    return text;
}

// Takes the head by value, so the tables can pass a prefix in braces and get it back extended.
Bytes Concat(Bytes head, const Bytes& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// Gives the code units low byte first, without mark or length. A character outside the basic plane
// is two units and so takes four bytes.
Bytes Utf16(std::u16string_view text)
{
    Bytes bytes;
    for (char16_t unit : text) {
        bytes.push_back(static_cast<uint8_t>(unit));
        bytes.push_back(static_cast<uint8_t>(unit >> 8));
    }
    return bytes;
}

// Returns the cause of the failed read and stores where the archive stood afterwards. If nothing
// is thrown, the test is marked as failed and positionAfter keeps the caller's value.
ArchiveError::Cause ReadStringFailure(const Bytes& data, size_t& positionAfter)
{
    Archive archive(data);
    try {
        (void)archive.ReadString();
    } catch (const ArchiveError& error) {
        positionAfter = archive.Position();
        return error.GetCause();
    }
    ADD_FAILURE() << "no ArchiveError";
    return ArchiveError::Cause::Generic;
}

TEST(Archive, StringLengthPrefixes)
{
    struct Case {
        size_t length;
        Bytes prefix;
    };
    // The rows sit on both sides of each change of prefix. One byte serves up to 254, because FF
    // announces a word. The word serves up to 65533: FFFF announces a 32-bit length, and FFFE
    // would give the bytes FF FE FF, which mark 16-bit text. So 65534 already takes seven bytes,
    // and 70000, or 0x00011170, ends in 70 11 01 00.
    const Case cases[] = {
        {0, {0x00}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {300, {0xFF, 0x2C, 0x01}},
        {65533, {0xFF, 0xFD, 0xFF}},
        {65534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {70000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        const std::string text = Pattern(c.length);
        Archive out;
        out.WriteString(text);
        const Bytes& bytes = out.Bytes();
        // The exact size also shows that no terminator is stored.
        ASSERT_EQ(bytes.size(), c.prefix.size() + c.length);
        EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + c.prefix.size()), c.prefix);

        Archive in(bytes);
        EXPECT_EQ(in.ReadString(), text);
        EXPECT_EQ(in.Remaining(), 0u);
    }
}

TEST(Archive, NumbersAreLittleEndian)
{
    Archive out;
    out.WriteInt(0x12345678);
    out.WriteInt(-2);
    out.WriteWord(0xBEEF);
    out.WriteByte(0x7F);
    const uint8_t raw[] = {1, 2};
    out.WriteBytes(raw);
    // -2 is stored in two's complement as FE FF FF FF. The last two bytes come from WriteBytes,
    // which adds no length.
    const Bytes expected = {0x78, 0x56, 0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF, 0xEF, 0xBE, 0x7F, 1, 2};
    EXPECT_EQ(out.Bytes(), expected);

    Archive in(expected);
    EXPECT_EQ(in.ReadInt(), 0x12345678);
    EXPECT_EQ(in.ReadInt(), -2);
    EXPECT_EQ(in.ReadWord(), 0xBEEF);
    EXPECT_EQ(in.ReadByte(), 0x7F);
    uint8_t back[2] = {};
    in.ReadBytes(back);
    EXPECT_EQ(back[0], 1);
    EXPECT_EQ(back[1], 2);
    EXPECT_EQ(in.Remaining(), 0u);
}

// One record written and read by the same function, as every Serialize does.
struct Record {
    int32_t number = 0;
    uint16_t type = 0;
    uint8_t flag = 0;
    std::string name;

    // Transfer writes the field to a storing archive and overwrites it from a loading one, so the
    // order of these calls is the stored format. Moving a line makes existing data unreadable.
    void Serialize(Archive& archive)
    {
        archive.Transfer(number);
        archive.Transfer(type);
        archive.Transfer(flag);
        archive.Transfer(name);
    }
};

TEST(Archive, TransferWritesAndReadsInTheSameOrder)
{
    Record original{-70000, 20, 1, "NewQel"};
    Archive out;
    original.Serialize(out);
    // -70000 is 0xFFFEEE90, hence 90 EE FE FF; the 6 before the letters is the length of the name.
    EXPECT_EQ(out.Bytes(), (Bytes{0x90, 0xEE, 0xFE, 0xFF, 20, 0, 1, 6, 'N', 'e', 'w', 'Q', 'e', 'l'}));

    Record copy;
    Archive in(out.Bytes());
    copy.Serialize(in);
    EXPECT_EQ(copy.number, original.number);
    EXPECT_EQ(copy.type, original.type);
    EXPECT_EQ(copy.flag, original.flag);
    EXPECT_EQ(copy.name, original.name);
}

TEST(Archive, ReadsSixteenBitStringsAsWindows1252)
{
    struct Case {
        const char* what;
        Bytes data;
        std::string expected;
    };
    // Each text starts with the mark FF FE FF, followed by a length in the usual prefix form. That
    // length counts 16-bit units, not characters: the surrogate pair and the z are 3 units but
    // become the two characters "?z". A unit without a place in the code page becomes one question
    // mark.
    const Case cases[] = {
        {"plain and Latin-1", Concat({0xFF, 0xFE, 0xFF, 3}, Utf16(u"A\u00E9\u00FF")), "A\xE9\xFF"},
        {"code page 0x80..0x9F", Concat({0xFF, 0xFE, 0xFF, 3}, Utf16(u"\u20AC\u2122\u0178")),
         "\x80\x99\x9F"},
        {"outside the code page", Concat({0xFF, 0xFE, 0xFF, 3}, Utf16(u"\u0100\u0085x")), "??x"},
        {"surrogate pair is one character", Concat({0xFF, 0xFE, 0xFF, 3}, Utf16(u"\U0001F600z")),
         "?z"},
        {"lone surrogate", Concat({0xFF, 0xFE, 0xFF, 2}, Utf16(u"\xD800z")), "?z"},
        {"empty", {0xFF, 0xFE, 0xFF, 0}, ""},
        {"word length", Concat({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x00}, Utf16(std::u16string(255, u'w'))),
         std::string(255, 'w')},
        {"32-bit length", Concat({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 2, 0, 0, 0}, Utf16(u"ok")), "ok"},
    };
    for (const Case& c : cases) {
        Archive in(c.data);
        EXPECT_EQ(in.ReadString(), c.expected) << c.what;
        EXPECT_EQ(in.Remaining(), 0u) << c.what;
    }
}

TEST(Archive, BadInputFailsCleanly)
{
    using Cause = ArchiveError::Cause;
    struct Case {
        const char* what;
        Bytes data;
        Cause cause;
    };
    // An incomplete prefix is EndOfData, while a complete prefix that promises more than the
    // archive holds is BadLength. For 16-bit text the length is doubled first: 2 units need four
    // bytes and three are there. The huge lengths must be refused before memory is reserved for
    // them or the doubling overflows.
    const Case cases[] = {
        {"nothing", {}, Cause::EndOfData},
        {"text cut short", {5, 'a', 'b'}, Cause::BadLength},
        {"word prefix cut short", {0xFF, 0x2C}, Cause::EndOfData},
        {"32-bit prefix cut short", {0xFF, 0xFF, 0xFF, 1, 0}, Cause::EndOfData},
        {"absurd 32-bit length", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 'a'}, Cause::BadLength},
        {"word length past the end", Concat({0xFF, 0x2C, 0x01}, Bytes(299, 'x')), Cause::BadLength},
        {"16-bit text counts two bytes each", {0xFF, 0xFE, 0xFF, 2, 'a', 0, 'b'}, Cause::BadLength},
        {"absurd 16-bit length", {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F},
         Cause::BadLength},
        {"repeated 16-bit mark", {0xFF, 0xFE, 0xFF, 0xFF, 0xFE, 0xFF, 0}, Cause::BadLength},
    };
    for (const Case& c : cases) {
        // Starts at 99 so that the 0 expected below has to come from the archive, which goes back
        // to the start of the prefix.
        size_t position = 99;
        EXPECT_EQ(ReadStringFailure(c.data, position), c.cause) << c.what;
        EXPECT_EQ(position, 0u) << c.what;
    }
}

TEST(Archive, ReadingIntoAStringReplacesItWhollyOrNotAtAll)
{
    const Bytes data = {3, 'a', 'b', 'c', 0, 4, 'x'};
    Archive in(data);
    std::string text = "a longer text than any of the archive's, kept off the short buffer";
    in.Transfer(text);
    EXPECT_EQ(text, "abc");
    in.Transfer(text);
    EXPECT_EQ(text, "");
    EXPECT_THROW(in.Transfer(text), ArchiveError);
    EXPECT_EQ(text, "");
    // "abc" takes four bytes and the empty text one. The failed third read stays at its length
    // byte, at offset 5.
    EXPECT_EQ(in.Position(), 5u);
}

TEST(Archive, TruncatedNumbersFailWithEndOfData)
{
    const Bytes three = {1, 2, 3};
    Archive in(three);
    EXPECT_THROW((void)in.ReadInt(), ArchiveError);
    EXPECT_EQ(in.Position(), 0u);
    // The failed int consumed nothing, so its first two bytes, 01 02, can still be read as a word.
    // Unlike the bridge, an archive stays usable after a failure.
    EXPECT_EQ(in.ReadWord(), 0x0201);
    EXPECT_THROW((void)in.ReadWord(), ArchiveError);
    uint8_t buffer[2] = {9, 9};
    EXPECT_THROW(in.ReadBytes(buffer), ArchiveError);
    // The archive leaves the buffer as it was when a read fails; clearing it is done above this
    // level.
    EXPECT_EQ(buffer[0], 9);
    EXPECT_EQ(in.ReadByte(), 3);
    try {
        (void)in.ReadByte();
        ADD_FAILURE() << "read past the end";
    } catch (const ArchiveError& error) {
        EXPECT_EQ(error.GetCause(), ArchiveError::Cause::EndOfData);
        EXPECT_STREQ(error.what(), "end of data");
    }
}

TEST(Archive, IntsInARowStopAtTheOneCutShort)
{
    const Bytes data = {1, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 9, 9};
    Archive in(data);
    EXPECT_THROW((void)in.ReadInts<3>(), ArchiveError);
    // The two complete ints remain consumed, eight bytes in all, and the position stops before the
    // third, which has just two bytes.
    EXPECT_EQ(in.Position(), 8u);
    Archive again(data);
    EXPECT_EQ(again.ReadInts<2>(), (std::array<int32_t, 2>{1, -2}));
    EXPECT_EQ(again.Remaining(), 2u);
    Archive out;
    EXPECT_THROW((void)out.ReadInts<1>(), ArchiveError);
}

TEST(Archive, WrongDirectionIsAnError)
{
    Archive out;
    EXPECT_TRUE(out.IsStoring());
    EXPECT_THROW((void)out.ReadInt(), ArchiveError);
    EXPECT_THROW((void)out.ReadString(), ArchiveError);

    const Bytes data = {0};
    Archive in(data);
    EXPECT_TRUE(in.IsLoading());
    EXPECT_THROW(in.WriteInt(1), ArchiveError);
    EXPECT_THROW(in.WriteString("x"), ArchiveError);
    // The refused writes changed nothing: the single zero byte is still read as an empty text.
    EXPECT_EQ(in.ReadString(), "");
}

} // namespace
