/*
 * Checks the block that Store and Load wrap around an object's serialized bytes: its exact layout
 * first, then loads of damaged or mismatched data, and last the same round trip through files.
 * Sample is the usual passenger, and its equality operator tells a loaded object from an untouched
 * one. The failure tests mostly give the target known values before loading, so that a failed load
 * which left part of the stored data behind would show. File tests work in a temporary folder that
 * the fixture makes and removes.
 */
#include "services/Framed.h"

#include "services/FileStream.h"
#include "support/StdString.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

using namespace Jov;

namespace {

struct Sample {
    int    number = 0;
    String text;
    double ratio = 0;

    // One method serves both directions: the stream's mode decides whether the fields are written
    // or filled. The order of the calls is therefore the stored layout, and changing it changes
    // what old blocks mean.
    void Serialize(Stream& s)
    {
        s.SerializePackedInt(number);
        s.SerializeString(text);
        s.SerializeScalar(ratio);
    }
    bool operator==(const Sample& b) const { return number == b.number && text == b.text && ratio == b.ratio; }
};

Sample MakeSample(int number, const char* text, double ratio)
{
    Sample x;
    x.number = number;
    x.text = text;
    x.ratio = ratio;
    return x;
}

std::string Hex(const String& s)
{
    std::string out;
    char b[4];
    for (int i = 0; i < s.GetLength(); i++) {
        // The byte cast stops a negative char from being sign-extended: 0xFE prints as FE and not
        // as FFFFFFFE, which would not fit. Four chars hold a space, two digits and the
        // terminator.
        snprintf(b, sizeof(b), i ? " %02X" : "%02X", byte(s[i]));
        out += b;
    }
    return out;
}

void PutFive(Stream& s)
{
    // The stream takes the integer by reference because it may also load into it, so a literal
    // cannot be passed. The value 5 is stored as the single byte 06.
    int five = 5;
    s.SerializePackedInt(five);
}

String StoredBlock(Callback1<Stream&> serialize, int version)
{
    StringStream s;
    // A failed store is reported with EXPECT, since the ASSERT macros return without a value and
    // cannot stand in a function that returns one.
    EXPECT_TRUE(Store(serialize, s, version));
    return s.GetText();
}

}

TEST(CheckedBlock, BytesWithAndWithoutVersionAndPayload)
{
    struct BlockCase { bool payload; int version; const char* bytes; };
    // The layout is "data", an optional four-byte version, the payload, "end" with a zero byte,
    // and a four-byte size of what precedes it, low byte first. INT_MIN leaves the version out.
    // With version -2 and a one-byte payload the size is 4 + 4 + 1 + 4 = 13, or 0D.
    const BlockCase cases[] = {
        { false, INT_MIN, "64 61 74 61 65 6E 64 00 08 00 00 00" },
        { false, 3,       "64 61 74 61 03 00 00 00 65 6E 64 00 0C 00 00 00" },
        { true,  INT_MIN, "64 61 74 61 06 65 6E 64 00 09 00 00 00" },
        { true,  -2,      "64 61 74 61 FE FF FF FF 06 65 6E 64 00 0D 00 00 00" },
    };
    for (const BlockCase& c : cases) {
        Callback1<Stream&> serialize = c.payload ? MakeCallback(&PutFive) : Callback1<Stream&>();
        EXPECT_EQ(Hex(StoredBlock(serialize, c.version)), c.bytes) << c.version;
    }
}

TEST(CheckedBlock, BlockSizeCountsFromWhereTheBlockStarts)
{
    StringStream s;
    // Four bytes already stand in the stream, yet the size stays 8 (marker 4, end 4) and does not
    // become 12, so a block can be embedded anywhere.
    s.PutText("head");
    CheckedSerialize(Callback1<Stream&>(), s, INT_MIN);
    EXPECT_EQ(Hex(s.GetText()), "68 65 61 64 64 61 74 61 65 6E 64 00 08 00 00 00");
}

