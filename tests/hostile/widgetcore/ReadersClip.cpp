// The readers of clipboard and drag data: "dib" blocks, DROPFILES blocks, the typed image format, text
// offered with and without its wide twin, the performed effect a drop target writes into the data
// object, and a drop target reading another program's data object. Seeds are blocks the framework
// writes, and the "dib" and DROPFILES blocks other programs write.
#include "ReadersWidgetCore.h"
#include "DibSamples.h"
#include "FakeDataObject.h"

#include "draw/PixelBuffer.h"
#include "foundation/Charset8.h"
#include "foundation/CodePage.h"
#include "foundation/StringBuilder.h"
#include "services/Framed.h"

#include <shlobj.h>

#include <cstring>

namespace JovHostile {

using namespace Jov;

namespace {

Vector<Image> SampleImages()
{
    Vector<Image> images;
    const Size sizes[] = {{1, 1}, {3, 2}, {17, 5}, {2, 40}};
    for (Size sz : sizes) {
        PixelBuffer b(sz);
        for (int y = 0; y < sz.cy; y++)
            for (int x = 0; x < sz.cx; x++)
                b[y][x] = (x * 40 + y * 7) % 256 * Color(200, 100 - x, 50 + y);
        images.Add(Image(b));
    }
    return images;
}

int DibStride(int width, int bits)
{
    return int((int64(width) * bits + 31) / 32 * 4);
}

void DibSeeds(Vector<String>& seeds)
{
    for (int i = 0; i < dibSpecCount; i++)
        seeds.Add(MakeDib(dibSpecs[i]).block);
    for (const Image& img : SampleImages())
        seeds.Add(RenderDibClip(img));
}

// An image comes out only for a header whose rows lie inside the block, in the header's size, opaque.
bool RunDib(const String& input)
{
    Image img = ReadDibImage(input);
    if (img.IsEmpty())
        return false;
    BITMAPINFOHEADER h;
    memcpy(&h, input.Begin(), sizeof(h));
    int rows = h.biHeight < 0 ? -h.biHeight : h.biHeight;
    if (img.GetSize() != Size(h.biWidth, rows))
        HostileFail("the image differs in size from its header");
    else if (int64(DibStride(h.biWidth, h.biBitCount)) * rows + 40 > input.GetLength())
        HostileFail("an image came out of a block too short for the rows its header declares");
    for (int i = 0; i < img.GetPixelCount(); i++)
        if (img.Pixels()[i].a != 255) {
            HostileFail("a decoded pixel is not opaque");
            break;
        }
    return true;
}

String DropFilesBlock(const Vector<String>& names, bool wide)
{
    DROPFILES header = {};
    header.pFiles = sizeof(header);
    header.fWide = wide;
    StringBuilder b;
    b.Append(reinterpret_cast<const char*>(&header), sizeof(header));
    for (const String& name : names)
        b.Append(wide ? WideToRawBytes(name.ToWide()) + String(0, 2) : name + String(0, 1));
    b.Append(0, wide ? 2 : 1);
    return String(b);
}

void DropFilesSeeds(Vector<String>& seeds)
{
    Vector<String> names;
    names.Add("C:\\one.txt");
    names.Add("D:\\fold\xC3\xA9r\\two words.png");
    names.Add("x");
    seeds.Add(DropFilesBlock(names, false));
    seeds.Add(DropFilesBlock(names, true));
    seeds.Add(DropFilesBlock(Vector<String>(), true));
}

// Names are never empty, narrow ones hold no zero byte (a wide one may: the default charset keeps an
// escaped raw byte of U+EE00 as byte 0), and together they are no longer than the block allows (a
// wide unit gives at most 3 bytes of UTF-8).
bool RunDropFiles(const String& input)
{
    Vector<String> names = ReadDropFiles(input);
    bool wide = input.GetLength() >= 20 && memcmp(input.Begin() + 16, "\0\0\0\0", 4) != 0;
    int64 total = 0;
    for (const String& name : names) {
        if (name.IsEmpty() || (!wide && memchr(name.Begin(), 0, size_t(name.GetLength()))))
            HostileFail("a file name is empty or holds a zero byte");
        total += name.GetLength();
    }
    if (total > int64(input.GetLength()) * 3 / 2)
        HostileFail("the names are longer than the block holds");
    return !names.IsEmpty();
}

void TypedImageSeeds(Vector<String>& seeds)
{
    for (const Image& img : SampleImages())
        seeds.Add(RenderImageClip(img));
}

// A typed image that loads is an image like any other: it stores and loads again to itself.
bool RunTypedImage(const String& input)
{
    FakeDataObject* data = new FakeDataObject;
    data->Offer(ImageClipFormatName(), input);
    Image img;
    {
        EnteredTarget target(data);
        ClipOffer offer = target.Offer();
        img = GetClipImage(offer);
    }
    data->Release();
    if (img.IsEmpty())
        return false;
    Image again;
    if (!LoadFromString(again, RenderImageClip(img)) || !(again == img))
        HostileFail("a pasted image does not store and load again to itself");
    return true;
}

void TextSeeds(Vector<String>& seeds)
{
    const char* const texts[] = {"plain", "caf\xC3\xA9 cr\xC3\xA8me", "", "line\r\nbreak"};
    for (const char* t : texts) {
        seeds.Add(String("w") + RenderClipWText(String(t)) + String(0, 2));
        seeds.Add(String("t") + ToSystemCodePage(t) + String(0, 2));
    }
}

bool HasZero(const WString& s)
{
    for (int i = 0; i < s.GetLength(); i++)
        if (s[i] == 0)
            return true;
    return false;
}

// The first byte picks the format offered alone ("w": "wtext", else "text"); both getters read it
// and agree.
bool RunText(const String& input)
{
    if (input.IsEmpty())
        return false;
    FakeDataObject* data = new FakeDataObject;
    data->Offer(input[0] == 'w' ? "wtext" : "text", input.Mid(1));
    String narrow;
    WString wide;
    {
        EnteredTarget target(data);
        ClipOffer offer = target.Offer();
        narrow = GetClipString(offer);
        ClipOffer again = target.Offer();
        wide = GetClipWString(again);
    }
    data->Release();
    if (HasZero(wide))
        HostileFail("text read from an offer holds a zero character");
    if (narrow != wide.ToNarrow())
        HostileFail("the 8-bit and the 16-bit getter give different texts");
    if (wide.GetLength() > input.GetLength())
        HostileFail("the text has more characters than its block has bytes");
    return !wide.IsEmpty();
}

void EffectSeeds(Vector<String>& seeds)
{
    const DWORD effects[] = {DROPEFFECT_NONE, DROPEFFECT_COPY, DROPEFFECT_MOVE, DROPEFFECT_LINK};
    for (DWORD e : effects)
        seeds.Add(String(reinterpret_cast<const char*>(&e), 4));
}

// The effect is taken from a block of 4 bytes or more, and only then is the medium owned.
bool RunSetData(const String& input)
{
    UDataObject* object = new UDataObject;
    FORMATETC format = {CLIPFORMAT(ClipFormatCode("Performed DropEffect")), nullptr, DVASPECT_CONTENT,
                        -1, TYMED_HGLOBAL};
    STGMEDIUM medium = {};
    medium.tymed = TYMED_HGLOBAL;
    medium.hGlobal = GlobalBlockOf(input);
    HRESULT r = object->SetData(&format, &medium, TRUE);
    bool taken = r == S_OK;
    if (taken != (input.GetLength() >= 4))
        HostileFail("the effect was refused from a block of 4 bytes or taken from a shorter one");
    int effect = object->GetPerformedEffect();
    if (taken && memcmp(&effect, input.Begin(), 4) != 0)
        HostileFail("the performed effect is not the block's first 32 bits");
    if (!taken)
        GlobalFree(medium.hGlobal);
    object->Release();
    return taken;
}

const DWORD readMedia[] = {TYMED_HGLOBAL, TYMED_NULL, TYMED_ISTREAM, 0};

void ReadSeeds(Vector<String>& seeds)
{
    for (int m = 0; m < 4; m++) {
        seeds.Add(String(char(m), 1) + RenderClipWText(String("wide text")));
        seeds.Add(String(char(m), 1) + RenderDibClip(SampleImages()[1]));
    }
}

// The first byte picks the medium of the answer; only a global memory block gives bytes, and then
// all of them.
bool RunRead(const String& input)
{
    if (input.IsEmpty())
        return false;
    DWORD tymed = readMedia[byte(input[0]) % 4];
    String bytes = input.Mid(1);
    FakeDataObject* data = new FakeDataObject;
    data->Offer("wtext", bytes, tymed);
    String read;
    {
        EnteredTarget target(data);
        read = target.Get()->ReadFormat("wtext");
    }
    data->Release();
    String expected = tymed == TYMED_HGLOBAL ? bytes : String();
    if (read != expected)
        HostileFail("a drop target read other bytes than the data object's global block holds");
    return !read.IsEmpty();
}

}

void AddClipReaders(Vector<Reader>& readers)
{
    readers.Add({ "clip-dib",          DibSeeds,        RunDib,        nullptr, 40 });
    readers.Add({ "clip-dropfiles",    DropFilesSeeds,  RunDropFiles,  nullptr, 16 });
    readers.Add({ "clip-typed-image",  TypedImageSeeds, RunTypedImage, nullptr, 64 });
    readers.Add({ "clip-text",         TextSeeds,       RunText,       nullptr, 16 });
    readers.Add({ "drop-effect",       EffectSeeds,     RunSetData,    nullptr, 8 });
    readers.Add({ "drop-target-read",  ReadSeeds,       RunRead,       nullptr, 8 });
}

}
