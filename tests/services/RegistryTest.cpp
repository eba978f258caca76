/*
 * Round-trips integers and texts through the registry functions, using real keys under
 * HKEY_CURRENT_USER. The fixture gives each test a key name and cleans up with
 * DeleteRegistryKeyTree, itself one of the functions tested. SetRaw and RawInfo go straight to the
 * Windows calls, so odd values can be planted and stored types and sizes checked independently.
 * RegistryStringLength is tested by itself, on plain buffers.
 */
#include "services/Registry.h"

#include "services/Null.h"
#include "services/RegistryInternal.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace Jov;

namespace {

// Every test works under a key of its own below HKCU\Software, removed afterwards.
class RegistryTest : public testing::Test {
protected:
    // Relative to HKEY_CURRENT_USER and without a leading backslash. SetUp only makes the name;
    // the key comes into being with a test's first write.
    String key;

    void SetUp() override
    {
        static int serial;
        char name[64];
        // The process id keeps runs at the same time apart and the counter keeps tests within one
        // run apart: process 1234 starts with "Software\JovTest-1234-1".
        snprintf(name, sizeof(name), "Software\\JovTest-%lu-%d", GetCurrentProcessId(), ++serial);
        key = name;
    }

    void TearDown() override
    {
        // A test may never have created its key, so the deletion has to accept a missing one.
        DeleteRegistryKeyTree(key, HKEY_CURRENT_USER);
        EXPECT_FALSE(KeyExists(key));
    }

    // Any failure to open counts as absent, not only a missing key.
    static bool KeyExists(const String& subkey)
    {
        HKEY k;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, subkey, 0, KEY_READ, &k) != ERROR_SUCCESS)
            return false;
        RegCloseKey(k);
        return true;
    }

    // Stores raw bytes with the given type, bypassing the functions under test.
    void SetRaw(const char* value, DWORD type, const void* data, DWORD size)
    {
        HKEY k;
        // Creates the key or opens an existing one, so a test may call this first or repeatedly. A
        // failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, key, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &k, nullptr), ERROR_SUCCESS);
        EXPECT_EQ(RegSetValueExA(k, value, 0, type, static_cast<const BYTE*>(data), size), ERROR_SUCCESS);
        RegCloseKey(k);
    }

    // The stored type and size of a value; false when it is missing.
    bool RawInfo(const char* value, DWORD& type, DWORD& size)
    {
        HKEY k;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, key, 0, KEY_READ, &k) != ERROR_SUCCESS)
            return false;
        size = 0;
        // With a null data pointer the query reports type and size without copying the value.
        bool found = RegQueryValueExA(k, value, nullptr, &type, nullptr, &size) == ERROR_SUCCESS;
        RegCloseKey(k);
        return found;
    }
};

TEST_F(RegistryTest, IntegersRoundTripAndMissingOnesAreNull)
{
    // -1 has all 32 bits set, so it shows that the sign survives storage as an unsigned DWORD.
    for (int x : { 0, 1, -1, 123456789, INT_MAX, INT_MIN + 1 }) {
        EXPECT_TRUE(WriteRegistryInt(x, "number", key, HKEY_CURRENT_USER));
        EXPECT_EQ(ReadRegistryInt("number", key, HKEY_CURRENT_USER), x);
    }
    DWORD type, size;
    ASSERT_TRUE(RawInfo("number", type, size));
    EXPECT_EQ(type, DWORD(REG_DWORD));
    EXPECT_EQ(size, 4u);
    EXPECT_TRUE(IsNull(ReadRegistryInt("missing", key, HKEY_CURRENT_USER)));
    // A missing key must give the same answer as a missing value in an existing key.
    EXPECT_TRUE(IsNull(ReadRegistryInt("number", key + "\\nowhere", HKEY_CURRENT_USER)));
}

TEST_F(RegistryTest, ShortValuesReadAsZeroExtendedIntegers)
{
    const byte two[] = { 0x01, 0x02 };
    SetRaw("two", REG_BINARY, two, sizeof(two));
    // The bytes 01 02 are taken low byte first and the two absent high bytes count as zero:
    // 0x00000201, or 513. Five bytes do not fit an int, so the next case must read as null instead
    // of being cut short.
    EXPECT_EQ(ReadRegistryInt("two", key, HKEY_CURRENT_USER), 0x0201);
    const byte five[] = { 1, 2, 3, 4, 5 };
    SetRaw("five", REG_BINARY, five, sizeof(five));
    EXPECT_TRUE(IsNull(ReadRegistryInt("five", key, HKEY_CURRENT_USER)));
    String raw = ReadRegistryString("five", key, HKEY_CURRENT_USER);
    // Read as a string, a binary value keeps all its bytes; the explicit length 5 makes the
    // comparison cover exactly those.
    EXPECT_EQ(raw, String(reinterpret_cast<const char*>(five), 5));
}

