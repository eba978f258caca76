// Reading DROPFILES blocks: narrow and wide names, the offset of the list, terminators and the block
// end.
#include "widgetcore/Clip.h"

#include "foundation/Charset8.h"

#include <gtest/gtest.h>

#include <shlobj.h>

#include <cstring>
#include <string>

using namespace Jov;

namespace {

// The raw bytes of the structure as they stand at the start of a block. It is 20 bytes long, so an
// offset of 20 puts the list right behind it.
String Header(DWORD offset, bool wide)
{
    DROPFILES h = {};
    h.pFiles = offset;
    h.fWide = wide;
    return String(reinterpret_cast<const char*>(&h), sizeof(h));
}

String Wide(const char* text)
{
    return WideToRawBytes(WString(text));
}

// Puts all names into one string, so that a single comparison checks their number, order and text.
std::string Joined(const Vector<String>& names)
{
    std::string s;
    for (const String& n : names)
        s += (s.empty() ? "" : "|") + std::string(n.Begin(), size_t(n.GetLength()));
    return s;
}

// Zeros as counted strings, since a literal would end at its first zero. One z1 ends a narrow name
// and one z2 a wide one; a second in a row ends the list.
const String z1(0, 1);
const String z2(0, 2);

}

// The offset counts from the block's start: 24 passes the 20-byte header and "skip". A half
// character at the end is dropped, and offsets at or beyond the end give no names.
TEST(DropFiles, NamesOfBlocksGoodAndBroken)
{
    struct FilesCase { const char* what; String block; const char* names; };
    const FilesCase cases[] = {
        {"narrow list", Header(20, false) + "C:\\a.txt" + z1 + "D:\\b c" + z1 + z1, "C:\\a.txt|D:\\b c"},
        {"wide list, converted to UTF-8",
         Header(20, true) + Wide("C:\\caf\xC3\xA9") + z2 + Wide("x") + z2 + z2, "C:\\caf\xC3\xA9|x"},
        {"the list where the offset says", Header(24, false) + "skip" + "one" + z1 + z1, "one"},
        {"wide names at an odd offset", Header(21, true) + "?" + Wide("odd") + z2 + z2, "odd"},
        {"an empty list", Header(20, true) + z2, ""},
        {"the last name unterminated, narrow", Header(20, false) + "one" + z1 + "last", "one|last"},
        {"the last name unterminated, wide", Header(20, true) + Wide("one") + z2 + Wide("last"),
         "one|last"},
        {"wide names of an odd length", Header(20, true) + Wide("ab") + "c", "ab"},
        {"offset at the block end", Header(26, false) + "abcdef", ""},
        {"offset beyond the block", Header(1000, false) + "abcdef" + z1, ""},
        {"offset near 4 GB", Header(0xFFFFFFF0, true) + Wide("abc") + z2, ""},
        {"shorter than 22 bytes", Header(20, false) + "a", ""},
    };
    for (const FilesCase& c : cases)
        EXPECT_EQ(Joined(ReadDropFiles(c.block)), c.names) << c.what;
}
