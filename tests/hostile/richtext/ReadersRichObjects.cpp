// "rich-objects": the standard object kinds reading outside data. An input is a kind (its first byte,
// modulo the kinds below) and the stored text (the rest), read with RichEmbed::ReadNamed, sized,
// painted into a small image, made into a small image and written back. Data that does not decode
// must take the kind's failure path: "image" an empty image, "PNG" its bytes kept, "rawimage" and
// "PING" no raster, "Drawing" void data; every kind that keeps its text writes it back byte for byte.
// Seeds are the stored texts of valid objects of every kind.
#include "ReadersRichText.h"

#include "richtext/Document.h"
#include "richtext/ObjectMakers.h"
#include "richtext/QtfWriter.h"

#include "draw/DrawingDraw.h"
#include "draw/ImageAnyDraw.h"
#include "draw/ImageStream.h"
#include "draw/PixelBuffer.h"
#include "draw/StreamRaster.h"
#include "draw/plugin/png/Png.h"
#include "services/MemStream.h"

namespace JovHostile {

using namespace Jov;

namespace {

// A stored input names its kind only by position here, so reordering or inserting entries changes
// what existing inputs mean; append instead, though even that shifts bytes at or past the old
// count.
const char* const kinds[] = { "image", "PNG", "rawimage", "iml", "Drawing", "PING", "hostile-unknown" };
const int KINDS = int(sizeof(kinds) / sizeof(kinds[0]));

const Size SMALL(24, 16);

Image SeedImage(Size size, bool alpha)
{
    PixelBuffer b(size);
    for (int y = 0; y < size.cy; y++)
        for (int x = 0; x < size.cx; x++) {
            // Alpha rises from left to right and stays below 255: a width of 5 gives 0, 51, 102,
            // 153, 204. The colour channels are scaled by it, so none exceeds its alpha, as
            // premultiplied pixels require.
            byte a = alpha ? byte(x * 255 / size.cx) : 255;
            b[y][x] = Pixel{ byte(y * 9 * a / 255), byte(x * 5 * a / 255), byte(a / 2), a };
        }
    b.SetPhysicalSize(Size(size.cx * 7, size.cy * 7));
    return Image(b);
}

String Seed(int kind, const String& stored)
{
    // The character-and-count form keeps the byte 0 that selects kind 0, "image".
    return String(char(kind), 1) + stored;
}

// Asks only whether some raster format recognises the bytes; the opened raster belongs to the
// caller and is freed here.
bool HasRaster(const String& data)
{
    StringStream s(data);
    StreamRaster* r = StreamRaster::OpenByContent(s);
    delete r;
    return r != nullptr;
}

// The kind is held by name, not by index, because StandardObjectsQtf hands it straight to
// ReadNamed while RichObjectSeeds looks it up in the table.
struct EmbeddedSeed : Moveable<EmbeddedSeed> {
    String kind;
    String stored;

