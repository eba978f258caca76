// The image readers: the binary image form, the packed image string and Values of the drawing types.
// Seeds are what the library writes for images of every alpha kind.
#include "ReadersDrawInternal.h"

#include "draw/Color.h"
#include "draw/Font.h"
#include "draw/ImageStream.h"
#include "foundation/Geometry.h"
#include "foundation/NumberFormat.h"
#include "services/MemStream.h"
#include "services/ValueArray.h"

namespace JovHostile {

using namespace Jov;

namespace {

template <class F>
Image MakeImage(int cx, int cy, F pixel)
{
    PixelBuffer b(cx, cy);
    for (int y = 0; y < cy; y++)
        for (int x = 0; x < cx; x++)
            b[y][x] = pixel(x, y);
    b.SetHotSpot(Point(cx / 2, cy - 1));
    b.SetSecondSpot(Point(1, 2));
    b.SetPhysicalSize(Size(cx * 6, cy * 7));
    return Image(b);
}

String StoredImage(Image img)
{
    StringStream s;
    img.Serialize(s);
    return s.GetText();
}

// What a loaded image shows: size, spots, dots, kind and pixel hash.
String ImageText(const Image& img)
{
    String text = ToTextOf(img);
    text << " " << ToTextOf(img.GetHotSpot()) << " " << ToTextOf(img.GetPhysicalSize()) << " "
         << img.GetAlphaKind() << " " << FormatUnsigned(img.GetHashValue());
    return text;
}

// A loaded image is usable as any other: its pixels are all there, and it stores and loads again to
// the same image.
void ExerciseImage(Image img)
{
    const Pixel* p = img.Pixels();
    unsigned sum = 0;
    for (int i = 0; i < img.GetPixelCount(); i++)
        sum += p[i].a;
    (void)sum;
    StringStream in(StoredImage(img));
    in.SetLoading();
    Image again;
    again.Serialize(in);
    if (in.IsError())
        HostileFail("a loaded image does not load again after storing");
    else if (ImageText(again) != ImageText(img) || !(again == img))
        HostileFail("a loaded image changes when stored and loaded again");
}

bool LoadImage(Stream& s, String& text)
{
    Image before = SampleImages()[2];
    Image img = before;
    img.Serialize(s);
    if (s.IsError()) {
        if (!img.SharesData(before))
            HostileFail("a failed image load changed the image");
        return false;
    }
    ExerciseImage(img);
    text = ImageText(img);
    return true;
}

// The value stored and loaded again; false when the stored form does not load.
bool StoreAndLoad(const Value& v, Value& again)
{
    StringStream out;
    Value copy = v;
    copy.Serialize(out);
    StringStream in(out.GetText());
    in.SetLoading();
    again.Serialize(in);
    return !in.IsError();
}

// A value of a drawing type: its text, hash and comparison work, and what it stores loads again and
// stays itself from then on. (One round trip may settle a value: a font whose face number lies beyond
// the face table reads with an empty name, and stores by that name.)
bool LoadDrawValue(Stream& s, String& text)
{
    Value v;
    v.Serialize(s);
    if (s.IsError())
        return false;
    text = v.ToText();
    v.Hash();
    Value copy = v;
    (void)(copy == v);
    Value once, twice;
    if (!StoreAndLoad(v, once) || !StoreAndLoad(once, twice))
        HostileFail("a loaded value does not load again after storing");
    else if (twice.ToText() != once.ToText())
        HostileFail("a stored and loaded value gives another text after storing and loading again");
    return true;
}

Vector<Value> SampleDrawValues()
{
    Vector<Value> v;
    const Color colors[] = { Color(), Black(), White(), Color(1, 2, 3), InvertColor() };
    for (Color c : colors)
        v.Add(c);
    for (const Image& img : SampleImages())
        v.Add(img);
    const Font fonts[] = { Font(), Font(Null), DefaultFont(), Font(1, Font::BOLD | Font::ITALIC, 20, 0), Font(5, 0, -32000, 3) };
    for (Font f : fonts)
        v.Add(f);
    ValueArray mixed;
    mixed.Add(Color(10, 20, 30));
    mixed.Add(SampleImages()[2]);
    mixed.Add(Value());
    v.Add(mixed);
    for (const Value& x : SampleDrawingValues())
        v.Add(x);
    return v;
}

}

Vector<Image> SampleImages()
{
    Vector<Image> v;
    v.Add(Image());
    v.Add(MakeImage(1, 1, [](int, int) { return Pixel{ 10, 20, 30, 255 }; }));
    v.Add(MakeImage(3, 2, [](int x, int y) { return (x + y) % 2 ? Pixel{ 40, 50, 60, 255 } : ZeroPixel(); }));
    v.Add(MakeImage(16, 16, [](int x, int y) { return byte(x * 16 + y) * Color(200, 100, 50); }));
    v.Add(MakeImage(7, 5, [](int, int) { return ZeroPixel(); }));
    unsigned noise = 12345;
    v.Add(MakeImage(40, 3, [&](int, int) {
        noise = noise * 1103515245 + 12345;
        return Pixel{ byte(noise >> 8), byte(noise >> 16), byte(noise >> 24), 255 };
    }));
    // Compresses about 1000 to 1, as far as deflate goes.
    v.Add(MakeImage(256, 256, [](int, int) { return Pixel{ 1, 2, 3, 4 }; }));
    return v;
}

void ImageStreamSeeds(Vector<String>& seeds)
{
    for (const Image& img : SampleImages())
        seeds.Add(StoredImage(img));
}

bool RunImageStream(const String& input)
{
    return LoadBoth(input, LoadImage);
}

void ImagePackedSeeds(Vector<String>& seeds)
{
    for (const Image& img : SampleImages()) {
        String packed = ImageToPackedString(img);
        if (!packed.IsEmpty())
            seeds.Add(packed);
    }
}

// An image that comes out has the header's size and spots, and packs and unpacks to itself.
bool RunImagePacked(const String& input)
{
    Image img = ImageFromPackedString(input);
    if (img.IsEmpty())
        return false;
    MemReadStream header(input.Begin(), input.GetLength());
    header.GetByte();
    int cx = header.Get16LE();
    int cy = header.Get16LE();
    int hotX = header.Get16LE();
    int hotY = header.Get16LE();
    if (img.GetSize() != Size(cx, cy) || img.GetHotSpot() != Point(hotX, hotY))
        HostileFail("the unpacked image differs from its header");
    String again = ImageToPackedString(img);
    if (img.GetAlphaKind() == IMAGE_EMPTY) {
        if (!again.IsEmpty())
            HostileFail("an all-transparent image packs to a non-empty string");
        return true;
    }
    Image back = ImageFromPackedString(again);
    if (!(back == img) || back.GetSize() != img.GetSize() || back.GetHotSpot() != img.GetHotSpot() ||
        back.GetPhysicalSize() != img.GetPhysicalSize())
        HostileFail("an unpacked image changes when packed and unpacked again");
    return true;
}

void DrawValueSeeds(Vector<String>& seeds)
{
    for (Value& v : SampleDrawValues()) {
        StringStream s;
        v.Serialize(s);
        seeds.Add(s.GetText());
    }
}

bool RunDrawValue(const String& input)
{
    return LoadBoth(input, LoadDrawValue);
}

}