TEST(CheckedBlock, LoadingWithAnotherVersionFails)
{
    // The block carries no version, so asking for version 1 must fail. Load reports this by its
    // result, and the stream keeps its loading and throwing modes while holding the error.
    String block = StoredBlock(Callback1<Stream&>(), INT_MIN);
    StringStream s(block);
    EXPECT_FALSE(Load(Callback1<Stream&>(), s, 1));
    EXPECT_EQ(s.GetError(), Stream::ERR_LOAD);
    EXPECT_TRUE(s.IsLoading());
    EXPECT_TRUE(s.IsThrowing());

    Sample x = MakeSample(1, "one", 1.5);
    StringStream v;
    ASSERT_TRUE(Store(x, v, 7));
    Sample y = MakeSample(2, "two", 2.5);
    // Each attempt reads from its own stream, because a failed load leaves the first one in error.
    // The version 8 attempt must not touch y; the version 7 attempt then proves the same bytes
    // were good.
    StringStream wrong(v.GetText());
    EXPECT_FALSE(Load(y, wrong, 8));
    EXPECT_EQ(y, MakeSample(2, "two", 2.5));
    StringStream right(v.GetText());
    EXPECT_TRUE(Load(y, right, 7));
    EXPECT_EQ(y, x);
}

TEST(Framed, ObjectsGoThroughStringsAndBack)
{
    Sample x = MakeSample(-300, "a text of some length", 0.25);
    String data = StoreToString(x);
    Sample y;
    EXPECT_TRUE(LoadFromString(y, data));
    EXPECT_EQ(y, x);
}

TEST(Framed, DamagedAndTruncatedBlocksLeaveTheObjectUnchanged)
{
    // A fixed seed gives the same damage on each run, since the standard defines this generator's
    // sequence.
    const unsigned seed = 190;
    printf("seed %u\n", seed);
    std::mt19937 random(seed);
    Sample stored = MakeSample(123456, "payload text", 3.75);
    std::string block = JovTest::StdString(StoreToString(stored));
    const Sample before = MakeSample(7, "before", -1);
    int failed = 0;
    // Cuts the block at each length from empty to one byte short; the complete block is not among
    // the prefixes.
    for (size_t n = 0; n < block.size(); n++) {
        Sample x = before;
        EXPECT_FALSE(LoadFromString(x, JovTest::JovString(block.substr(0, n)))) << "prefix " << n;
        EXPECT_EQ(x, before) << "prefix " << n;
    }
    for (int i = 0; i < 400; i++) {
        std::string damaged = block;
        // One to three bytes get random values, and about one case in four is then also cut to a
        // random shorter length. A random value may equal the old one, so a case can end up
        // unchanged and load.
        int changes = 1 + int(random() % 3);
        for (int k = 0; k < changes; k++)
            damaged[random() % damaged.size()] = char(random());
        if (random() % 4 == 0)
            damaged.resize(random() % damaged.size());
        Sample x = before;
        if (LoadFromString(x, JovTest::JovString(damaged)))
            continue;   // a change inside the payload can still make a well-formed block
        failed++;
        EXPECT_EQ(x, before) << "case " << i;
    }
    // Cases that load skip the comparison above, so this makes sure that more than half of the 400
    // did exercise the failure path.
    EXPECT_GT(failed, 200);
}

// A changed length changes how many bytes the object reads, which the end marker and the size catch;
// a changed letter keeps every length, and the block has no checksum to catch it.
TEST(Framed, ReadingBackFindsWhatChangesTheBlocksShapeButNoChangedLetter)
{
    Sample stored = MakeSample(7, "Transport", 2.5);
    const std::string block = JovTest::StdString(StoreToString(stored));
    const size_t text = block.find("Transport");
    ASSERT_NE(text, std::string::npos);
    struct DamageCase { const char* what; std::string data; bool loads; const char* text; };
    // The byte just before the text is its length, which the longer and shorter variants move by
    // one. Index 5 of "Transport" is the small p, so the letter variant reads "TransPort".
    std::string letter = block, longer = block, shorter = block;
    letter[text + 5] = 'P';
    longer[text - 1]++;
    shorter[text - 1]--;
    // The foreign case overwrites the four marker bytes and keeps the rest. Bytes after a block
    // are ignored, so appended text still loads.
    const DamageCase cases[] = {
        { "cut short",           block.substr(0, block.size() - 1),  false, nullptr },
        { "foreign",             "PK\3\4" + block.substr(4),         false, nullptr },
        { "a longer length",     longer,                              false, nullptr },
        { "a shorter length",    shorter,                             false, nullptr },
        { "a changed letter",    letter,                              true,  "TransPort" },
        { "bytes after it",      block + "more",                      true,  "Transport" },
    };
    for (const DamageCase& c : cases) {
        Sample x = MakeSample(1, "before", 0);
        bool loaded = LoadFromString(x, JovTest::JovString(c.data));
        EXPECT_EQ(loaded, c.loads) << c.what;
        EXPECT_EQ(x.text, String(c.loads ? c.text : "before")) << c.what;
    }
}

