// Support for the layout, paint and caret tests: the body font and widths measured through it (never
// hard-coded: faces differ between systems), paragraphs built from text, the text of a laid-out line,
// an object kind that paints a recognisable box, and a paint recorded into a DrawingDraw.
#pragma once

#include "richtext/PageDraw.h"
#include "richtext/PaintParams.h"
#include "richtext/Paragraph.h"
#include "richtext/ParagraphLines.h"

#include "draw/DrawingDraw.h"

#include <string>

namespace RichTest {

// The default character format's font: face 2 at 100 dots.
Jov::Font BodyFont();
// The sum of the characters' advances in the font.
int Width(const wchar_t* text, Jov::Font font = BodyFont());
// One text run in the default character format.
Jov::RichParagraph TextParagraph(const wchar_t* text, const Jov::RichParaFormat& format = Jov::RichParaFormat());
// The shown characters of line i.
std::wstring LineText(const Jov::RichParagraphLines& lines, int i);

// An object kind that paints its size as a rectangle in PAINT_COLOR and counts its paints.
class BoxKind : public Jov::RichObjectType {
public:
    static Jov::Color PaintColor() { return Jov::Color(1, 2, 3); }

    int       paints = 0;
    Jov::Size lastSize;

    Jov::String GetTypeName(const Jov::Value&) override   { return "box"; }
    void Paint(const Jov::Value& data, Jov::Draw& w, Jov::Size sz, intptr_t context) override;
};

// An object of the kind with a display size and a baseline offset.
Jov::RichEmbed BoxObject(BoxKind& kind, Jov::Size size, int yDelta = 0);

// The paragraph painted on one page of a DrawingDraw; the commands it recorded.
Jov::Vector<Jov::DrawingCommand> PaintCommands(const Jov::RichParagraph& p, const Jov::Rect& page,
                                               Jov::PagePos start, const Jov::RichPaintParams& pi,
                                               const int* counters = nullptr);

}
