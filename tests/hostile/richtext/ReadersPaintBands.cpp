// "qtf-bands": the document ParseQtf reads, painted at zooms 1/1, 7/10 and 2/1 on a page 300 pixels
// wide, whole into a tall image and into small targets scrolled over it on two roads: the document
// painted on one endless page into a target whose origin is moved up (as RichText::Paint(w, 0, -y,
// cx) paints), and the road a viewer's paint takes, told the band of the document it shows. Every
// small target must show that area of the whole paint, whatever band it asked for. Seeds: the texts
// where a band left out what the whole paint shows (a cell's text that a negative space puts below
// its table, a rule that a negative space before puts below its paragraph's lines, a space near the
// int range at a zoom above 1) and documents generated from negative spaces before and after (in
// cells too), rules, characters of a fallback face and characters no face has, number labels,
// objects with offsets and nested tables.
#include "ReadersRichText.h"
#include "LongTableGenerator.h"

#include "hostile/Mutate.h"

#include "richtext/Document.h"
#include "richtext/PageDraw.h"
#include "richtext/QtfParser.h"

#include "draw/ImageDraw.h"
#include "services/Format.h"

#include <climits>
#include <initializer_list>

namespace JovHostile {

using namespace Jov;

namespace {

// Documents of the parts whose paint reaches outside the place the body gives them.
class PaintBandGenerator {
public:
    explicit PaintBandGenerator(uint64 seed) : random_(seed) {}

    String Document()
    {
        return Body(0, 1 + Below(5));
    }

private:
    Random random_;

    int Below(int n)               { return random_.Below(n); }
    const char* Pick(const char* const* list, int n) { return list[Below(n)]; }

    // A space far above or below the place it moves, now and then one near the int range.
    String Space()
    {
        static const char* const extremes[] = { "-2147483648", "-1500000000", "2147483647" };
        if (Below(12) == 0)
            return extremes[Below(3)];
        return Format("%d", Below(1000) - 700);
    }

    String Words()
    {
        static const char* const words[] = {
            "x", "y", "words", "words words", "\xe2\x99\x94", "\xee\xba\x91", "\x91", "wo\xe2\x99\x94rds",
        };
        String text;
        for (int n = 1 + Below(3); n > 0; n--) {
            if (Below(5) == 0)
                text << Format("@@x:%d&%d/%d`a`", 1 + Below(300), 1 + Below(200), Below(201) - 100);
            else
                text << Pick(words, 8);
            text << " ";
        }
        return text;
    }

    // In a small font mostly, so that the parts stand within the bands tested.
    String Paragraph()
    {
        String codes;
        codes.AppendChar(char('0' + Below(4)));
        for (int n = Below(4); n > 0; n--)
            switch (Below(9)) {
            case 0:
            case 1: codes << "b" << Space(); break;
            case 2:
            case 3: codes << "a" << Space(); break;
            case 4: codes << "H" << Format("%d", Below(400) - 20); break;
            case 5: codes << "N1"; break;
            case 6: codes << "nL;"; break;
            case 7: codes << "+" << Format("%d", 20 + Below(300)); break;
            default: codes << ":a:"; break;
            }
        // The paragraph ends inside the brackets, so that it takes their format.
        return "[" + codes + " " + Words() + "&]";
    }

    String Table(int depth)
    {
        static const char* const widths[] = { "1", "1:1", "1:2:1" };
        static const char* const formats[] = {
            "", "", "f20g8", "B300", "A200", "l0/-200", "t0/-400", "a30/20", "H500", "v", "=", "g0", "h1",
        };
        const int columns = Below(3) + 1;
        String qtf = "{{";
        qtf << widths[columns - 1] << Pick(formats, 13) << " ";
        const int cells = columns * (1 + Below(2));
        for (int c = 0; c < cells; c++) {
            if (c)
                qtf << "::" << Pick(formats, 13) << " ";
            qtf << Body(depth + 1, 1 + Below(2));
        }
        return qtf + "}}";
    }