namespace {

// Loads its first field, then a tagged version header that fails without throwing when the tag
// differs, then the second field.
struct Tagged {
    int         first = 0;
    int         second = 0;
    const char* tag = "v";

    void Serialize(Stream& s)
    {
        s.SerializePackedInt(first);
        s.SerializeTaggedVersion(1, 1, 1, tag);
        s.SerializePackedInt(second);
    }
};

}

TEST(Framed, StreamFailingWithoutThrowingRestoresTheHalfLoadedObject)
{
    Tagged x;
    x.first = 10;
    x.second = 20;
    String data = StoreToString(x);
    Tagged y;
    y.first = 1;
    y.second = 2;
    // Without the restore, y.first would hold the stored 10 at this point.
    y.tag = "w";    // the stored tag differs: the header fails with code 0, after first was loaded
    EXPECT_FALSE(LoadFromString(y, data));
    EXPECT_EQ(y.first, 1);
    EXPECT_EQ(y.second, 2);
}

TEST(Framed, StreamAlreadyInErrorLoadsNothing)
{
    Sample x = MakeSample(1, "x", 1);
    StringStream s(StoreToString(x));
    // The block itself is valid, so only the error set beforehand can make this load fail.
    s.SetError(5);
    Sample y = MakeSample(2, "y", 2);
    EXPECT_FALSE(Load(y, s));
    EXPECT_EQ(y, MakeSample(2, "y", 2));
}

namespace {

class FramedFileTest : public testing::Test {
protected:
    std::string folder;

    void SetUp() override
    {
        char temp[MAX_PATH];
        GetTempPathA(MAX_PATH, temp);
        // The process ID in the name keeps test processes running at the same time out of each
        // other's folder.
        folder = std::string(temp) + "JovFramedTest-" + std::to_string(GetCurrentProcessId());
        ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
    }
    void TearDown() override
    {
        // The result is ignored because not each test creates this file. Removing the folder
        // succeeds only when it is empty, so that check also catches a file left behind.
        DeleteFileA(Path("object.bin").c_str());
        EXPECT_TRUE(RemoveDirectoryA(folder.c_str()));
    }
    std::string Path(const char* name) const { return folder + "\\" + name; }
};

}

TEST_F(FramedFileTest, ObjectsGoThroughFilesAndBack)
{
    std::string path = Path("object.bin");
    Sample x = MakeSample(42, "in a file", 9.5);
    ASSERT_TRUE(StoreToFile(SerializeCallback(x), path.c_str(), 2));
    Sample y;
    // Asking for the wrong version must leave the default object as it was; the same file then
    // loads with version 2.
    EXPECT_FALSE(LoadFromFile(SerializeCallback(y), path.c_str(), 3));
    EXPECT_EQ(y, Sample());
    EXPECT_TRUE(LoadFromFile(SerializeCallback(y), path.c_str(), 2));
    EXPECT_EQ(y, x);
    EXPECT_FALSE(LoadFromFile(SerializeCallback(y), Path("missing.bin").c_str(), 2));
    EXPECT_FALSE(StoreToFile(SerializeCallback(x), Path("no\\such\\folder.bin").c_str(), 2));
}

TEST_F(FramedFileTest, StoreToFileReportsAFailedFinalWrite)
{
    // Under Wine the Linux device that refuses every write for want of room opens like a file; the
    // block is small enough to be written only when the file closes.
    const char* full = "Z:\\dev\\full";
    {
        // The probe lives in its own block, so it is closed again before StoreToFile opens the
        // same path.
        FileOut probe(full);
        if (!probe)
            GTEST_SKIP() << "no always-full device here";
    }
    Sample x = MakeSample(1, "lost", 1);
    EXPECT_FALSE(StoreToFile(SerializeCallback(x), full));
}
