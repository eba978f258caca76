// Captions and cached objects. A QTF caption of about 120 bytes painted through DrawPlainOrRichText
// into the GDI back buffer (parsed, scaled and laid out again on each paint) against the same text
// as a plain caption through the same function and against DrawTextW of it on the buffer's device
// context. Then the second paint of a page of 20 PNG objects, their images coming from the made-image
// cache, against putting the same images at the same sizes straight on the buffer.
#include "Bench.h"
#include "PaintedPixels.h"

#include "richtext/Document.h"
#include "richtext/PlainOrRichText.h"

#include "draw/BackDraw.h"
#include "draw/PixelBuffer.h"
#include "draw/ScreenDraw.h"
#include "draw/plugin/png/Png.h"
#include "foundation/Charset.h"

#include <cstring>

namespace {

using namespace JovBench;
using namespace Jov;

const char* const QTF_CAPTION = "\x01[* Bold] and [/ italic] text, [_ underlined] words and a [@(0.0.255) blue] "
                                "part in one caption line of a dialog";
const char* const PLAIN_CAPTION = "Bold and italic text, underlined words and a blue part in one caption line of a dialog";

const int OBJECTS = 20;

Image Picture(int seed)
{
    PixelBuffer b(64, 48);
    for (int y = 0; y < 48; y++)
        for (int x = 0; x < 64; x++)
            b[y][x] = Color((x * 4 + seed * 11) & 255, (y * 5) & 255, seed * 12 & 255).ToPixel();
    return Image(b);
}

}

JOV_BENCH(plainorrichtext)
{
    const int PAINTS = 10000;
    const Size extent(700, 60);
    BackDraw buffer;
    buffer.Create(ScreenInfoDraw(), extent);
    HDC dc = buffer.GetHandle();
    Font font = DefaultFont();
    Note("QTF caption of %d bytes", int(strlen(QTF_CAPTION)));
    auto qtf = [&] {
        for (int i = 0; i < PAINTS; i++)
            DrawPlainOrRichText(buffer, 2, 2, extent.cx - 4, QTF_CAPTION, font, Black(), 0);
    };
    auto plain = [&] {
        for (int i = 0; i < PAINTS; i++)
            DrawPlainOrRichText(buffer, 2, 2, extent.cx - 4, PLAIN_CAPTION, font, Black(), 0);
    };
    WString wide = ToUnicode(PLAIN_CAPTION, int(strlen(PLAIN_CAPTION)), 0);
    // The baseline's font goes back out after each pass, so the buffer finds the context as it left it.
    auto drawText = [&] {
        HGDIOBJ old = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
        for (int i = 0; i < PAINTS; i++) {
            RECT r = { 2, 2, extent.cx - 2, extent.cy };
            DrawTextW(dc, reinterpret_cast<const WCHAR*>(wide.Begin()), wide.GetLength(), &r, DT_LEFT | DT_NOPREFIX);
        }
        SelectObject(dc, old);
    };
    const RECT area = { 0, 0, extent.cx, extent.cy };
    RequirePainted(dc, area, qtf, "the QTF caption");
    RequirePainted(dc, area, plain, "the plain caption");
    RequirePainted(dc, area, drawText, "DrawTextW of the caption");
    Timing toPlain = NsPerOpPair(PAINTS, qtf, plain);
    Timing toDrawText = NsPerOpPair(PAINTS, qtf, drawText);
    GdiFlush();
    Report("DrawPlainOrRichText of a QTF caption", toPlain.ns, "the same of the plain text", toPlain.baselineNs);
    Report("DrawPlainOrRichText of a QTF caption", toDrawText.ns, "DrawTextW of the plain text",
           toDrawText.baselineNs);
}

JOV_BENCH(cachedobjects)
{
    PNGEncoder png;
    RichText doc;
    RichParagraph p;
    Vector<Image> images;
    const Size display(600, 450);   // dots: 96 x 72 pixels at the screen zoom
    for (int i = 0; i < OBJECTS; i++) {
        images.Add(Picture(i));
        RichEmbed object;
        object.ReadNamed("PNG", png.EncodeToString(images.Top()), display);
        p.AddObject(object, RichCharFormat());
    }
    doc.CatPara(p, doc.GetStyles());
    ZoomRatio z = GetRichTextScreenZoom();
    const int width = 800;
    const Size extent(width, 600);
    BackDraw buffer;
    buffer.Create(ScreenInfoDraw(), extent);
    RichPaintParams pi;
    pi.zoom = z;
    doc.Paint(buffer, 0, 0, width, pi);   // the first paint makes the cached images

    // Where the paint puts each object: its screen size, in rows as wide as the page.
    Size shown(z.Apply(display.cx), z.Apply(display.cy));
    const int ROUNDS = 300;
    auto cached = [&] {
        for (int i = 0; i < ROUNDS; i++)
            doc.Paint(buffer, 0, 0, width, pi);
    };
    int perRow = width / shown.cx;
    auto direct = [&] {
        for (int i = 0; i < ROUNDS; i++)
            for (int k = 0; k < OBJECTS; k++)
                buffer.PutImage(k % perRow * shown.cx, k / perRow * shown.cy, shown.cx, shown.cy, images[k]);
    };
    const RECT area = { 0, 0, extent.cx, extent.cy };
    RequirePainted(buffer.GetHandle(), area, cached, "the page of objects");
    RequirePainted(buffer.GetHandle(), area, direct, "the images put directly");
    Timing t = NsPerOpPair(ROUNDS, cached, direct);
    GdiFlush();
    Note("%d PNG objects of 64x48 pixels shown at %dx%d", OBJECTS, shown.cx, shown.cy);
    Report("second paint of a page of PNG objects, cached", t.ns, "PutImage of the same images", t.baselineNs);
}