TEST_F(RegistryTest, TextsRoundTripWithTheirTerminatorStored)
{
    struct TextCase { const char* text; bool expand; };
    const TextCase cases[] = {
        { "abc", false },
        { "", false },
        { "%SystemRoot%\\x", true },    // stored as written, not expanded
        { "with spaces and \xE9", false },
    };
    for (const TextCase& c : cases) {
        bool ok = c.expand ? WriteRegistryExpandString(c.text, "text", key, HKEY_CURRENT_USER)
                           : WriteRegistryString(c.text, "text", key, HKEY_CURRENT_USER);
        EXPECT_TRUE(ok) << c.text;
        DWORD type, size;
        ASSERT_TRUE(RawInfo("text", type, size)) << c.text;
        EXPECT_EQ(type, DWORD(c.expand ? REG_EXPAND_SZ : REG_SZ)) << c.text;
        // The stored size includes the terminator: 4 bytes for "abc" and 1 for the empty text.
        EXPECT_EQ(size, DWORD(strlen(c.text) + 1)) << c.text;
        String back = ReadRegistryString("text", key, HKEY_CURRENT_USER);
        EXPECT_EQ(back, c.text);
        // Void is the answer for a missing value or key, so a stored empty text must come back
        // empty but not void.
        EXPECT_FALSE(back.IsVoid()) << c.text;
    }
    EXPECT_TRUE(ReadRegistryString("missing", key, HKEY_CURRENT_USER).IsVoid());
    EXPECT_TRUE(ReadRegistryString("text", key + "\\nowhere", HKEY_CURRENT_USER).IsVoid());
}

TEST(RegistryStringLength, OnlyATextValuesTerminatingZeroIsDropped)
{
    // Here size is the number of bytes handed over and length the expected result. The literals
    // have a further zero beyond size, so a function that searched for a zero instead of obeying
    // size could still pass some rows; "ab\0\0" is the one that catches it, with 3 rather than 2.
    struct LengthCase { const char* data; int size; DWORD type; int length; };
    const LengthCase cases[] = {
        { "abc\0",  4, REG_SZ,        3 },
        { "abc\0",  4, REG_EXPAND_SZ, 3 },
        { "abc",    3, REG_SZ,        3 },   // stored without a terminator: the c stays
        { "ab\0\0", 4, REG_SZ,        3 },   // one zero goes, not every zero
        { "abc\0",  4, REG_BINARY,    4 },
        { "",       0, REG_SZ,        0 },
    };
    for (const LengthCase& c : cases)
        EXPECT_EQ(RegistryStringLength(c.data, c.size, c.type), c.length) << c.size << " " << c.type;
}

// A text value stored without a terminator keeps its last character.
TEST_F(RegistryTest, OnlyATerminatingZeroIsDropped)
{
    // Stored through the wide call, which keeps the bytes exactly as given.
    HKEY k;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, key, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &k, nullptr), ERROR_SUCCESS);
    // The size is in bytes: three wide characters of two bytes each, without a terminator. Seen
    // through the narrow query that is 3 bytes, or 4 if the system added a zero, in which case
    // there is nothing left to test.
    EXPECT_EQ(RegSetValueExW(k, L"bare", 0, REG_SZ, reinterpret_cast<const BYTE*>(L"abc"), 6), ERROR_SUCCESS);
    RegCloseKey(k);
    DWORD type, size;
    ASSERT_TRUE(RawInfo("bare", type, size));
    if (size != 3)
        GTEST_SKIP() << "the system added a terminator itself (size " << size << ")";
    EXPECT_EQ(ReadRegistryString("bare", key, HKEY_CURRENT_USER), "abc");
}

TEST_F(RegistryTest, DeleteTreeRemovesNestedKeysAndIgnoresMissingOnes)
{
    // Covers a chain three keys deep, a second branch below a, and the sibling e, which must
    // outlive the deletion of a.
    const char* paths[] = { "\\a", "\\a\\b", "\\a\\b\\c", "\\a\\d", "\\e" };
    for (const char* p : paths)
        EXPECT_TRUE(WriteRegistryString(p, "name", key + p, HKEY_CURRENT_USER)) << p;
    ASSERT_TRUE(KeyExists(key + "\\a\\b\\c"));
    DeleteRegistryKeyTree(key + "\\a", HKEY_CURRENT_USER);
    EXPECT_FALSE(KeyExists(key + "\\a"));
    EXPECT_TRUE(KeyExists(key + "\\e"));
    DeleteRegistryKeyTree(key + "\\never-there", HKEY_CURRENT_USER);
    EXPECT_TRUE(KeyExists(key + "\\e"));
}

// The test key itself stands as the root, so a fault could only empty that key.
TEST_F(RegistryTest, DeleteTreeOfAnEmptySubkeyLeavesTheRootAlone)
{
    ASSERT_TRUE(WriteRegistryInt(1, "n", key + "\\child\\grandchild", HKEY_CURRENT_USER));
    HKEY root;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, key, 0, KEY_ALL_ACCESS, &root), ERROR_SUCCESS);
    // Windows opens the root itself for an empty subkey name, so a deletion that went ahead would
    // take child and grandchild with it.
    DeleteRegistryKeyTree("", root);
    RegCloseKey(root);
    EXPECT_TRUE(KeyExists(key + "\\child\\grandchild"));
}

TEST_F(RegistryTest, AnInvalidRootFailsEveryOperation)
{
    // A made-up handle value that was never opened. Writes must report false and reads null or
    // void; the deletion has no result, so it only has to return.
    HKEY bad = reinterpret_cast<HKEY>(uintptr_t(0x12345));
    EXPECT_FALSE(WriteRegistryInt(1, "x", "no\\such", bad));
    EXPECT_FALSE(WriteRegistryString("x", "x", "no\\such", bad));
    EXPECT_TRUE(IsNull(ReadRegistryInt("x", "no\\such", bad)));
    EXPECT_TRUE(ReadRegistryString("x", "no\\such", bad).IsVoid());
    DeleteRegistryKeyTree("no\\such", bad);
}

}
