// Uuid generation, text forms, parsing and the stream form.
#include "Uuid.h"

#include "Random.h"
#include "Stream.h"

#include "foundation/NumberFormat.h"

namespace Jov {

void Uuid::Generate()
{
    w0 = Random32();
    w1 = Random32();
    w2 = Random32();
    w3 = Random32();
}

String Uuid::ToText() const
{
    return PrintfToString("%08X%08X%08X%08X", w0, w1, w2, w3);
}

String Uuid::ToDashedText() const
{
    // The middle words are split in halves: w1 fills the second and third groups, w2 the fourth
    // and the first 4 digits of the last, which w3 completes. Without its dashes the text equals
    // ToText.
    return PrintfToString("%08X-%04X-%04X-%04X-%04X%08X", w0, w1 >> 16, w1 & 0xFFFF, w2 >> 16,
                          w2 & 0xFFFF, w3);
}

String FormatUuidHex(const Uuid& u)
{
    return u.ToText();
}

String FormatUuidDashed(const Uuid& u)
{
    return u.ToDashedText();
}

String UuidDumpText(const Uuid& u)
{
    return "UUID: " + u.ToText();
}

namespace {

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

}

// Skipping other characters lets both text forms parse, but letters A to F in surrounding words
// count as digits: the D of "UUID: " would be taken as the first one.
Uuid ParseUuid(const char* text)
{
    dword words[4] = {};
    int digits = 0;
    // Stopping at 32 digits keeps digits / 8 within the four words.
    for (const char* s = text; s && *s && digits < 32; s++) {
        int v = HexDigitValue(*s);
        if (v < 0)
            continue;
        // The earliest digit ends up highest, as %08X prints it: "1A" gives 0x1, then 0x1A.
        words[digits / 8] = words[digits / 8] << 4 | dword(v);
        digits++;
    }
    if (digits < 32)
        return Uuid();
    return Uuid(words[0], words[1], words[2], words[3]);
}

// Loaded into a copy, so that a short read leaves the whole identifier as it was.
void Uuid::Serialize(Stream& s)
{
    dword version = 1;
    s.SerializeCompact(version);
    Uuid u = *this;
    s.SerializeScalar(u.w0);
    s.SerializeScalar(u.w1);
    s.SerializeScalar(u.w2);
    s.SerializeScalar(u.w3);
    // When storing, this assigns back the same words.
    if (s.IsOK())
        *this = u;
}

}
