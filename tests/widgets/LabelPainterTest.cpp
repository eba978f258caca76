// The caption painter: where text and images start for each alignment, which image a narrow
// rectangle drops, the size it reports, the ink it picks, the embossed copy of a disabled caption,
// a paint item in place of an empty text, and QTF captions. Positions are read back from a
// recording; text sizes come from the font.
#include "Pixels.h"

#include "draw/DrawingDraw.h"
#include "draw/LookVars.h"
#include "richtext/PlainOrRichText.h"
#include "widgets/LabelPainter.h"

#include <gtest/gtest.h>

using namespace Jov;
using namespace JovTest;

namespace {

Image Solid(int cx, int cy, Color c)
{
    ImageDraw w(cx, cy);
    w.FillRect(0, 0, cx, cy, c);
    return w;
}

// What one Paint call returned and drew. The commands are split by kind, and each vector keeps the
// drawing order, which tests use to tell a left image from a right one or an embossed copy from
// the text over it.
struct Painted {
    Size                   size;
    Vector<DrawingCommand> texts;
    Vector<DrawingCommand> images;
    Vector<DrawingCommand> rects;
};

// Paints into a recording instead of pixels, so exact positions can be read back in the
// coordinates of r. Commands of other kinds than text, image and rectangle are passed over.
Painted Record(const LabelPainter& p, const Rect& r, bool show_access_keys = true)
{
    DrawingDraw w(400, 200);
    Painted out;
    out.size = p.Paint(w, r, show_access_keys);
    for (const DrawingCommand& c : w.GetCommands()) {
        if (c.opcode == DRAWING_TEXT)
            out.texts.Add(c);
        else if (c.opcode == DRAWING_IMAGE)
            out.images.Add(c);
        else if (c.opcode == DRAWING_RECT)
            out.rects.Add(c);
    }
    return out;
}

const char caption[] = "Caption";

// The size without a width limit. The expected positions are built from it, so they hold for
// whatever font is the default.
Size CaptionSize()
{
    return MeasurePlainOrRichText(caption, DefaultFont(), INT_MAX);
}

}

TEST(LabelPainter, TextStartsWhereAlignAndVAlignPutIt)
{
    Size ts = CaptionSize();
    Rect r(5, 7, 205, 107);
    struct Case { int align, valign, x, y; };
    // Align 1, 2, 3 is left, right, centre, and valign 1, 2, 3 is top, bottom, centre. The centre
    // is half of both edges' sum less the text: 210 is 5 + 205 and 114 is 7 + 107. A text 40 wide
    // would start at (210 - 40) / 2 = 85.
    const Case cases[] = {
        { 1, 1, 5, 7 },
        { 2, 1, 205 - ts.cx, 7 },
        { 3, 1, (210 - ts.cx) / 2, 7 },
        { 1, 2, 5, 107 - ts.cy },
        { 1, 3, 5, (114 - ts.cy) / 2 },
        { 3, 3, (210 - ts.cx) / 2, (114 - ts.cy) / 2 },
        // Values the painter does not know count as left and top.
        { 0, 7, 5, 7 },
        { -1, 4, 5, 7 },
    };
    for (const Case& c : cases) {
        LabelPainter p;
        p.text = caption;
        p.align = c.align;
        p.valign = c.valign;
        Painted out = Record(p, r);
        EXPECT_EQ(out.size, ts);
        ASSERT_EQ(out.texts.GetCount(), 1);
        EXPECT_EQ(out.texts[0].x, c.x) << c.align << " " << c.valign;
        EXPECT_EQ(out.texts[0].y, c.y) << c.align << " " << c.valign;
        EXPECT_EQ(out.texts[0].text, WString(caption));
    }
}

