/*
 * Builds the small paragraphs, objects and recordings that the layout and paint tests share. Text
 * is measured through the same font the layout uses, so expected numbers follow the system's
 * faces. For paint tests, a box object fills its area in one known colour, and the commands of the
 * paint are returned for inspection.
 */
#include "LayoutSupport.h"

#include "foundation/BitSet.h"

namespace RichTest {

using namespace Jov;

Font BodyFont()
{
    return RichCharFormat().font;
}

int Width(const wchar_t* text, Font font)
{
    int w = 0;
    for (const wchar_t* s = text; *s; s++)
        w += font.CharWidth(*s);
    return w;
}

RichParagraph TextParagraph(const wchar_t* text, const RichParaFormat& format)
{
    RichParagraph p;
    p.format = format;
    p.AddText(WString(text), RichCharFormat());
    return p;
}

std::wstring LineText(const RichParagraphLines& lines, int i)
{
    // A line indexes into arrays shared by the whole layout, so its characters start at firstChar,
    // not at 0.
    const RichParagraphLine& line = lines[i];
    std::wstring s;
    for (int k = line.firstChar; k < line.firstChar + line.charCount; k++)
        s += wchar_t(lines.chars[k]);
    return s;
}

// The size received is kept, so a test can tell at what size the object was asked to paint.
void BoxKind::Paint(const Value& data, Draw& w, Size sz, intptr_t context)
{
    paints++;
    lastSize = sz;
    w.FillRect(0, 0, sz.cx, sz.cy, PaintColor());
}

// The object refers to the kind by address, so the kind has to outlive it.
RichEmbed BoxObject(BoxKind& kind, Size size, int yDelta)
{
    RichEmbed o(&kind, Value(1), Size(100000, 100000));
    o.size = size;
    o.yDelta = yDelta;
    return o;
}

Vector<DrawingCommand> PaintCommands(const RichParagraph& p, const Rect& page, PagePos start,
                                     const RichPaintParams& pi, const int* counters)
{
    DrawingDraw w(10000, 10000);
    SimplePageDraw pw(w);
    BitSet marks;
    // Callers that do not number paragraphs get eight zero counters.
    static const int none[8] = {};
    p.Paint(pw, page, start, pi, counters ? counters : none, marks, 0, 0);
    return w.GetCommands();
}

}
