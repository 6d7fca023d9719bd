/*
 * Drives an Archive through the table of C-style functions that ArchiveBridge lays over it, both
 * by direct calls and through the QelArchiveStream wrapper. A call goes from the stream to the
 * table and on to the archive. When the archive fails, the bridge holds the failure and later
 * calls give zeros or do nothing, until ThrowIfFailed raises it as an ArchiveError on the host's
 * side. Each test builds the archive first, then the bridge, then the stream, because each one
 * works on the one before.
 */
#include "platform/Archive.h"
#include "platform/ArchiveBridge.h"
#include "platform/ArchiveError.h"
#include "platform/QelArchiveStream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

TEST(ArchiveBridge, PlugInWritesTheArchiveBytes)
{
    Archive archive;
    ArchiveBridge bridge(archive);
    QelArchiveStream stream(bridge.Abi());
    ASSERT_TRUE(stream.IsStoring());
    stream.WriteInt(500);
    stream.WriteWord(20);
    stream.WriteByte(1);
    stream.WriteString(std::string(300, 'd'));
    stream.WriteBytes("RGB", 3);
    std::string name = "Sign";
    stream.Transfer(name);
    EXPECT_FALSE(stream.Failed());
    EXPECT_NO_THROW(bridge.ThrowIfFailed());

    // 500 is 0x01F4, so the int is stored as F4 01 00 00. The 300-character text gets the mark FF
    // and then its length 0x012C as a word. "RGB" went in as raw bytes and has no length, while
    // "Sign" has a one-byte length of 4.
    Bytes expected = {0xF4, 0x01, 0, 0, 20, 0, 1, 0xFF, 0x2C, 0x01};
    expected.insert(expected.end(), 300, 'd');
    expected.insert(expected.end(), {'R', 'G', 'B', 4, 'S', 'i', 'g', 'n'});
    EXPECT_EQ(archive.Bytes(), expected);
}

TEST(ArchiveBridge, PlugInReadsWhatWasWritten)
{
    Archive out;
    out.WriteInt(-5);
    out.WriteWord(0xFFFF);
    // The explicit length 3 keeps the zero byte inside the text, so the reader has to rely on the
    // returned length and not on a terminator.
    out.WriteString(std::string("a\0b", 3));
    out.WriteString("second");
    out.WriteBytes(Bytes{7, 8});

    Archive in(out.Bytes());
    ArchiveBridge bridge(in);
    QelArchive* abi = bridge.Abi();
    ASSERT_EQ(abi->storing, 0);
    EXPECT_EQ(abi->ReadInt(abi), -5);
    EXPECT_EQ(abi->ReadWord(abi), 0xFFFF);
    int32_t length = -1;
    const char* text = abi->ReadString(abi, &length);
    EXPECT_EQ(std::string(text, static_cast<size_t>(length)), std::string("a\0b", 3));
    // The length pointer may be null; the caller then depends on the terminating zero.
    EXPECT_STREQ(abi->ReadString(abi, nullptr), "second");
    uint8_t buffer[2] = {};
    // The result is a success flag, not a count: two bytes are read and 1 comes back.
    EXPECT_EQ(abi->ReadBytes(abi, buffer, 2), 1);
    EXPECT_EQ(buffer[1], 8);
    EXPECT_EQ(abi->Failed(abi), 0);
    EXPECT_EQ(in.Remaining(), 0u);
}

TEST(ArchiveBridge, FirstFailureIsStickyAndRaisedOnce)
{
    // Two bytes: an int does not fit, although a word would.
    const Bytes data = {0x34, 0x12, 's'};
    Archive in(data);
    ArchiveBridge bridge(in);
    QelArchiveStream stream(bridge.Abi());
    EXPECT_EQ(stream.ReadInt(), 0);
    EXPECT_TRUE(stream.Failed());
    // The bytes 34 12 are still unread and would give 0x1234, so the zero comes from the earlier
    // failure and not from a lack of data.
    EXPECT_EQ(stream.ReadWord(), 0);
    EXPECT_EQ(stream.ReadByte(), 0);
    EXPECT_EQ(stream.ReadString(), "");
    // Filled with nines to show that a refused read clears the caller's buffer.
    uint8_t buffer[2] = {9, 9};
    EXPECT_FALSE(stream.ReadBytes(buffer, 2));
    EXPECT_EQ(buffer[0], 0);
    EXPECT_EQ(buffer[1], 0);
    int32_t length = 5;
    EXPECT_STREQ(bridge.Abi()->ReadString(bridge.Abi(), &length), "");
    EXPECT_EQ(length, 0);
    EXPECT_EQ(in.Position(), 0u);

    try {
        bridge.ThrowIfFailed();
        ADD_FAILURE() << "no ArchiveError";
    } catch (const ArchiveError& error) {
        EXPECT_EQ(error.GetCause(), ArchiveError::Cause::EndOfData);
    }
}

TEST(ArchiveBridge, WritesAfterAFailureDoNothing)
{
    Archive out;
    ArchiveBridge bridge(out);
    QelArchive* abi = bridge.Abi();
    abi->WriteByte(abi, 1);
    abi->WriteString(abi, "x", -1); // an invalid length fails the archive
    abi->WriteInt(abi, 2);
    // The null source with a count of 4 must not be dereferenced once the archive has failed.
    abi->WriteBytes(abi, nullptr, 4);
    EXPECT_EQ(abi->Failed(abi), 1);
    EXPECT_EQ(out.Bytes(), Bytes{1});
    EXPECT_THROW(bridge.ThrowIfFailed(), ArchiveError);
}

TEST(ArchiveBridge, InvalidRequestsFailWithoutTouchingMemory)
{
    struct Case {
        const char* what;
        void (*call)(QelArchive*);
    };
    const Case cases[] = {
        {"write on a loading archive", [](QelArchive* a) { a->WriteInt(a, 1); }},
        {"negative byte count", [](QelArchive* a) { (void)a->ReadBytes(a, nullptr, -3); }},
        {"no buffer", [](QelArchive* a) { (void)a->ReadBytes(a, nullptr, 1); }},
        {"string past the end", [](QelArchive* a) { (void)a->ReadString(a, nullptr); }},
    };
    // As a string this claims 200 characters with one present. Two bytes are enough for the "no
    // buffer" row, so that one fails on its null pointer and not on the end of the data.
    const Bytes data = {200, 'a'};
    for (const Case& c : cases) {
        // A failure sticks to its bridge, so each row needs a fresh pair.
        Archive in(data);
        ArchiveBridge bridge(in);
        c.call(bridge.Abi());
        EXPECT_TRUE(bridge.Failed()) << c.what;
        EXPECT_THROW(bridge.ThrowIfFailed(), ArchiveError) << c.what;
    }
}

TEST(QelArchiveStream, NullArchiveActsFailed)
{
    QelArchiveStream stream(nullptr);
    EXPECT_TRUE(stream.Failed());
    EXPECT_FALSE(stream.IsStoring());
    EXPECT_FALSE(stream.IsLoading());
    stream.WriteInt(1);
    EXPECT_EQ(stream.ReadInt(), 0);
    EXPECT_EQ(stream.ReadString(), "");
    int32_t value = 7;
    // Without an archive the stream is neither storing nor loading, yet Transfer still overwrites
    // the 7 with 0, as a failed read does.
    stream.Transfer(value);
    EXPECT_EQ(value, 0);
    char buffer[1] = {'x'};
    EXPECT_FALSE(stream.ReadBytes(buffer, 1));
    EXPECT_EQ(buffer[0], 0);
}

} // namespace