TEST(LabelPainter, ImagesSitBesideTheTextOrAtTheEdgesWithNullSpacing)
{
    Size ts = CaptionSize();
    Image left = Solid(10, 8, Red());
    Image right = Solid(12, 30, Blue());
    // Null is a spacing of its own kind, not 0: with 0 the image stands against the text and its
    // width counts, as the last row shows.
    const int n = Null;
    Rect r(0, 0, 300, 50);
    struct Case { int align, ls, rs; int left_x, text_x, right_x; Size size; };
    // In the first row the left image and its gap take 10 + 4 = 14 and the right ones 3 + 12 = 15,
    // so the caption is 29 wider than its text. Right aligned, that whole block ends at 300, and
    // the text starts 14 into it. The height is 30 throughout, from the taller image, even where
    // its width is not counted.
    const Case cases[] = {
        { 1, 4, 3, 0, 14, 14 + ts.cx + 3, Size(10 + 4 + ts.cx + 3 + 12, 30) },
        { 2, 4, 3, 300 - (29 + ts.cx), 300 - (29 + ts.cx) + 14, 300 - 12, Size(29 + ts.cx, 30) },
        // Null spacing: the image at the edge for every alignment, its width not counted.
        { 2, n, 3, 0, 300 - (15 + ts.cx), 300 - 12, Size(15 + ts.cx, 30) },
        { 3, n, n, 0, (300 - ts.cx) / 2, 300 - 12, Size(ts.cx, 30) },
        { 1, 0, n, 0, 10, 300 - 12, Size(10 + ts.cx, 30) },
    };
    for (const Case& c : cases) {
        LabelPainter p;
        p.text = caption;
        p.align = c.align;
        p.left_image = left;
        p.left_spacing = c.ls;
        p.right_image = right;
        p.right_spacing = c.rs;
        Painted out = Record(p, r);
        EXPECT_EQ(out.size, c.size) << c.align << " " << c.ls << " " << c.rs;
        // Without a rectangle to fit into, the size is the same as Paint reports when there is
        // room for everything.
        EXPECT_EQ(p.GetSize(), c.size);
        // The indexes below rely on the left image being drawn before the right one.
        ASSERT_EQ(out.images.GetCount(), 2);
        ASSERT_EQ(out.texts.GetCount(), 1);
        EXPECT_EQ(out.images[0].x, c.left_x) << c.align << " " << c.ls << " " << c.rs;
        EXPECT_EQ(out.images[0].y, (50 - 8) / 2);
        EXPECT_EQ(out.texts[0].x, c.text_x) << c.align << " " << c.ls << " " << c.rs;
        EXPECT_EQ(out.images[1].x, c.right_x) << c.align << " " << c.ls << " " << c.rs;
        EXPECT_EQ(out.images[1].y, (50 - 30) / 2);
    }
}

TEST(LabelPainter, NarrowRectanglesDropTheRightImageFirstUnlessKept)
{
    Size ts = CaptionSize();
    // The width at which everything just fits: the text, 14 for the left image with its gap and 15
    // for the right one.
    int full = ts.cx + 10 + 4 + 12 + 3;
    struct Case { int width; bool keep_left, keep_right; bool left, right; };
    // One pixel short of full drops the right image, and what remains needs ts.cx + 14, so the
    // left one goes at ts.cx + 13. Keeping the right image turns the order round: the left one is
    // dropped at full - 1. With both kept neither goes, however narrow the rectangle.
    const Case cases[] = {
        { full,                false, false, true,  true },
        { full - 1,            false, false, true,  false },
        { ts.cx + 14,          false, false, true,  false },
        { ts.cx + 13,          false, false, false, false },
        { full - 1,            false, true,  false, true },
        { ts.cx + 13,          true,  false, true,  false },
        { ts.cx + 13,          true,  true,  true,  true },
        { 0,                   false, false, false, false },
    };
    for (const Case& c : cases) {
        LabelPainter p;
        p.text = caption;
        p.align = ALIGN_LEFT;
        p.left_image = Solid(10, 8, Red());
        p.left_spacing = 4;
        p.right_image = Solid(12, 30, Blue());
        p.right_spacing = 3;
        p.keep_left_image = c.keep_left;
        p.keep_right_image = c.keep_right;
        Painted out = Record(p, Rect(0, 0, c.width, 40));
        Vector<int> widths;
        bool left = false, right = false;
        // Told apart by their widths, 10 and 12, since the first recorded image may be either one
        // when the other is dropped.
        for (const DrawingCommand& m : out.images) {
            left |= m.cx == 10;
            right |= m.cx == 12;
        }
        EXPECT_EQ(left, c.left) << c.width << " " << c.keep_left << c.keep_right;
        EXPECT_EQ(right, c.right) << c.width << " " << c.keep_left << c.keep_right;
        int cx = ts.cx + (c.left ? 14 : 0) + (c.right ? 15 : 0);
        // A dropped image keeps its height in the size.
        EXPECT_EQ(out.size, Size(cx, 30)) << c.width;
        ASSERT_EQ(out.texts.GetCount(), 1);
        // The text moves to the left edge once the left image and its gap are gone.
        EXPECT_EQ(out.texts[0].x, c.left ? 14 : 0) << c.width;
    }
}