    EmbeddedSeed(const char* kind, const String& stored) : kind(kind), stored(stored) {}
};

Vector<EmbeddedSeed> StandardObjectSeeds()
{
    Image opaque = SeedImage(Size(12, 9), false);
    Image alpha = SeedImage(Size(5, 17), true);
    DrawingDraw w(120, 80);
    w.FillRect(10, 10, 50, 30, Blue());
    w.PutImage(60, 5, opaque);
    w.PutText(3, 40, "drawn", DefaultFont(), Black());
    Drawing drawing = w.GetResult();
    PNGEncoder png;
    Vector<EmbeddedSeed> seeds;
    seeds.Add(EmbeddedSeed("image", ImageToPackedString(opaque)));
    seeds.Add(EmbeddedSeed("image", ImageToPackedString(alpha)));
    seeds.Add(EmbeddedSeed("PNG", png.EncodeToString(alpha)));
    seeds.Add(EmbeddedSeed("PNG", PNGEncoder(8, IMAGE_OPAQUE).EncodeToString(opaque)));
    seeds.Add(EmbeddedSeed("rawimage", png.EncodeToString(opaque)));
    seeds.Add(EmbeddedSeed("iml", "CtrlImg:arrow"));
    seeds.Add(EmbeddedSeed("iml", "DrawImg::threedots"));
    RichEmbed drawn = CreateDrawingObject(drawing, 0, 0);
    // The kind's own writer makes the stored form, so the seed is text its reader takes back.
    seeds.Add(EmbeddedSeed("Drawing", drawn.GetType().WriteData(drawn.data)));
    seeds.Add(EmbeddedSeed("PING", png.EncodeToString(opaque)));
    // The explicit length of 18 keeps the leading byte 0, at which a C string would end.
    seeds.Add(EmbeddedSeed("hostile-unknown", String("\x00\x01\xFF data of nobody", 18)));
    return seeds;
}

void RichObjectSeeds(Vector<String>& seeds)
{
    // A seed whose name is not in the table is dropped without notice.
    for (const EmbeddedSeed& s : StandardObjectSeeds())
        for (int k = 0; k < KINDS; k++)
            if (s.kind == kinds[k])
                seeds.Add(Seed(k, s.stored));
}

bool RunRichObjects(const String& input)
{
    if (input.IsEmpty())
        return false;
    // The cast keeps the index from going negative where char is signed: 0xFF is 255, and 255 % 7
    // picks "iml". An input of one byte is valid and gives an empty stored text.
    String kind = kinds[byte(input[0]) % KINDS];
    String stored = input.Mid(1);
    RichEmbed object;
    object.ReadNamed(kind, stored, SMALL);
    RichObjectType& type = object.GetType();
    ImageAnyDraw target(SMALL);
    object.Paint(target, SMALL);
    Image made = type.ToImage(object.data, SMALL, 0);
    // An empty image is accepted as the outcome of data that did not decode.
    if (!made.IsEmpty() && made.GetSize() != SMALL && kind != "PNG")
        HostileFail("an object's image has another size than the one asked for");
    String written = object.type ? type.WriteData(object.data) : object.data.ToString();

    // These two may be written back in another form once decoded, so their failure cases are
    // checked separately below.
    bool keepsText = kind != "PNG" && kind != "Drawing";
    if (keepsText && written != stored)
        HostileFail("the kind does not write its stored text back byte for byte");
    // From here on the result tells whether the stored data decoded, not whether a check passed;
    // failed checks go through HostileFail.
    if (kind == "image")
        return !ImageFromPackedString(stored).IsEmpty();
    if (kind == "PNG") {
        // Once decoded, the object holds an image in place of the bytes, so there is nothing to
        // compare.
        if (object.data.TypeNumber() == IMAGE_VALUE)
            return true;
        if (written != stored || object.GetTypeName() != "PNG")
            HostileFail("PNG bytes that do not decode are not kept as they came");
        return false;
    }
    if (kind == "rawimage" || kind == "PING")
        return HasRaster(stored);
    if (kind == "iml")
        return !made.IsEmpty();
    if (kind == "Drawing") {
        if (IsVoidValue(object.data)) {
            if (!written.IsEmpty() || object.pixelSize != Size(0, 0))
                HostileFail("a drawing that did not load has data or a size");
            return false;
        }
        return true;
    }
    return true;
}

// At the start of an input, "\x01" selects "PNG" and "\x04" "Drawing"; the PNG signature there
// would select "Drawing" too, since 0x89 % 7 is 4.
const char* const objectTokens[] = {
    "\x01", "\x04", "\xFF\xFF", "\x80", "\x89PNG\r\n\x1A\n", "IHDR", "IDAT", "IEND", "\x78\x9C",
    ":", "::", "CtrlImg:", "\xFF\xFF\xFF\x7F", nullptr,
};

}

// Puts every seed object, the unknown kind included, into one paragraph, so that the QTF readers
// meet them all in a single text.
String StandardObjectsQtf()
{
    RichText text;
    RichParagraph p;
    for (const EmbeddedSeed& s : StandardObjectSeeds()) {
        RichEmbed object;
        object.ReadNamed(s.kind, s.stored, Size(60, 40));
        p.AddObject(object, RichCharFormat());
    }
    text.CatPara(p, text.styles);
    return WriteQtf(text);
}

void AddRichObjectReaders(Vector<Reader>& readers)
{
    readers.Add({ "rich-objects", RichObjectSeeds, RunRichObjects, objectTokens, 33000 });
}

}
