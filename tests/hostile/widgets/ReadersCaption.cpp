// "caption": a label text from a translation file or program data, plain or QTF (first byte 1), set
// with its access-key marker, measured, and painted with an image on either side into rectangles
// down to no width at all, where the width left to the text goes negative; the same text is a menu
// entry's too (ReadersMenuEntry.cpp). Seeds are the library's
// texts registered at start-up (the library's table among them) and the captions its tests use. Every input is a valid caption: the promise is no crash,
// no hang, bounded memory, a stored text no longer than the input and a size that is never negative.
#include "ReadersWidgets.h"

#include "draw/ImageDraw.h"
#include "services/Translate.h"
#include "widgets/Label.h"

#include <cstring>

namespace JovHostile {

using namespace Jov;

namespace {

void CaptionSeeds(Vector<String>& seeds)
{
    const char* captions[] = {
        "&Name", "Save &as", "Caption", "Two\nlines", "&&x", "x&", "\1[* Bold] and plain words",
        "\1[A3* Unable to read the directory !]&&", "Error writing file [* \1%s\1].", "Delete %s\tDelete",
        "All pages\nCurrent page\nPages from", "&1 page\n&2 pages\n&4 pages\n&8 pages", "\1", "",
    };
    for (const char* c : captions)
        seeds.Add(c);
    for (TranslationModule* m : TranslationModules())
        for (int i = 0; i < m->map.GetCount(); i++)
            seeds.Add(m->map.GetKey(i).text);
}

Image Square(Color c)
{
    ImageDraw w(10, 10);
    w.FillRect(0, 0, 10, 10, c);
    return w;
}

bool RunCaption(const String& input)
{
    static const Image left = Square(Color(255, 0, 0));
    static const Image right = Square(Color(0, 0, 255));
    Label label;
    label.SetTextWithKey(input);
    if (label.GetText().GetLength() > int(strlen(input)))
        HostileFail("the stored text grew");
    label.SetLeftImage(left, 4).SetRightImage(right, 4);
    Size sz = label.GetLabelSize();
    if (sz.cx < 0 || sz.cy < 0)
        HostileFail("a negative label size");
    const int widths[] = { sz.cx + 30, sz.cx / 2, 12, 1, 0 };
    for (int cx : widths) {
        ImageDraw w(cx > 0 ? cx : 1, 40);
        Size painted = label.PaintLabel(w, Rect(0, 0, cx, 40), cx % 2 != 0, cx == 12, true, true);
        if (painted.cx < 0 || painted.cy < 0)
            HostileFail("a negative painted size");
    }
    RunMenuEntryText(input);
    RunToolCaption(input);
    return true;
}

const char* const captionTokens[] = {
    "&", "&&", "\x01", "\n", "\t", "\r", "\x7f", "[", "]", "[*", "[A3", "{{", "}}", "||", "::", "@@", "\b",
    "\xc3\xa9", "\xe6\xbc\xa2", "\t\t", "&\t&", nullptr,
};

} // namespace

void AddCaptionReaders(Vector<Reader>& readers)
{
    readers.Add({ "caption", CaptionSeeds, RunCaption, captionTokens, 1024 });
}

}
