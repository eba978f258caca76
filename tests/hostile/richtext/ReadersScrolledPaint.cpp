// "qtf-scrolled": the document ParseQtf reads, painted as one endless page at two zooms and widths
// whole into a small image and into windows scrolled down over it: each window must show that area
// of the whole paint, so that no paint of a part of a document leaves out what is there (a line after
// a negative space, lines a negative space puts above their paragraph's place, text far off the
// page). Seeds: paragraphs with negative spaces before and after around characters no face has and
// characters of a fallback face, tables whose cells hold them, numbered paragraphs with labels and
// objects, every standard object kind and the text that reaches far past a small target.
#include "ReadersRichText.h"

#include "richtext/Document.h"
#include "richtext/PageDraw.h"
#include "richtext/QtfParser.h"

#include "draw/ImageDraw.h"

#include <cstring>

namespace JovHostile {

using namespace Jov;

namespace {

const Size WHOLE(160, 360);
const Size WINDOW(160, 120);
const int  SCROLLS[] = { 41, 196, 240 };

struct Layout {
    ZoomRatio zoom;
    int       cx;
};

const Layout layouts[] = { { ZoomRatio(1, 1), 1409 }, { ZoomRatio(96, 600), WINDOW.cx } };

Image Painted(const RichText& text, const Layout& l, ImageDraw& w, Size size, int scroll)
{
    w.FillRect(0, 0, size.cx, size.cy, White());
    RichPaintParams pi;
    pi.zoom = l.zoom;
    // Objects paint themselves: images made of them would stay in the image cache, past the
    // input's bound.
    pi.cache_objects = false;
    w.MoveOrigin(0, -scroll);
    SimplePageDraw pw(w);
    text.Paint(pw, Rect(0, 0, DivideByZoom(l.cx, l.zoom), 0x7FFFFFFF), pi);
    w.Restore();
    return w;
}

void ScrolledSeeds(Vector<String>& seeds)
{
    const char* const made[] = {
        "&[a-239 \x91&",
        "&[a-239 \x91]&",
        "x&[a-641 words words words words words words \x91 words]&the text after it&more text",
        "x&x&[b-860 \x91 words words words words words]&the text after it",
        "[a1600 above]&[b-300a-300 words \xe2\x99\x94 words words words words words]&after&after",
        "[a1600 above]&[b200a-1500 words words words words words words]&after&after&after",
        "{{1:1 [a-700 cell words cell words]&[b-400 \x91 cell]:: [b-900 other cell]}}&[a-500 after]&end",
        "[N1;a-400 @@x:1999&100`a` numbered]&[N1;b-700;:label: \x91 again]&[N1 words]",
        "[*_/ [a-2147483648 far]]&[b2147483647 far]&[b-2147483648a2147483647 both]&x",
    };
    for (const char* m : made)
        seeds.Add(m);
    seeds.Add(StandardObjectsQtf());
    seeds.Add(FarReachingQtf());
}

bool RunQtfScrolled(const String& input)
{
    RichText text = ParseQtf(input);
    ImageDraw whole(WHOLE);
    ImageDraw window(WINDOW);
    for (const Layout& l : layouts) {
        Image all = Painted(text, l, whole, WHOLE, 0);
        for (int scroll : SCROLLS)
            if (!SameRows(Painted(text, l, window, WINDOW, scroll), all, scroll)) {
                HostileFail("a paint scrolled over the document differs from that area of the whole paint");
                return true;
            }
    }
    return true;
}

// Paragraph formats with their spaces, paragraph and cell ends, a raw byte and a character of a
// fallback face, numbering, objects and tables.
const char* const scrolledTokens[] = {
    "[a-", "[b-", "[a", "[b", "-239", "-860", "99999", "&", "]", "\x91", "\xe2\x99\x94", "[N1 ", "@@x:1999&100`a`",
    "{{1:1 ", "::", "}}", "[s", nullptr,
};

}

bool SameRows(const Image& window, const Image& whole, int top)
{
    for (int y = 0; y < window.GetHeight(); y++)
        if (memcmp(window[y], whole[y + top], window.GetWidth() * sizeof(Pixel)) != 0)
            return false;
    return true;
}

void AddScrolledPaintReaders(Vector<Reader>& readers)
{
    readers.Add({ "qtf-scrolled", ScrolledSeeds, RunQtfScrolled, scrolledTokens, 1024 });
}

}
