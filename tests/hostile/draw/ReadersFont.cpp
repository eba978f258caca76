// "font-stream": Font::Serialize loading in both layouts, any face code and names of any length; the
// loaded font is then used as a program would: its text, hash, realization and a measured text. Seeds
// are what the library stores, and the older forms it still reads.
#include "ReadersDrawInternal.h"

#include "draw/FontFace.h"
#include "draw/TextMeasure.h"

#include "services/MemStream.h"

#include <initializer_list>

namespace JovHostile {

using namespace Jov;

namespace {

String Stored(Font f)
{
    StringStream s;
    f.Serialize(s);
    return s.GetText();
}

// The three 16-bit fields that end every layout.
String Fields(Font f)
{
    StringStream s;
    s.SerializeScalar(f.flags);
    s.SerializeScalar(f.height);
    s.SerializeScalar(f.width);
    return s.GetText();
}

String Bytes(std::initializer_list<int> bytes)
{
    String s;
    for (int b : bytes)
        s.AppendChar(b);
    return s;
}

// A name as a String: a one-byte length up to 126, else 0xFF and four bytes.
String Named(const String& name)
{
    StringStream s;
    String n = name;
    s.SerializeString(n);
    return s.GetText();
}

}

void FontSeeds(Vector<String>& seeds)
{
    const Font fonts[] = {
        Font(), DefaultFont(), Font(Null), Font(1, Font::BOLD, 12, 0), Font(2, 0xFC00, -32768, 32767),
        Font(3, Font::ITALIC, 11, -1), Font(4, 0, 14, 0), Font(5, Font::UNDERLINE, 20, 3), Font(6, 0, 300, 0),
        Font(FindFaceIndex("Liberation Serif"), 0, 9, 0), Font(FaceCount() + 3, 0, 10, 0),
    };
    for (const Font& f : fonts)
        seeds.Add(Stored(f));
    const String tail = Fields(Font(0, Font::BOLD, 13, 0));
    seeds.Add(Bytes({ 1 }) + Named("Courier New") + tail);        // version 0: the name only
    seeds.Add(Bytes({ 0 }) + Named("Symbol") + tail);             // a negative version: the same
    seeds.Add(Bytes({ 2, 6 }) + tail);                            // the old code of face 5
    seeds.Add(Bytes({ 2, 0 }) + Named(String('x', 200)) + tail);  // a long name
}

bool RunFontStream(const String& input)
{
    const Font before(3, Font::ITALIC, 9, 2);
    Font f = before;
    StringStream s(input);
    s.SetLoading();
    f.Serialize(s);
    if (s.IsError()) {
        if (f != before)
            HostileFail("a failed load changed the font");
        return false;
    }
    ToTextOf(f);
    f.Hash();
    Font realized = f;
    RealizeFont(realized);
    if (realized.face >= FaceCount())
        HostileFail("a realized font names a face beyond the face table");
    Size size = MeasureText(L"Ab\x010D\x05D0?", f);
    if (size.cy < 0)
        HostileFail("a measured text has a negative height");
    // A face of the table is stored by number or by a name that finds it again.
    if (f.face < FaceCount()) {
        Font again;
        StringStream in(Stored(f));
        in.SetLoading();
        again.Serialize(in);
        if (in.IsError() || again != f)
            HostileFail("a loaded font does not load again as itself after storing");
    }
    return true;
}

extern const char* const fontTokens[] = {
    "\x02", "\x01", "\xFF\xFF\xFF\xFF\x7F", "\x83", "\x7F\xFF", "Arial", "WingDings", "STDFONT", nullptr,
};

}