TEST(LabelPainter, InkFollowsTheDisabledFlagAndTheNullFallbacks)
{
    DistinctLookColors looks;
    const Color ink = Color(1, 2, 3), dink = Color(4, 5, 6);
    struct Case { bool disabled; Color ink, disabled_ink; Color expected; };
    // An enabled caption uses ink, or the look's label colour if that is null, and ignores
    // disabled_ink. A disabled one tries disabled_ink, then ink, and takes the look's disabled
    // colour only when both are null.
    const Case cases[] = {
        { false, Null, Null, LookLabelText() },
        { false, ink,  Null, ink },
        { false, Null, dink, LookLabelText() },
        { false, ink,  dink, ink },
        { true,  Null, Null, LookDisabledText() },
        { true,  ink,  Null, ink },                 // keeps its ink
        { true,  Null, dink, dink },
        { true,  ink,  dink, dink },
    };
    for (const Case& c : cases) {
        LabelPainter p;
        p.text = caption;
        p.disabled = c.disabled;
        p.ink = c.ink;
        p.disabled_ink = c.disabled_ink;
        EXPECT_EQ(p.GetInk(), c.expected) << c.disabled << " " << IsNull(c.ink) << " " << IsNull(c.disabled_ink);
        Painted out = Record(p, Rect(0, 0, 200, 30));
        // Stops before Top() would be called on an empty vector.
        ASSERT_FALSE(out.texts.IsEmpty());
        // The last text drawn is the caption itself: a disabled one may have its embossed copy
        // before it.
        EXPECT_EQ(out.texts.Top().color, c.expected);
    }
}

TEST(LabelPainter, DisabledTextHasAnEmbossedCopyShiftedByATallerImage)
{
    DistinctLookColors looks;
    Size ts = CaptionSize();
    LabelPainter p;
    p.text = caption;
    p.align = ALIGN_LEFT;
    p.disabled = true;
    p.left_image = Solid(10, 40, Red());
    Painted out = Record(p, Rect(0, 0, 200, 60));
    // The copy in the paper colour comes first so that the text is drawn over it. The other order
    // would cover the text with the copy.
    ASSERT_EQ(out.texts.GetCount(), 2);
    // The text is centred in the rectangle by its own height. With a text 16 high it starts at (60
    // - 16) / 2 = 22, and the copy at 22 + 1 + (40 - 16) / 2 = 35.
    int y = (60 - ts.cy) / 2;
    EXPECT_EQ(out.texts[0].color, LookPaper());
    EXPECT_EQ(out.texts[0].x, 11);
    EXPECT_EQ(out.texts[0].y, y + 1 + (40 - ts.cy) / 2);
    EXPECT_EQ(out.texts[1].color, LookDisabledText());
    EXPECT_EQ(out.texts[1].x, 10);
    EXPECT_EQ(out.texts[1].y, y);
}

TEST(LabelPainter, PushedMovesEverythingOnePixel)
{
    LabelPainter p;
    p.text = caption;
    p.align = ALIGN_LEFT;
    // For the vertical direction ALIGN_LEFT means the top, so the text would start at 30 if it
    // were not pushed.
    p.valign = ALIGN_LEFT;
    p.left_image = Solid(10, 8, Red());
    // Null spacing puts the image at the rectangle's edge without taking room from the text, so
    // both start at the same x, 20 plus the one pixel of the push.
    p.left_spacing = Null;
    p.pushed = true;
    Painted out = Record(p, Rect(20, 30, 300, 80));
    ASSERT_EQ(out.texts.GetCount(), 1);
    EXPECT_EQ(out.texts[0].x, 21);
    EXPECT_EQ(out.texts[0].y, 31);
    ASSERT_EQ(out.images.GetCount(), 1);
    EXPECT_EQ(out.images[0].x, 21);
    // The image is centred on the height whatever valign says: (30 + 80 - 8) / 2 = 51, and the
    // push makes it 52.
    EXPECT_EQ(out.images[0].y, (30 + 80 - 8) / 2 + 1);
}

