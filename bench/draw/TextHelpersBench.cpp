// The text helpers and the standard display against what a programmer would call directly on the same
// memory DC in the same run: DrawTextW cutting with an ellipsis, DrawTextW expanding tabs over several
// lines, and PutText of the text a display paints.
#include "Bench.h"

#include "draw/FontHandle.h"
#include "draw/ImageDraw.h"
#include "draw/StdDisplay.h"
#include "draw/TextHelpers.h"

using namespace Jov;

namespace {

const int SIDE = 600;
const int CALLS = 20000;
const Font benchFont(2, 0, 13, 0);
const wchar* const longLine = L"The quick brown fox jumps over the lazy dog and runs on past the end of its field";
const wchar* const tabbedText = L"Name:\tJohn Smith\nStreet:\t12 Long Road\nTown:\tLittle Hampton\nPhone:\t555 0123";

int Row(int i)
{
    return i * 17 % (SIDE - 80);
}

// The font in the context, transparent, black: what DrawTextW needs before the loop.
class DirectText {
public:
    explicit DirectText(HDC dc) : dc_(dc)
    {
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
        SetTextAlign(dc_, TA_BASELINE);
    }

private:
    HDC     dc_;
    HGDIOBJ old_;
};

}

JOV_BENCH(text_ellipsis)
{
    ImageDraw w(SIDE, SIDE);
    const int cx = 200;
    double ours = JovBench::NsPerOp(CALLS, [&] {
        for (int i = 0; i < CALLS; i++)
            PutTextWithEllipsis(w, i % 7, Row(i), cx, longLine, "...", benchFont, Black());
    });
    double raw;
    {
        DirectText direct(w.GetHandle());
        raw = JovBench::NsPerOp(CALLS, [&] {
            for (int i = 0; i < CALLS; i++) {
                RECT rc = { i % 7, Row(i), i % 7 + cx, Row(i) + 20 };
                DrawTextW(w.GetHandle(), longLine, -1, &rc, DT_END_ELLIPSIS | DT_SINGLELINE | DT_NOPREFIX);
            }
        });
    }
    JovBench::Report("PutTextWithEllipsis of an 81-character line cut to 200 px", ours,
                     "DrawTextW DT_END_ELLIPSIS", raw);
}

JOV_BENCH(text_multiline)
{
    ImageDraw w(SIDE, SIDE);
    double ours = JovBench::NsPerOp(CALLS, [&] {
        for (int i = 0; i < CALLS; i++)
            DrawMultiLineText(w, i % 7, Row(i), 0, tabbedText, benchFont, Black(), 0);
    });
    double raw;
    {
        DirectText direct(w.GetHandle());
        raw = JovBench::NsPerOp(CALLS, [&] {
            for (int i = 0; i < CALLS; i++) {
                RECT rc = { i % 7, Row(i), SIDE, SIDE };
                DrawTextW(w.GetHandle(), tabbedText, -1, &rc, DT_EXPANDTABS | DT_NOPREFIX);
            }
        });
    }
    JovBench::Report("DrawMultiLineText of four lines with tabs", ours, "DrawTextW DT_EXPANDTABS", raw);
    JovBench::Note("the tabs split each line into two PutText runs, eight in all, and every PutText selects its "
                   "font into the context, which Wine realizes anew; DrawTextW selects nothing");
}

JOV_BENCH(display_text)
{
    ImageDraw w(SIDE, SIDE);
    const Value text = WString(L"A value shown in a list cell");
    const Display& d = DefaultDisplay();
    double ours = JovBench::NsPerOp(CALLS, [&] {
        for (int i = 0; i < CALLS; i++)
            d.PaintValue(w, Rect(i % 7, Row(i), i % 7 + 300, Row(i) + 20), text, Black(), Null, 0);
    });
    WString plain = text.ToWString();
    double put = JovBench::NsPerOp(CALLS, [&] {
        for (int i = 0; i < CALLS; i++)
            w.PutText(i % 7, Row(i), plain, DefaultFont(), Black());
    });
    JovBench::Report("StdDisplay painting a text (no paper)", ours, "PutText of the same text", put);
}
