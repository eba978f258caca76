// A document placed near the ends of the int range hands its target only what the range holds at
// the places the document gives it. Past the range's end a place saturates and before its start an
// int would wrap around: a line or a formatting mark there would be drawn piled on the range's last
// place, or at the other end of the range, where a target scrolled there shows it. The first target
// here shows everything, as a recording does, and keeps what it is handed; the second shows a small
// area and counts what the paint asks of it.
#include "richtext/Document.h"
#include "richtext/PageDraw.h"
#include "richtext/QtfParser.h"

#include "draw/NilDraw.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

using namespace Jov;

namespace {

class KeepingTarget : public NilDraw {
public:
    struct Put {
        const char* what;
        int64       left, top, right, bottom;
    };
    std::vector<Put> puts;

    Rect GetVisibleRect() const override                 { return Rect(INT_MIN, INT_MIN, INT_MAX, INT_MAX); }
    bool TestRectVisible(const Rect&) const override     { return true; }
    void EmitRect(int x, int y, int cx, int cy, Color) override
    {
        puts.push_back({ "a fill", x, y, int64(x) + cx, int64(y) + cy });
    }
    void EmitImage(int x, int y, int cx, int cy, const Image&, const Rect&, Color) override
    {
        puts.push_back({ "an image", x, y, int64(x) + cx, int64(y) + cy });
    }
    void EmitText(int x, int y, int, const wchar*, Font, Color, int, const int*) override
    {
        puts.push_back({ "a text", x, y, x, y });
    }
};

struct FarCase {
    const char* qtf;
    ZoomRatio   zoom;
    int         pageLeft;
    int64       rightmost;   // how far right what the paint puts may reach
};

std::vector<KeepingTarget::Put> Puts(const FarCase& c)
{
    RichText text = ParseQtf(c.qtf);
    KeepingTarget w;
    SimplePageDraw pw(w);
    RichPaintParams pi;
    pi.zoom = c.zoom;
    pi.codes_color = Color(0, 0, 255);
    pi.show_labels = true;
    text.Paint(pw, Rect(c.pageLeft, 0, c.pageLeft + 300, INT_MAX), pi);
    return w.puts;
}

std::string Describe(const KeepingTarget::Put& p)
{
    return std::string(p.what) + " at " + std::to_string(p.left) + ", " + std::to_string(p.top) + " to " +
           std::to_string(p.right) + ", " + std::to_string(p.bottom);
}

}

TEST(FarPaint, NothingOfLinesPastTheIntRangesEndIsPut)
{
    // Each line crosses the range's end or lies past it: painted, the lines would go out on its
    // last place or, counted in ints, wrap around to its start; the end mark and the label with them.
    const FarCase cases[] = {
        { "[0b2147483600 words words words words words words words words words words words words]",
          ZoomRatio(1, 1), 0, INT_MAX },
        { "[0b2147483600:lbl: [-/*+900 m][-/+600 axx]&]", ZoomRatio(7, 10), 0, INT_MAX },
    };
    for (const FarCase& c : cases)
        for (const KeepingTarget::Put& p : Puts(c))
            ADD_FAILURE() << c.qtf << " zoom " << c.zoom.m << "/" << c.zoom.d << ": " << Describe(p);
}

TEST(FarPaint, AMarkIsPutOnlyWhereTheIntRangeHoldsItWhole)
{
    const FarCase cases[] = {
        // A line aligned to the right of a page that ends two dots before the range's end puts the end
        // mark across it.
        { "[> x]", ZoomRatio(1, 1), INT_MAX - 302, INT_MAX },
        // The label mark stands 12 pixels left of a page at the range's start, before the range:
        // counted in ints, it would stand at the range's end.
        { "[:lbl: words]", ZoomRatio(1, 1), INT_MIN, int64(INT_MIN) + 300 },
    };
    for (const FarCase& c : cases) {
        const std::vector<KeepingTarget::Put> puts = Puts(c);
        EXPECT_FALSE(puts.empty()) << c.qtf;
        for (const KeepingTarget::Put& p : puts)
            EXPECT_TRUE(p.right <= c.rightmost && p.bottom <= INT_MAX) << c.qtf << ": " << Describe(p);
    }
}

namespace {

// A target of 300 x 200 dots that counts how often a paint asks what it shows.
class AskedTarget : public NilDraw {
public:
    mutable int64 asked = 0;
    int           fills = 0;

    Rect GetVisibleRect() const override                 { asked++; return Rect(0, 0, 300, 200); }
    bool TestRectVisible(const Rect& r) const override   { asked++; return !(r & Rect(0, 0, 300, 200)).IsEmpty(); }
    void EmitRect(int, int, int, int, Color) override    { fills++; }
};

}

TEST(FarPaint, ADashedUnderlineFarFromTheTargetAsksNothingOfItsDashes)
{
    // The line begins at the range's start: its dashes, counted from the target's left edge in ints,
    // began about 2^31 dots before the line and were each offered to the target.
    RichText text = ParseQtf("[l-2147483648 [d dashed]]");
    AskedTarget w;
    SimplePageDraw pw(w);
    text.Paint(pw, Rect(0, 0, 300, INT_MAX), RichPaintParams());
    EXPECT_EQ(w.fills, 0);
    EXPECT_LT(w.asked, 1000);
}
