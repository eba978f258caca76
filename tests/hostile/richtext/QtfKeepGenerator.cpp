#include "QtfKeep.h"

#include "richtext/QtfWriter.h"

#include "draw/PixelBuffer.h"
#include "draw/plugin/png/Png.h"
#include "foundation/Charset8.h"

#include <cstring>

namespace JovHostile {

using namespace Jov;

namespace {

const char* const PNG_STAND_IN = "qtfkeeps_png";

}

String TransparentPngObjectQtf(Size pixels, int cx, int cy)
{
    PixelBuffer b(pixels);
    Image img(b);
    // The PNG file as the packed data of a kind nobody registered, which the writer writes as it is
    // (a "PNG" object would write its image in the packed image form), then named "PNG".
    RichEmbed object;
    object.ReadNamed(PNG_STAND_IN, PNGEncoder().EncodeToString(img), Size(cx, cy));
    object.keepRatio = false;
    RichParagraph p;
    p.AddObject(object, RichCharFormat());
    String qtf;
    WriteQtfParagraph(qtf, p, RichParaFormat(), CHARSET_UTF8, 0, false);
    return "@@PNG" + qtf.Mid(qtf.Find('@') + 2 + int(strlen(PNG_STAND_IN)));
}

namespace {

const char* const plain[] = {
    "]", "[", "`", " ", ":", "::", "a", "&", "\\", "-|", "_", "`]", "``", "`[", "x y",
};
// UTF-8 cut short by what follows, whole characters, and the two-byte forms of control characters.
const char* const utf8[] = {
    "\xE4", "\xC3", "\xE2\x82", "\xC3\xA9", "\xE4\xB8\xAD", "\xE2\x82\xAC", "\xC0\x80", "\xC0\x81", "\xC0\x8A",
    "\xC0\x95", "\xEE\xB8\x95", "\xEE\xBB\xA4",
};
const char* const codes[] = {
    "[* ", "[/ ", "]", "[{_} ", "[{1} ", "[%cs-CZ ", "[%- ", "[%% ", "[%DE-DE ", "@$EE15;", "@$EEE4;",
    "@$1F;", "@$5D;", "[:la\x15" "b`:el: ", "[:\xE4\x17: ", "[:x: ", "[+-1 ", "[:a\x01:na`\x01;N1; ",
    "[^l`\x01^ ", "[Ii\x01; ",
};

}

void QtfKeepGenerator::Piece(String& qtf)
{
    switch (Below(9)) {
    case 0:
        qtf.AppendChar(1 + Below(31));
        break;
    case 1:
        qtf.AppendChar(1);
        break;
    case 2:
        qtf.AppendChar(0x80 + Below(128));
        break;
    case 3:
        qtf << plain[Below(int(sizeof(plain) / sizeof(plain[0])))];
        break;
    case 4:
        qtf << utf8[Below(int(sizeof(utf8) / sizeof(utf8[0])))];
        break;
    case 5:
        qtf << codes[Below(int(sizeof(codes) / sizeof(codes[0])))];
        break;
    case 6:
        qtf << "[{" << CharsetName(byte(1 + Below(CharsetCount() - 1))) << "} ";
        break;
    case 7: {
        static const String pngs[] = {
            TransparentPngObjectQtf(Size(23, 1), 0, 3), TransparentPngObjectQtf(Size(2, 2), 38, 32767),
            TransparentPngObjectQtf(Size(1, 5), 60, 1343),
        };
        qtf << pngs[Below(3)];
        break;
    }
    default: {
        static const char* const objects[] = {
            "@@blob:4&4`a`", "@@PNG:5*5`not a png`", "@@iml:3*3`CtrlImg:arrow`", "@@blob:0*0`b\x15`",
        };
        qtf << objects[Below(4)];
        break;
    }
    }
}

String QtfKeepGenerator::Text()
{
    String qtf;
    int pieces = 1 + Below(24);
    for (int i = 0; i < pieces; i++)
        Piece(qtf);
    return qtf;
}

}