    String Body(int depth, int parts)
    {
        String qtf;
        for (int i = 0; i < parts; i++)
            qtf << (depth < 2 && Below(4) == 0 ? Table(depth) + "&" : Paragraph());
        return qtf;
    }
};

const int       PAGE = 300;
const Size      BAND(PAGE, 40);
const Size      WHOLE(PAGE, 1600);
const ZoomRatio ZOOMS[] = { ZoomRatio(1, 1), ZoomRatio(7, 10), ZoomRatio(2, 1) };

enum Road { STRAIGHT, VIEWER_ROAD };

// The document on w from the top of its size: on the straight road scrolled by scroll pixels, on the
// viewer's road from the position scroll pixels make in document units, told the band it shows.
// Objects paint themselves: images made of them would stay in the image cache, past the input's
// bound. The row of the whole paint at which the target's top stands is returned.
int PaintRoad(const RichText& text, Road road, ZoomRatio z, ImageDraw& w, Size size, int scroll)
{
    w.FillRect(0, 0, size.cx, size.cy, White());
    RichPaintParams pi;
    pi.zoom = z;
    pi.cache_objects = false;
    int top = scroll;
    if (road == VIEWER_ROAD) {
        const int pos = DivideByZoom(scroll, z);
        top = z.Apply(pos);
        pi.top = PagePos(0, pos);
        pi.bottom = PagePos(0, DivideByZoomUp(top + size.cy, z));
    }
    w.MoveOrigin(0, -top);
    SimplePageDraw pw(w);
    text.Paint(pw, Rect(0, 0, DivideByZoom(PAGE, z), INT_MAX), pi);
    w.Restore();
    return top;
}

bool RunQtfBands(const String& input)
{
    RichText text = ParseQtf(input);
    ImageDraw whole(WHOLE);
    ImageDraw band(BAND);
    ImageDraw area(BAND);
    for (ZoomRatio z : ZOOMS)
        for (Road road : { STRAIGHT, VIEWER_ROAD }) {
            PaintRoad(text, road, z, whole, WHOLE, 0);
            for (int scroll : PAINT_BAND_TOPS) {
                const int top = PaintRoad(text, road, z, band, BAND, scroll);
                if (top + BAND.cy > WHOLE.cy || SameAsArea(band, BAND, whole, top, area))
                    continue;
                String what = Format("a band at %d of the %s at zoom %d/%d differs from that area of the whole paint",
                                     top, road == STRAIGHT ? "straight road" : "viewer's road", z.m, z.d);
                HostileFail(what.Begin());
                return true;
            }
        }
    return true;
}

const char* const bandTokens[] = {
    "[b-", "[a-", "[H211 ", "b-860", "a-239", "-2147483648", "{{1:1 ", "::", "::l0/-200 ", "}}", "&", "]", "[N1 ",
    "[nL;", "\xe2\x99\x94", "\xee\xba\x91", "\x91", "@@x:100&40/-30`a`", "[+1200 ", "[0 ", nullptr,
};

}

const int PAINT_BAND_TOPS[PAINT_BANDS] = { 0, 43, 86, 100, 125, 156, 200, 240, 280, 311, 360, 400, 440, 480, 904, 1550 };

bool SameAsArea(const ImageDraw& window, Size size, const ImageDraw& whole, int top, ImageDraw& area)
{
    BitBlt(area.GetHandle(), 0, 0, size.cx, size.cy, whole.GetHandle(), 0, top, SRCCOPY);
    return SameRows(window, area, 0);
}

void PaintBandSeeds(Vector<String>& seeds)
{
    const char* const found[] = {
        "{{1 [a-239 x]}}&[ y]",
        "{{b860 [b-1000 x]}}&[b300 y]",
        "{{ [a-655ph ",
        "[+1200 &[b-206H211;0 ",
        "[b-860H191 ",
        "[H165b-271 ",
        "[a-2147483648;+60 words]",
        "[a-1500000000;+60 words]",
        // A framed table beginning in the last row of a viewer at 7/10.
        "[2H360 words \xe2\x99\x94 %&{{1f20g8 [2nL; \xe2\x99\x94 words y ]&[2 \xe2\x99\x94 ]}}&[0 \xe2",
    };
    for (const char* f : found)
        seeds.Add(f);
    for (uint64 seed = 1; seed <= 24; seed++)
        seeds.Add(PaintBandGenerator(seed).Document());
    for (uint64 seed = 1; seed <= 8; seed++)
        seeds.Add(LongTableDocument(seed));
}

void AddPaintBandReaders(Vector<Reader>& readers)
{
    readers.Add({ "qtf-bands", PaintBandSeeds, RunQtfBands, bandTokens, 1024 });
}

}
