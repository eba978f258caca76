// The text helpers and the standard display against what a programmer would call directly on the same
// memory DC in the same run: DrawTextW cutting with an ellipsis, DrawTextW expanding tabs over several
// lines, and PutText of the text a display paints.
#include "Bench.h"
#include "PaintedPixels.h"

#include "draw/FontHandle.h"
#include "draw/ImageDraw.h"
#include "draw/StdDisplay.h"
#include "draw/TextHelpers.h"

using namespace Jov;

namespace {

// Each benchmark makes a 600 x 600 ImageDraw and two closures that paint the same text at the same
// positions, one through the framework and one by the more direct call. RequireBothPaint puts both
// through the painted-pixels check first, then NsPerOpPair times them and Report gives the time of
// one paint. Both closures draw into the same context, so a side that changes its font or
// alignment has to put them back before the other side runs again.
const int SIDE = 600;
const int CALLS = 20000;
const Font benchFont(2, 0, 13, 0);
const wchar* const longLine = L"The quick brown fox jumps over the lazy dog and runs on past the end of its field";
const wchar* const tabbedText = L"Name:\tJohn Smith\nStreet:\t12 Long Road\nTown:\tLittle Hampton\nPhone:\t555 0123";

// 17 and 520 share no factor, so the calls visit all 520 rows, 0 to 519, before one repeats: i =
// 30 gives 510, i = 31 gives 527 % 520 = 7. The 80 pixels left free at the bottom keep several
// lines of text inside the bitmap.
int Row(int i)
{
    return i * 17 % (SIDE - 80);
}

// The font in the context, transparent, black: what DrawTextW needs before the loop.
class DirectText {
public:
    explicit DirectText(HDC dc) : dc_(dc)
    {
        // benchFont is const, so a local copy goes through RealizeFont before its handle is
        // requested.
        Font f = benchFont;
        RealizeFont(f);
        old_ = SelectObject(dc, GetFontHandle(f, 0));
        SetTextAlign(dc, TA_TOP);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, 0);
    }
    ~DirectText()
    {
        SelectObject(dc_, old_);
        // Framework runs follow on the same context. With TA_TOP still set, text positioned by its
        // baseline would land lower by the font's ascent.
        SetTextAlign(dc_, TA_BASELINE);
    }

private:
    HDC     dc_;
    HGDIOBJ old_;
};

template <class F, class G>
void RequireBothPaint(ImageDraw& w, F ours, G raw, const char* what)
{
    const RECT area = { 0, 0, SIDE, SIDE };
    JovBench::RequirePainted(w.GetHandle(), area, ours, what);
    JovBench::RequirePainted(w.GetHandle(), area, raw, what);
}

}

JOV_BENCH(text_ellipsis)
{
    ImageDraw w(SIDE, SIDE);
    const int cx = 200;
    auto ours = [&] {
        for (int i = 0; i < CALLS; i++)
            PutTextWithEllipsis(w, i % 7, Row(i), cx, longLine, "...", benchFont, Black());
    };
    auto raw = [&] {
        // Constructed once per run, so selecting the font is spread over 20000 calls and hardly
        // shows in the time of one.
        DirectText direct(w.GetHandle());
        for (int i = 0; i < CALLS; i++) {
            // Left and right edges shift together by 0 to 6 pixels, so the field stays 200 pixels
            // wide, the width at which DT_END_ELLIPSIS cuts.
            RECT rc = { i % 7, Row(i), i % 7 + cx, Row(i) + 20 };
            DrawTextW(w.GetHandle(), longLine, -1, &rc, DT_END_ELLIPSIS | DT_SINGLELINE | DT_NOPREFIX);
        }
    };
    RequireBothPaint(w, ours, raw, "text cut with an ellipsis");
    JovBench::Timing t = JovBench::NsPerOpPair(CALLS, ours, raw);
    JovBench::Report("PutTextWithEllipsis of an 81-character line cut to 200 px", t.ns,
                     "DrawTextW DT_END_ELLIPSIS", t.baselineNs);
}

JOV_BENCH(text_multiline)
{
    ImageDraw w(SIDE, SIDE);
    auto ours = [&] {
        for (int i = 0; i < CALLS; i++)
            DrawMultiLineText(w, i % 7, Row(i), 0, tabbedText, benchFont, Black(), 0);
    };
    auto raw = [&] {
        DirectText direct(w.GetHandle());
        for (int i = 0; i < CALLS; i++) {
            // The lowest start is row 519, which leaves 81 pixels of height for the four lines.
            RECT rc = { i % 7, Row(i), SIDE, SIDE };
            DrawTextW(w.GetHandle(), tabbedText, -1, &rc, DT_EXPANDTABS | DT_NOPREFIX);
        }
    };
    RequireBothPaint(w, ours, raw, "text on several lines with tabs");
    JovBench::Timing t = JovBench::NsPerOpPair(CALLS, ours, raw);
    JovBench::Report("DrawMultiLineText of four lines with tabs", t.ns, "DrawTextW DT_EXPANDTABS", t.baselineNs);
    JovBench::Note("the tabs split each line into two PutText runs, eight in all, and every PutText selects its "
                   "font into the context, which Wine realizes anew; DrawTextW selects nothing");
}

JOV_BENCH(display_text)
{
    ImageDraw w(SIDE, SIDE);
    const Value text = WString(L"A value shown in a list cell");
    const Display& d = DefaultDisplay();
    auto ours = [&] {
        for (int i = 0; i < CALLS; i++)
            d.PaintValue(w, Rect(i % 7, Row(i), i % 7 + 300, Row(i) + 20), text, Black(), Null, 0);
    };
    // Converted once outside the closure, so the PutText side pays nothing for getting the text
    // out of the Value.
    WString plain = text.ToWString();
    auto put = [&] {
        for (int i = 0; i < CALLS; i++)
            w.PutText(i % 7, Row(i), plain, DefaultFont(), Black());
    };
    RequireBothPaint(w, ours, put, "a displayed text");
    JovBench::Timing t = JovBench::NsPerOpPair(CALLS, ours, put);
    JovBench::Report("StdDisplay painting a text (no paper)", t.ns, "PutText of the same text", t.baselineNs);
}
