// Rich text that the viewers and prompts show from outside: documents, translated prompt texts,
// control descriptions and error messages. "richtext-view" sets the input as QTF into a viewer and
// into a RichTextCtrl, lays it out at several widths, paints it, asks for positions and links on a
// grid, selects between positions the input chooses, copies and jumps to labels: the selection must
// stay inside the document. "browser-link" feeds link targets to the shell's filter: only the web and
// mail schemes pass. "prompt-layout" measures a prompt for a message and button labels: the window
// keeps its caps and every part inside it. "error-prompt" escapes an error message: the escaped
// text reads back as the message. Seeds are documents the rich-text library writes, with tables,
// links, labels and objects. "view-bands" shows the document in viewers 300 pixels wide at zooms
// 1/1, 7/10 and 2/1 and one more the input chooses (3/2, 1/3, 5/7 or 11/10), 40 rows high and of 1, 7
// and 300 rows, scrolled to bands over it: each must show that area of a viewer tall enough to show
// it unscrolled, and over the last rows of a document that ends below that viewer, that area of the
// tall viewer scrolled there (the seeds of "qtf-bands": documents whose parts paint outside their
// places, lines of tabs and changing font sizes, documents that begin far down).
#include "ReadersWidgets.h"

#include "hostile/richtext/QtfGenerator.h"
#include "hostile/richtext/ReadersRichText.h"

#include "draw/ImageCache.h"
#include "draw/ImageDraw.h"
#include "richtext/QtfParser.h"
#include "richtext/QtfWriter.h"
#include "foundation/NumericHelpers.h"
#include "services/ErrorValue.h"
#include "services/Format.h"
#include "widgets/Prompt.h"
#include "widgets/PromptLayout.h"
#include "widgets/RichTextView.h"
#include "widgets/ScrollBarStyle.h"

#include <algorithm>

