// Painting one laid-out page of a long generated document (prose in three fonts, with a table) at
// the screen zoom into the GDI target's back buffer, against the floor of putting its text there: the
// same lines drawn with raw GDI on the buffer's device context, the same font handles selected and
// ExtTextOutW at the positions and advances the layout computed, recorded once beforehand. Then a
// paragraph of forty objects of 1999 x 1999 dots painted into a 160 x 160 window, of which only a
// corner of the first shows, against the raw GDI that fills that corner as the object paints it.
#include "Bench.h"

#include "richtext/Document.h"
#include "richtext/QtfParser.h"

#include "draw/BackDraw.h"
#include "draw/DrawingDraw.h"
#include "draw/FontHandle.h"
#include "draw/LookVars.h"
#include "draw/ScreenDraw.h"

namespace {

using namespace JovBench;
using namespace Jov;

const Rect PAGE(0, 0, 4800, 6600);   // dots: 8 by 11 inches
const int  TABLE_AFTER = 30;          // the paragraph the table follows

WString Words(unsigned& state, int count)
{
    WString text;
    for (int i = 0; i < count; i++) {
        state = state * 1103515245 + 12345;
        int length = 2 + (state >> 16) % 9;
        for (int j = 0; j < length; j++) {
            state = state * 1103515245 + 12345;
            text.AppendChar('a' + (state >> 16) % 26);
        }
        text.AppendChar(' ');
    }
    return text;
}

RichText Generated()
{
    RichCharFormat fonts[3];
    fonts[1].font = Font(1, Font::BOLD, 90, 0);
    fonts[2].font = Font(3, Font::ITALIC, 110, 0);
    RichText doc;
    unsigned state = 1234;
    for (int i = 0; i < 120; i++) {
        RichParagraph p;
        p.format.spaceAfter = 40;
        for (int run = 0; run < 6; run++)
            p.AddText(Words(state, 4 + run % 5), fonts[(i + run) % 3]);
        doc.CatPara(p, doc.GetStyles());
        if (i == TABLE_AFTER) {
            RichTable t;
            for (int c = 0; c < 3; c++)
                t.AddColumn(1);
            for (int r = 0; r < 12; r++)
                for (int c = 0; c < 3; c++) {
                    RichTxt cell;
                    RichParagraph cp;
                    cp.AddText(Words(state, 3 + c), fonts[c]);
                    cell.CatPara(cp, doc.GetStyles());
                    t.SetCellText(r, c, cell);
                }
            doc.CatTable(t);
        }
    }
    return doc;
}

RichPaintParams PageParams(int page)
{
    RichPaintParams pi;
    pi.zoom = GetRichTextScreenZoom();
    pi.top = PagePos(page, 0);
    pi.bottom = PagePos(page + 1, 0);
    return pi;
}

// Forty objects of no registered kind, 1999 dots square, each after a letter: at 160 dots wide each
// stands on a line of its own, and the window shows the first one from below the letter's line.
void ObjectsOutsideTheView()
{
    String qtf;
    for (int i = 0; i < 40; i++)
        qtf << "x@@:1999&1999`a`";
    RichText doc = ParseQtf(qtf);
    const Size WINDOW(160, 160);
    BackDraw buffer;
    buffer.Create(ScreenInfoDraw(), WINDOW);
    HDC dc = buffer.GetHandle();
    doc.GetHeight(WINDOW.cx);
    int top = doc.GetCaret(1, Rect(0, 0, WINDOW.cx, 0x0FFFFFFF)).top;

    const int ROUNDS = 200;
    double paint = NsPerOp(ROUNDS, [&] {
        for (int i = 0; i < ROUNDS; i++) {
            PatBlt(dc, 0, 0, WINDOW.cx, WINDOW.cy, WHITENESS);
            doc.Paint(buffer, 0, 0, WINDOW.cx);
        }
    });
    RequireWork(GetPixel(dc, WINDOW.cx / 2, WINDOW.cy - 1) == COLORREF(LookFace().Packed()),
                "the window shows the first object");
    HBRUSH face = CreateSolidBrush(LookFace().Packed());
    double gdi = NsPerOp(ROUNDS, [&] {
        for (int i = 0; i < ROUNDS; i++) {
            PatBlt(dc, 0, 0, WINDOW.cx, WINDOW.cy, WHITENESS);
            RECT shown = { 0, top, WINDOW.cx, WINDOW.cy };
            FillRect(dc, &shown, face);
        }
    });
    DeleteObject(face);
    Report("RichText::Paint of 40 objects 1999 dots square into 160 x 160", paint,
           "FillRect of the object's part that shows (no text)", gdi);
}

}

JOV_BENCH(documentpaint)
{
    RichText doc = Generated();
    ZoomRatio z = GetRichTextScreenZoom();
    Size extent(z.Apply(PAGE.right), z.Apply(PAGE.bottom));
    BackDraw buffer;
    buffer.Create(ScreenInfoDraw(), extent);
    HDC dc = buffer.GetHandle();
    auto clear = [&] { PatBlt(dc, 0, 0, extent.cx, extent.cy, WHITENESS); };
    int pages = doc.GetHeight(PAGE).page + 1;
    // The page measured is the one the table begins on.
    const int PRINTED = doc.GetPartContext(TABLE_AFTER + 1, doc.MakeContext(PAGE)).page;

    // The lines of the page as the layout places them, for the raw calls.
    DrawingDraw recorder(extent);
    PrintPageDraw record(recorder);
    record.page = PRINTED;
    doc.Paint(record, PAGE, PageParams(PRINTED));
    Vector<DrawingCommand> lines;
    for (const DrawingCommand& c : recorder.GetCommands())
        if (c.opcode == DRAWING_TEXT)
            lines.Add(c);

    const int ROUNDS = 200;
    PrintPageDraw pw(buffer);
    pw.page = PRINTED;
    double paint = NsPerOp(ROUNDS, [&] {
        for (int i = 0; i < ROUNDS; i++) {
            clear();
            doc.Paint(pw, PAGE, PageParams(PRINTED));
        }
    });
    double gdi = NsPerOp(ROUNDS, [&] {
        for (int i = 0; i < ROUNDS; i++) {
            clear();
            for (const DrawingCommand& c : lines) {
                SelectObject(dc, GetFontHandle(c.font, 0));
                SetTextColor(dc, c.color.Packed());
                ExtTextOutW(dc, c.x, c.y, 0, nullptr, reinterpret_cast<const WCHAR*>(c.text.Begin()),
                            c.text.GetLength(), c.dx.IsEmpty() ? nullptr : c.dx.Begin());
            }
        }
    });
    GdiFlush();
    Note("%d pages; page %d holds %d text pieces; %dx%d pixels at zoom %d/%d", pages, PRINTED + 1,
         lines.GetCount(), extent.cx, extent.cy, z.m, z.d);
    Note("RichText::Paint %.1f us per page, raw ExtTextOutW %.1f us", paint / 1000, gdi / 1000);
    Report("RichText::Paint of one page, screen zoom", paint, "ExtTextOutW of its lines", gdi);
    ObjectsOutsideTheView();
}
