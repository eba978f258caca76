/*
 * Prints chosen pages by painting the whole text once for each page in the list, through one
 * PrintPageDraw whose page number must be set before Paint; the version without a list just passes
 * the indexes from 0 to the last page, and each round pairs BeginPage with FinishPage.
 */
#include "PrintRichText.h"

#include "draw/TextMeasure.h"
#include "services/Format.h"

namespace Jov {

void PrintRichText(Draw& w, const RichText& text, const Rect& page)
{
    Vector<int> pages;
    for (int p = 0; p <= text.GetHeight(page).page; p++)
        pages.Add(p);
    PrintRichTextPages(w, text, page, pages);
}

void PrintRichTextPages(Draw& w, const RichText& text, const Rect& page, const Vector<int>& pages)
{
    const int last = text.GetHeight(page).page;
    PrintPageDraw pw(w);
    Size mm = w.GetPageSizeMM();
    int width = page.GetWidth();
    int height = page.GetHeight();
    // Paper comes in millimetres; times 6000 / 254 makes it dots. Paper 210 mm wide is 4960 dots,
    // so a page 3960 wide starts at x = 500.
    int x0 = int((int64(mm.cx) * 6000 / 254 - width) / 2);
    int y0 = int((int64(mm.cy) * 6000 / 254 - height) / 2);
    Font font(2, Font::ITALIC, 90, 0);
    for (int p : pages) {
        w.BeginPage();
        w.MoveOrigin(x0, y0);
        pw.page = p;
        RichPaintParams pi;
        pi.top = PagePos(p, 0);
        pi.bottom = PagePos(p + 1, 0);
        pi.index_entry_color = Null;
        if (text.no_link_color)
            pi.link_color = Null;
        text.Paint(pw, page, pi);
        w.Restore();
        // Drawn after the origin is restored: the footer's place is absolute.
        if (!text.footer.IsEmpty() && last != 0) {
            String footer = Format(text.footer.Begin(), p + 1, last + 1);
            Size sz = MeasureText(footer, font);
            w.PutText(x0 + width - sz.cx, y0 + height + 100, footer, font, Color(0, 0, 0));
        }
        w.FinishPage();
    }
}

}