namespace JovHostile {

using namespace Jov;

namespace {

void DocumentSeeds(Vector<String>& seeds)
{
    const char* made[] = {
        "Plain text", "[* Bold] and [/ italic]&second paragraph",
        "[^https://example.invalid/^ a link] and [^file:///c:/x.exe^ another]",
        "[:top: Labelled]&text&[:bottom: End]",
        "before&{{1:1 A:: B:: {{1:1 inner:: x}}:: D}}&after",
        "",
    };
    for (const char* m : made)
        seeds.Add(m);
    seeds.Add(StandardObjectsQtf());
    for (unsigned seed = 1; seed <= 6; seed++)
        seeds.Add(WriteQtf(QtfDocumentGenerator(seed).Document()));
}

unsigned Hash(const String& s)
{
    unsigned h = 2166136261u;
    for (int i = 0; i < s.GetLength(); i++)
        h = (h ^ byte(s[i])) * 16777619u;
    return h;
}

void CheckSelection(const RichTextView& v, const char* when)
{
    int length = v.GetDocument().GetLength();
    if (v.GetSelLow() < 0 || v.GetSelLow() > v.GetSelHigh() || v.GetSelHigh() > length)
        HostileFail((String("selection outside the document ") + when).Begin());
}

void Exercise(RichTextView& v, unsigned h)
{
    static const int widths[] = {0, 40, 300, 900};
    for (int cx : widths) {
        v.SetRect(0, 0, cx, 200);
        ImageDraw w(std::max(cx, 1), 200);
        v.Paint(w);
        for (int y = 0; y < 200; y += 37)
            for (int x = -5; x < cx + 5; x += 61) {
                int pos = v.PositionAt(Point(x, y));
                if (pos > v.GetDocument().GetLength())
                    HostileFail("a position past the end of the document");
                v.LinkAt(pos, Point(x, y));
            }
        Point a(int(h % 300), int(h / 300 % 200)), b(int(h / 7 % 300), int(h / 11 % 200));
        v.LeftDown(a, 0);
        v.LeftDown(b, 0x40000);
        CheckSelection(v, "after a selection");
        int lo = v.GetSelLow();
        v.GetDocument().Copy(lo, v.GetSelHigh() - lo).GetPlainText(true);
        h = h * 1103515245u + 12345u;
    }
    v.ScrollToLabel("top", true);
    v.ScrollToLabel(v.GetQtf().Mid(0, 8), false);
    CheckSelection(v, "after the label jumps");
}

bool RunView(const String& input)
{
    unsigned h = Hash(input);
    RichTextView view;
    view.OnLink = Callback1<const String&>();
    view.SetQtf(input);
    Exercise(view, h);
    RichTextCtrl ctrl;
    ctrl.OnLink = Callback1<const String&>();
    ctrl.SetData(Value(input));
    Exercise(ctrl, h);
    return true;
}

void LinkSeeds(Vector<String>& seeds)
{
    const char* links[] = {
        "http://example.invalid/", "HTTPS://x", "mailto:a@b", "file:///c:/windows/calc.exe", "javascript:x",
        "\\\\server\\share", "c:\\x.exe", "", "http", "ms-settings:", "hTTp:",
    };
    for (const char* l : links)
        seeds.Add(l);
}

bool RunLink(const String& input)
{
    String lower;
    for (int i = 0; i < input.GetLength() && i < 8; i++) {
        char c = input[i];
        lower.AppendChar(byte(c >= 'A' && c <= 'Z' ? c + 32 : c));
    }
    bool scheme = lower.StartsWith("http:") || lower.StartsWith("https:") || lower.StartsWith("mailto:");
    if (IsBrowserLink(input) != scheme)
        HostileFail(scheme ? "a web or mail link refused" : "a link of another scheme passes");
    return scheme;
}

// The message, then the button labels, separated by byte 1; a label that is empty means no button.
bool RunPromptLayout(const String& input)
{
    Vector<String> parts;
    String part;
    for (int i = 0; i < input.GetLength(); i++)
        if (input[i] == 1) {
            parts.Add(part);
            part.Clear();
        }
        else
            part.AppendChar(byte(input[i]));
    parts.Add(part);
    while (parts.GetCount() < 4)
        parts.Add(String());
    const char* text[3];
    for (int i = 0; i < 3; i++)
        text[i] = parts[i + 1].IsEmpty() ? nullptr : parts[i + 1].Begin();
    RichText message = ParseQtf((String("[G1 ") + parts[0]).Begin());
    ZoomRatio z = GetRichTextScreenZoom();
    message.ScaleFormats(z.m, z.d);
    PromptMetrics m = StandardPromptMetrics();
    Size icon(int(Hash(input) % 64), int(Hash(input) / 64 % 64));
    PromptLayout l = LayoutPrompt(m, message, icon, text, 0, Hash(input) & 1);
    Rect window(0, 0, l.cx, l.cy);
    if (l.cx > 550 + m.e + m.scrollBar)
        HostileFail("a prompt wider than its cap");
    if (l.ch > 400 || l.ch < 0 || l.tw < 0)
        HostileFail("a message outside its limits");
    if (!window.Contains(l.message) && !l.message.IsEmpty())
        HostileFail("the message outside the window");
    for (int i = 0; i < 3; i++)
        if (text[i] && l.button[i].bottom > l.cy)
            HostileFail("a button below the window");
    return true;
}

void PromptSeeds(Vector<String>& seeds)
{
    seeds.Add("Question?\1&Yes\1&No\1Cancel");
    seeds.Add("[* Save] the changes to [^https://x^ this]?\1OK");
    seeds.Add(String("A very long line of the prompt's message text, longer than any window. ") +
              "It goes on and on without a break&and has paragraphs&&\1OK\1Cancel");
    seeds.Add("\1\1\1");
}

void ErrorSeeds(Vector<String>& seeds)
{
    const char* messages[] = {
        "Invalid number.", "[* not bold]", "`a` & \\b", "^link^", "{{1:1 x}}", "@$", "", "\xC3\xA9t\xC3\xA9",
    };
    for (const char* m : messages)
        seeds.Add(m);
}

// The length of the well-formed UTF-8 sequence at p (n bytes left), 0 for a malformed one.
int Utf8Length(const byte* p, int n)
{
    int len = p[0] < 0x80 ? 1 : p[0] >= 0xC2 && p[0] < 0xE0 ? 2 : p[0] >= 0xE0 && p[0] < 0xF0 ? 3 : 0;
    if (len == 0 || len > n)
        return 0;
    for (int i = 1; i < len; i++)
        if ((p[i] & 0xC0) != 0x80)
            return 0;
    if (len == 3 && (p[0] == 0xE0 ? p[1] < 0xA0 : p[0] == 0xED && p[1] >= 0xA0))
        return 0;
    return len;
}

// Messages are text the program made (a converter's message, often with the user's typed text in
// it), so they are well-formed UTF-8: malformed bytes and control characters are taken out first.
bool RunErrorText(const String& input)
{
    String plain;
    const byte* p = reinterpret_cast<const byte*>(input.Begin());
    int n = input.GetLength();
    for (int i = 0; i < n;) {
        int len = Utf8Length(p + i, n - i);
        if (len == 0 || p[i] < 32) {
            i++;
            continue;
        }
        plain.Append(reinterpret_cast<const char*>(p + i), len);
        i += len;
    }
    String qtf = DisplayErrorQtf(MakeErrorValue(plain));
    for (int i = 0; i < qtf.GetLength(); i++)
        if (byte(qtf[i]) < 32)
            HostileFail("a control character in the escaped text");
    WString want = plain.IsEmpty() ? WString("Invalid data.") : plain.ToWide();
    if (ParseQtf(qtf).GetPlainText(false) != want)
        HostileFail("the escaped text reads back as another text");
    return true;
}

const ZoomRatio BAND_ZOOMS[] = { ZoomRatio(1, 1), ZoomRatio(7, 10), ZoomRatio(2, 1) };

// The viewer of the size (its scroll bar beside it) showing the text at the zoom, scrolled to pos
// (document units) and painted into w; the position it took.
int PaintView(RichTextView& v, Size size, int pos, ImageDraw& w)
{
    v.SetRect(0, 0, size.cx + ScrollBarThickness(), size.cy);
    v.GetScrollBar().Set(pos);
    v.Paint(w);
    return v.GetScrollBar().GetPos();
}

// The viewer at the zoom scrolled to bands over a tall viewer: from the document's top, bands 40 rows
// high at tops and the first varied ones at the input's tops, against the tall viewer unscrolled; far
// down (anchor > 0) at those rows from anchor, each against the tall viewer scrolled to the same
// position. "" when each shows that area of the tall viewer, else which differs.
String ViewDiffers(RichTextView& v, ZoomRatio z, int anchor, const int* tops, int count, int varied,
                   const BandVariety& variety, BandTargets& t)
{
    const bool farDown = anchor > 0;
    int wholeTop = farDown ? 0 : z.Apply(PaintView(v, WHOLE_PAINT, 0, t.whole));
    return FirstBandDiffering(t, tops, count, varied, variety, "a viewer %d rows high scrolled to %d",
                              [&](BandPair& b, int offset, int& top) {
        const int pos = DivideByZoom(ClampToInt(double(int64(anchor) + offset)), z);
        if (farDown && PaintView(v, WHOLE_PAINT, pos, t.whole) != pos)
            return false;
        if (farDown)
            wholeTop = z.Apply(pos);
        top = z.Apply(PaintView(v, b.size, pos, b.band));
        const int64 row = int64(top) - wholeTop;
        return row >= 0 && row + b.size.cy <= WHOLE_PAINT.cy && !SameAsArea(b.band, b.size, t.whole, int(row), b.area);
    });
}

// At each of the three zooms every band 40 rows high and bands of 1 and 7 rows; at the input's own
// zoom those and one of 300 rows. A document whose end lies below the tall viewer gets bands over its
// last rows too. A viewer paints objects through the image cache: the images made at one zoom are let
// go before the next, so that the input's memory stays that of one zoom's.
bool RunViewBands(const String& input)
{
    RichText text = ParseQtf(input);
    const BandVariety variety = VaryBands(input, WHOLE_PAINT.cy);
    static BandTargets targets;
    for (int k = 0; k < 4; k++) {
        const bool extra = k == 3;
        const ZoomRatio z = extra ? variety.extraZoom : BAND_ZOOMS[k];
        RichTextView v;
        v.SetFrame(NullFrame());
        v.SetZoom(z);
        v.SetText(text);
        // The far bands end where the tall viewer scrolls no further.
        const int lastTop = z.Apply(PaintView(v, WHOLE_PAINT, INT_MAX, targets.whole));
        const int last = std::max(FAR_BAND_TOPS[FAR_BANDS - 1], WHOLE_PAINT.cy);
        const int anchor = lastTop > WHOLE_PAINT.cy + last ? lastTop - last : 0;
        String band = ViewDiffers(v, z, 0, PAINT_BAND_TOPS, PAINT_BANDS, extra ? VARIED_BANDS : VARIED_BANDS - 1,
                                  variety, targets);
        if (band.IsEmpty() && anchor > 0)
            band = ViewDiffers(v, z, anchor, FAR_BAND_TOPS, FAR_BANDS, VARIED_BANDS - 1, variety, targets);
        ClearImageCache();
        if (band.IsEmpty())
            continue;
        String what = Format("%s at zoom %d/%d differs from that area of a tall viewer", band, z.m, z.d);
        HostileFail(what.Begin());
        return true;
    }
    return true;
}

const char* const viewTokens[] = {
    "[", "]", "{{", "}}", "::", "||", "^", "^http://x^", "[:a:", "@@", "`", "&", "\x01", nullptr,
};

} // namespace

void AddRichTextViewReaders(Vector<Reader>& readers)
{
    readers.Add({ "richtext-view", DocumentSeeds, RunView, viewTokens, 2048 });
    // A viewer caches an image of each object it shows, as large as the object's zoomed size, which
    // the input gives in a few digits: at 11/10 and 3/2 an object a thousand dots high takes megabytes.
    readers.Add({ "view-bands", PaintBandSeeds, RunViewBands, PAINT_BAND_TOKENS, 16384 });
    readers.Add({ "browser-link", LinkSeeds, RunLink, nullptr, 16 });
    readers.Add({ "prompt-layout", PromptSeeds, RunPromptLayout, viewTokens, 2048 });
    readers.Add({ "error-prompt", ErrorSeeds, RunErrorText, viewTokens, 1024 });
}

}
