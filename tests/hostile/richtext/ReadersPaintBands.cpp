// "qtf-bands": the document ParseQtf reads, painted at zooms 1/1, 7/10 and 2/1 and one more the input
// chooses (3/2, 1/3, 5/7 or 11/10, with formatting marks shown) on a page 300 pixels wide, whole into a
// tall image and into bands 40 rows high and of 1, 7 and 300 rows scrolled over it on two roads: the
// document painted on one endless page into a target whose origin is moved up (as RichText::Paint(w, 0,
// -y, cx) paints), and the road a viewer's paint takes, told the band of the document it shows, by the
// laid-out document and, at the input's own zoom, by a fresh copy of it, as a new document is painted
// first. Every band must show that area of the whole paint, whatever band it asked for; a document
// whose end lies below the whole paint is painted whole and in bands over its last rows too. Seeds: the
// texts where a band left out what the whole paint shows (a cell's text that a negative space puts
// below its table, a rule that a negative space before puts below its paragraph's lines, a space near
// the int range at a zoom above 1, a struck or underlined tab in a large font on a low line) or whose
// paint never ended (formatting marks far down), documents generated from negative spaces before and
// after (in cells too), rules, characters of a fallback face and characters no face has, number labels,
// objects with offsets and nested tables, long tables, and lines of tabs and font sizes that change
// inside them, some far down.
#include "ReadersRichText.h"
#include "LongTableGenerator.h"
#include "TabLineGenerator.h"

#include "hostile/Mutate.h"

#include "richtext/Document.h"
#include "richtext/PageDraw.h"
#include "richtext/QtfParser.h"

#include "draw/ImageDraw.h"
#include "foundation/NumericHelpers.h"
#include "services/Format.h"

#include <algorithm>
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

const int       PAGE = BAND_WIDTH;
const ZoomRatio ZOOMS[] = { ZoomRatio(1, 1), ZoomRatio(7, 10), ZoomRatio(2, 1) };

// The viewer's road is taken twice: by the document the passes laid out, and by a copy of it that
// nothing has laid out yet, as the first paint of a new document takes it: that paint tells which
// parts after the band may reach back into it from their content, not from their lines.
enum Road { STRAIGHT, VIEWER_ROAD, FRESH_ROAD };

// The document on w from the top of its size: on the straight road scrolled by scroll pixels, on the
// viewer's roads from the position scroll pixels make in document units, told the band it shows; with
// marks, its formatting marks shown. Objects paint themselves: images made of them would stay in the
// image cache, past the input's bound. The row of the document at which the target's top stands is
// returned.
int PaintRoad(const RichText& laidOut, Road road, ZoomRatio z, bool marks, ImageDraw& w, Size size, int scroll)
{
    const RichText fresh = road == FRESH_ROAD ? RichText(laidOut, 0) : RichText();
    const RichText& text = road == FRESH_ROAD ? fresh : laidOut;
    w.FillRect(0, 0, size.cx, size.cy, White());
    RichPaintParams pi;
    pi.zoom = z;
    pi.cache_objects = false;
    if (marks) {
        pi.codes_color = Color(0, 0, 255);
        pi.show_labels = true;
    }
    int top = scroll;
    if (road != STRAIGHT) {
        const int pos = DivideByZoom(scroll, z);
        top = z.Apply(pos);
        pi.top = PagePos(0, pos);
        pi.bottom = PagePos(0, DivideByZoomUp(ClampToInt(double(int64(top) + size.cy)), z));
    }
    w.MoveOrigin(0, -top);
    SimplePageDraw pw(w);
    text.Paint(pw, Rect(0, 0, DivideByZoom(PAGE, z), INT_MAX), pi);
    w.Restore();
    return top;
}

// One pass of bands over a whole paint: zoom, road and marks, the row of the document where the whole
// paint starts (far down where the stretch of the bands starts, each with a whole paint of its own:
// FAR_BAND_TOPS), the tops of the bands 40 rows high (from that row) and how many of the varied bands
// of VARIED_BAND_HEIGHTS it paints at the input's tops.
struct BandPass {
    ZoomRatio  zoom;
    Road       road;
    bool       marks;
    int        anchor;
    const int* tops;
    int        count;
    int        varied;
};

// "" when each band of the pass shows that area of its whole paint, else which band differs.
String PassDiffers(const RichText& text, const BandPass& pass, const BandVariety& variety, BandTargets& t)
{
    const bool farDown = pass.anchor > 0;
    int wholeTop = farDown ? 0 : PaintRoad(text, pass.road, pass.zoom, pass.marks, t.whole, WHOLE_PAINT, 0);
    return FirstBandDiffering(t, pass.tops, pass.count, pass.varied, variety, "a band %d rows high at %d",
                              [&](BandPair& b, int offset, int& top) {
        const int scroll = ClampToInt(double(int64(pass.anchor) + offset));
        if (farDown)
            wholeTop = PaintRoad(text, pass.road, pass.zoom, pass.marks, t.whole, WHOLE_PAINT, scroll);
        top = PaintRoad(text, pass.road, pass.zoom, pass.marks, b.band, b.size, scroll);
        const int64 row = int64(top) - wholeTop;
        return row >= 0 && row + b.size.cy <= WHOLE_PAINT.cy && !SameAsArea(b.band, b.size, t.whole, int(row), b.area);
    });
}

