// Multi-line text with tab stops and an underlined access key.
#include "TextHelpers.h"

#include "TextMeasure.h"

#include "foundation/CharClass.h"

namespace Jov {

namespace {

// One line's pen: runs of printable characters go out as one PutText each.
class LinePen {
public:
    LinePen(Draw& w, int x, int y, Font font, Color ink) : w_(w), pen_(x), y_(y), font_(font), ink_(ink) {}

    void Put(const wchar* s, int n, Font font)
    {
        if (n <= 0)
            return;
        w_.PutText(pen_, y_, s, font, ink_, n);
        pen_ += MeasureText(s, font, n).cx;
    }
    void Put(const wchar* s, int n) { Put(s, n, font_); }
    // The next stop after the pen, stops lying every step from x.
    void Tab(int x, int step)
    {
        if (step > 0)
            pen_ = x + (pen_ - x + step) / step * step;
    }

private:
    Draw&  w_;
    int    pen_;
    int    y_;
    Font   font_;
    Color  ink_;
};

}

void DrawMultiLineText(Draw& w, int x, int y, int cx, const wchar* text, Font font, Color ink, dword accesskey)
{
    if (!text)
        return;
    // A key of 0 would match every character without a plain letter.
    int  key = int(accesskey & 0xFFFF);
    int  keypos = int(accesskey >> 16);
    bool keyPending = key != 0;
    Font underlined = font;
    underlined.flags |= Font::UNDERLINE;
    int cell = font.CellHeight();
    const wchar* s = text;
    for (int ly = y;; ly += cell) {
        LinePen pen(w, x, ly, font, ink);
        const wchar* run = s;
        int inRun = 0;
        for (; *s && *s != '\n'; s++) {
            int c = *s;
            if (c < 32) {
                pen.Put(run, int(s - run));
                if (c == '\t')
                    pen.Tab(x, 2 * cell);
                run = s + 1;
                inRun = 0;
                continue;
            }
            inRun++;
            if (keyPending && ToUpper(ToAscii(c)) == key && (keypos == 0 || keypos == inRun)) {
                pen.Put(run, int(s - run));
                pen.Put(s, 1, underlined);
                run = s + 1;
                keyPending = false;
            }
        }
        pen.Put(run, int(s - run));
        if (*s != '\n')
            return;
        s++;
    }
}

}