namespace {

// Fills the rectangle it is given in the ink; prefers 20 x 10.
struct BoxDisplay : Display {
    void PaintValue(Draw& w, const Rect& r, const Value&, Color ink, Color, dword) const override
    {
        w.FillRect(r, ink);
    }
    Size PreferredSize(const Value&) const override { return Size(20, 10); }
};

}

TEST(LabelPainter, EmptyTextShowsThePaintItemOrOnlyTheImages)
{
    BoxDisplay box;
    Image right = Solid(12, 30, Blue());
    struct Case { bool item; Size size; int rects; };
    const Case cases[] = {
        { false, Size(12, 30), 0 },
        { true,  Size(20 + 12, 30), 1 },
    };
    for (const Case& c : cases) {
        LabelPainter p;
        p.align = ALIGN_LEFT;
        p.ink = Red();
        p.right_image = right;
        // Asked for in both cases, so that the rectangle count below shows the focus mark staying
        // away when there is no text.
        p.focus_mark = true;
        if (c.item)
            p.paint_item = PaintItem(box, 1);
        Painted out = Record(p, Rect(0, 0, 100, 40));
        // The paint item takes the text's place in the width, 20 + 12 with no gap set, while the
        // image's 30 exceeds the item's 10 in height.
        EXPECT_EQ(out.size, c.size);
        EXPECT_TRUE(out.texts.IsEmpty());
        ASSERT_EQ(out.images.GetCount(), 1);
        EXPECT_EQ(out.images[0].x, c.item ? 20 : 0);
        // No focus dots without a text: the only rectangle is the paint item's.
        ASSERT_EQ(out.rects.GetCount(), c.rects);
        if (c.item) {
            const DrawingCommand& fill = out.rects[0];
            EXPECT_EQ(Rect(fill.x, fill.y, fill.x + fill.cx, fill.y + fill.cy), Rect(0, 15, 20, 45));
            EXPECT_EQ(fill.color, Red());
        }
    }
}

TEST(LabelPainter, QtfCaptionIsMeasuredAtTheWidthTheImagesLeave)
{
    // The leading \1 marks the text as QTF; the rest is measured and drawn as rich text.
    const char* qtf = "\1[* Bold] and plain words that wrap when the label is narrow";
    Size natural = MeasurePlainOrRichText(qtf, DefaultFont(), INT_MAX);
    LabelPainter p;
    p.text = qtf;
    p.align = ALIGN_LEFT;
    EXPECT_EQ(p.GetSize(), natural);
    Painted wide = Record(p, Rect(0, 0, natural.cx + 50, 100));
    EXPECT_EQ(wide.size, natural);
    EXPECT_FALSE(wide.texts.IsEmpty());

    int narrow = natural.cx / 2;
    p.left_image = Solid(10, 8, Red());
    p.left_spacing = 4;
    // Half the natural width is too narrow for the text and the image side by side, and an image
    // that is not kept may be dropped there. The text would then be measured at the full width.
    p.keep_left_image = true;
    Painted cut = Record(p, Rect(0, 0, narrow, 200));
    // The image and its gap take 10 + 4 = 14, so the text wraps within narrow - 14. Those 14 come
    // back in the reported width.
    Size wrapped = MeasurePlainOrRichText(qtf, DefaultFont(), narrow - 14);
    EXPECT_EQ(cut.size, Size(wrapped.cx + 14, wrapped.cy));
    // Makes sure that the text did wrap. Otherwise the comparison above would say nothing about
    // the width used.
    EXPECT_GT(wrapped.cy, natural.cy);
}

TEST(LabelPainter, AccessKeyIsUnderlinedOnlyWhenShown)
{
    LabelPainter p;
    p.text = caption;
    // The high half is the place of the letter in the text counted from 1, and the low half the
    // letter in upper case.
    p.accesskey = (1 << 16) | 'C';
    Painted shown = Record(p, Rect(0, 0, 200, 30), true);
    Painted hidden = Record(p, Rect(0, 0, 200, 30), false);
    // Compares the sum of both kinds, so the test does not depend on whether the underline is
    // recorded as a rectangle or as a text.
    EXPECT_GT(shown.rects.GetCount() + shown.texts.GetCount(), hidden.rects.GetCount() + hidden.texts.GetCount());
}