// The passes of an input, each on both roads: at each of the three zooms every band 40 rows high and
// bands of 1 and 7 rows; at the input's own zoom, with formatting marks, those and one of 300 rows,
// which costs what several of 40 do, and those again on the viewer's road by a fresh copy, which is
// laid out anew for each band. A document whose end lies below the whole paint gets passes over its
// last rows too.
Vector<BandPass> BandPasses(const RichText& text, const BandVariety& variety)
{
    Vector<BandPass> passes;
    for (int k = 0; k < 4; k++) {
        const bool extra = k == 3;
        const ZoomRatio z = extra ? variety.extraZoom : ZOOMS[k];
        const int height = z.Apply(text.GetHeight(Rect(0, 0, DivideByZoom(PAGE, z), INT_MAX)).y);
        // The far bands from 1400 rows above the document's end, their whole paints inside the int
        // range: past its end every place saturates, and no two paints could agree there.
        const int anchor = height > WHOLE_PAINT.cy ? std::min(height - 1400, INT_MAX - 2 * WHOLE_PAINT.cy) : 0;
        for (Road road : { STRAIGHT, VIEWER_ROAD, FRESH_ROAD }) {
            if (road == FRESH_ROAD && !extra)
                continue;
            passes.Add({ z, road, extra, 0, PAINT_BAND_TOPS, PAINT_BANDS, extra ? VARIED_BANDS : VARIED_BANDS - 1 });
            if (anchor > 0)
                passes.Add({ z, road, extra, anchor, FAR_BAND_TOPS, FAR_BANDS, VARIED_BANDS - 1 });
        }
    }
    return passes;
}

bool RunQtfBands(const String& input)
{
    RichText text = ParseQtf(input);
    const BandVariety variety = VaryBands(input, WHOLE_PAINT.cy);
    static BandTargets targets;
    for (const BandPass& pass : BandPasses(text, variety)) {
        const String band = PassDiffers(text, pass, variety, targets);
        if (band.IsEmpty())
            continue;
        static const char* const roads[] = { "straight road", "viewer's road", "viewer's road of a fresh copy" };
        String what = Format("%s of the %s at zoom %d/%d%s differs from that area of the whole paint", band,
                             roads[pass.road], pass.zoom.m, pass.zoom.d, pass.marks ? " with formatting marks" : "");
        HostileFail(what.Begin());
        return true;
    }
    return true;
}

}

const char* const PAINT_BAND_TOKENS[] = {
    "[b-", "[a-", "[H211 ", "b-860", "a-239", "-2147483648", "{{1:1 ", "::", "::l0/-200 ", "}}", "&", "]", "[N1 ",
    "[nL;", "\xe2\x99\x94", "\xee\xba\x91", "\x91", "@@x:100&40/-30`a`", "[+1200 ", "[0 ", "-|", "[-", "[_",
    "[+900 ", "[~.80", "[~_150", "[b2147483001 ", "[b268435456 ", nullptr,
};

const int VARIED_BAND_HEIGHTS[VARIED_BANDS] = { 1, 7, 300 };

BandVariety VaryBands(const String& input, int wholeHeight)
{
    static const ZoomRatio zooms[] = { ZoomRatio(3, 2), ZoomRatio(1, 3), ZoomRatio(5, 7), ZoomRatio(11, 10) };
    uint64 hash = 14695981039346656037ull;
    for (int i = 0; i < input.GetLength(); i++)
        hash = (hash ^ byte(input[i])) * 1099511628211ull;
    Random random(hash);
    BandVariety v;
    v.extraZoom = zooms[random.Below(4)];
    for (int i = 0; i < VARIED_BANDS; i++)
        v.tops[i] = random.Below(wholeHeight - VARIED_BAND_HEIGHTS[i] + 1);
    return v;
}

const int FAR_BAND_TOPS[FAR_BANDS] = { 0, 512, 1024 };

BandTargets::BandTargets()
    : whole(WHOLE_PAINT), pairs{ BandPair(BAND), BandPair(Size(BAND_WIDTH, VARIED_BAND_HEIGHTS[0])),
                                 BandPair(Size(BAND_WIDTH, VARIED_BAND_HEIGHTS[1])),
                                 BandPair(Size(BAND_WIDTH, VARIED_BAND_HEIGHTS[2])) }
{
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
        // A table whose last cell runs to the int range's end, shown by a viewer scrolled near it: the
        // tall viewer's visible rows reached past the range.
        "{{1:2:1v [3a-99a43a-251 \xee\xba\x91 \xe2\x99\x94 wo\xe2\x99\x94rds &]::f20g8 [1 y \xe2\x99\x94 &]"
        "[2a202+28+194 \xe2\x99\x94 @@x:239&153/4a` x &]::f20g8 [0b269 wo\xe2\x99\x94r[b2147483001 ds "
        "\xee\xba\x91 &]}}&[3a-204 words words &]",
    };
    for (const char* f : found)
        seeds.Add(f);
    for (uint64 seed = 1; seed <= 24; seed++)
        seeds.Add(PaintBandGenerator(seed).Document());
    for (uint64 seed = 1; seed <= 8; seed++)
        seeds.Add(LongTableDocument(seed));
    TabLineSeeds(seeds);
}

void AddPaintBandReaders(Vector<Reader>& readers)
{
    // The fresh copy a band of the viewer's road paints lives beside the document the passes laid out.
    readers.Add({ "qtf-bands", PaintBandSeeds, RunQtfBands, PAINT_BAND_TOKENS, 2048 });
}

}
