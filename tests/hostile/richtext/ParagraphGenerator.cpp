#include "ParagraphGenerator.h"

#include <climits>

namespace JovHostile {

using namespace Jov;

namespace {

class GeneratedKind : public RichObjectType {
public:
    String GetTypeName(const Value&) override { return "generated"; }
};

const wchar characters[] = {
    'a', 'b', 'Z', ' ', '0', '\t', 0xE9, 0x20AC, 0x4E2D, 0x05D0, 0xFFFD, 127, 160,
    0, 1, 8, 10, 13, 0x1F, 0xEE00, 0xEE01, 0xEE0A, 0xEE1F, 0xEEFF, 0xEE80,
};

// Header values around the two-byte limits.
const int lengths[] = { 0, 1, -1, 150, -150, 32767, -32767, 32768, -32768, 65535, 70000, INT_MAX, INT_MIN };

}

unsigned ParagraphGenerator::Next()
{
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

RichCharFormat ParagraphGenerator::CharFormat()
{
    // A palette of a few formats, each drawn from the seed of its own index.
    ParagraphGenerator palette(unsigned(Below(6)) * 7919 + 17);
    RichCharFormat f;
    static const word flags[] = { Font::BOLD, Font::ITALIC, Font::UNDERLINE, Font::STRIKEOUT, Font::NON_ANTI_ALIASED };
    for (word flag : flags)
        if (palette.Chance(30))
            f.font.flags |= flag;
    if (palette.Chance(40))
        f.font.face = word(1 + palette.Below(6));
    if (palette.Chance(40))
        f.font.height = int16_t(20 + palette.Below(300));
    if (palette.Chance(30))
        f.inkColor = Color(palette.Below(256), palette.Below(256), palette.Below(256));
    if (palette.Chance(20))
        f.paperColor = Color(palette.Below(256), 0, 0);
    if (palette.Chance(20))
        f.languageCode = 178867;
    if (palette.Chance(20))
        f.linkTarget = "link";
    if (palette.Chance(15))
        f.indexEntry = WString(L"entry");
    f.verticalPosition = palette.Below(3);
    f.smallCaps = palette.Chance(20);
    f.dashedUnderline = palette.Chance(20);
    return f;
}

WString ParagraphGenerator::Text()
{
    WString text;
    int n = 1 + Below(12);
    for (int i = 0; i < n; i++)
        text += characters[Below(int(sizeof(characters) / sizeof(characters[0])))];
    return text;
}

void ParagraphGenerator::Format(RichParaFormat& f)
{
    const int count = int(sizeof(lengths) / sizeof(lengths[0]));
    int* const fields[] = {
        &f.alignment, &f.spaceBefore, &f.leftMargin, &f.firstIndent, &f.rightMargin, &f.spaceAfter,
        &f.bulletKind, &f.tabWidth, &f.ruleThickness,
    };
    for (int* field : fields)
        if (Chance(25))
            *field = lengths[Below(count)];
    f.keepTogether = Chance(20);
    f.pageBreakBefore = Chance(20);
    f.keepWithNext = Chance(20);
    f.allowOrphans = Chance(20);
    if (Chance(20))
        f.lineSpacing = -Below(3);
    if (Chance(20))
        f.ruleColor = Color(Below(256), 1, 2);
    if (Chance(30))
        f.labelText = Chance(50) ? "label" : "";
    if (Chance(30)) {
        f.prefixText = Chance(50) ? "(" : "";
        f.suffixText = Chance(50) ? ")" : "";
        f.restartNumbering = Chance(30);
        for (byte& s : f.levelStyle)
            s = byte(Chance(30) ? Below(8) : 0);
    }
    if (Chance(40)) {
        int n = Below(5);
        for (int i = 0; i < n; i++) {
            RichTabStop& t = f.tabStops.AddNew();
            t.position = Chance(15) ? INT_MIN : Below(5000) | (Chance(20) ? RichTabStop::FROM_RIGHT : 0);
            t.alignment = byte(1 + Below(3));
            t.fill = byte(Below(4));
        }
    }
    if (Chance(50))
        f.CharFormat() = CharFormat();
}

void ParagraphGenerator::Runs(OwningVector<RichRun>& runs, int depth, int& objects)
{
    static GeneratedKind kind;
    int n = Below(depth ? 4 : 9);
    for (int i = 0; i < n; i++) {
        RichRun& r = runs.AddNew();
        r.format = CharFormat();
        int what = Below(100);
        if (what < 15 && objects > 0) {
            objects--;
            Value data = Chance(50) ? Value(Below(1000)) : Value(String("stored"));
            r.embed = RichEmbed(&kind, data, Size(3967, 3967));
        }
        else if (what < 30 && depth < 3) {
            r.fieldId = 1 + Below(1000);
            r.fieldParam = Chance(50) ? "param" : "";
            Runs(r.fieldRuns, depth + 1, objects);
        }
        else
            r.text = Text();
    }
}

RichParaFormat ParagraphGenerator::Style()
{
    RichParaFormat style;
    if (Chance(50))
        Format(style);
    style.styleId = Uuid(Next(), Next(), 0, 0);
    return style;
}

RichParagraph ParagraphGenerator::Paragraph(int maxObjects)
{
    RichParagraph p;
    Format(p.format);
    int objects = maxObjects;
    Runs(p.runs, 0, objects);
    return p;
}

}
