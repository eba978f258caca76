// The image-list readers: blocks of image records (compressed here from the mutated record data, as
// the lists' generator compresses them) and run-length pixel rows. Seeds come from the compiled-in
// lists and from hand-made records.
#include "ReadersDrawInternal.h"

#include "draw/ClassicCtrlsImg.h"
#include "draw/CtrlCoreImg.h"
#include "draw/CtrlImg.h"
#include "draw/CtrlsImg.h"
#include "draw/RichTextImg.h"
#include "services/Compress.h"

#include <windows.h>

#include <cstring>
#include <vector>

namespace JovHostile {

using namespace Jov;

namespace {

void PutWord(String& s, int v)
{
    s.AppendChar(v & 0xFF);
    s.AppendChar(v >> 8 & 0xFF);
}

String RecordHeader(int cx, int cy, Point hot, Point second)
{
    String s;
    s.AppendChar(0);
    for (int v : { cx, cy, hot.x, hot.y, second.x, second.y })
        PutWord(s, v);
    return s;
}

// The record of an image as the lists store it: the header, then R, G, B, A per pixel.
String ImageRecord(const Image& img)
{
    String s = RecordHeader(img.GetWidth(), img.GetHeight(), img.GetHotSpot(), img.GetSecondSpot());
    for (int i = 0; i < img.GetPixelCount(); i++) {
        const Pixel& p = img.Pixels()[i];
        for (int c : { p.r, p.g, p.b, p.a })
            s.AppendChar(c);
    }
    return s;
}

int Word(const byte* p)
{
    return p[0] | p[1] << 8;
}

// The images that complete records of the data must give, checked one by one; the number of them.
int CheckRecords(const String& data, const Vector<Image>& images)
{
    const byte* p = reinterpret_cast<const byte*>(data.Begin());
    const byte* end = p + data.GetLength();
    int n = 0;
    while (end - p >= 13) {
        int cx = Word(p + 1), cy = Word(p + 3);
        if (int64(cx) * cy * 4 > end - p - 13)
            break;
        if (n >= images.GetCount()) {
            HostileFail("a complete record gave no image");
            return n;
        }
        const Image& img = images[n];
        Size size = cx && cy ? Size(cx, cy) : Size(0, 0);
        if (img.GetSize() != size)
            HostileFail("an image's size differs from its record");
        else if (!img.IsEmpty() && (img.GetHotSpot() != Point(Word(p + 5), Word(p + 7)) ||
                                    img.GetSecondSpot() != Point(Word(p + 9), Word(p + 11))))
            HostileFail("an image's spots differ from its record");
        else {
            const byte* q = p + 13;
            for (int i = 0; i < img.GetPixelCount(); i++, q += 4) {
                const Pixel& px = img.Pixels()[i];
                if (px.r != q[0] || px.g != q[1] || px.b != q[2] || px.a != q[3]) {
                    HostileFail("an image's pixels differ from its record");
                    break;
                }
            }
        }
        p += 13 + int64(cx) * cy * 4;
        n++;
    }
    if (images.GetCount() != n)
        HostileFail("a block gave images for records that are not complete");
    return n;
}

// A list over the block, which claims one image more than the block holds.
void CheckListOver(const String& block, const Vector<Image>& images)
{
    static const char* const names[] = { "a", "b", "c", "d", "e", "f", "g", "h", "i", "j" };
    int count = images.GetCount() < 9 ? images.GetCount() + 1 : 10;
    ImageList list(nullptr, names, count);
    list.SetPremultiply(false);
    list.AddBlock(reinterpret_cast<const byte*>(block.Begin()), block.GetLength(), count);
    for (int i = 0; i < count; i++) {
        Image img = list.Get(i);
        if (i < images.GetCount() ? !(img == images[i]) || img.GetSize() != images[i].GetSize() : !img.IsEmpty())
            HostileFail("a list's image differs from its block's record");
    }
}

const int WidthBytes = 2;
const int MaxWidth = 300;
// The most a row can read past its codes: a literal run of 127 pixels begun by the last code byte,
// then the end code that the zero padding gives.
const int ReadPast = 1 + 127 * 3 + 1;

// Memory whose last byte is followed by a page that faults on any access.
class GuardedBlock {
public:
    explicit GuardedBlock(int size)
    {
        SYSTEM_INFO si;
        GetSystemInfo(&si);
        size_t page = si.dwPageSize;
        size_t room = (size_t(size) + page - 1) / page * page;
        base_ = static_cast<byte*>(VirtualAlloc(nullptr, room + page, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
        DWORD old;
        VirtualProtect(base_ + room, page, PAGE_NOACCESS, &old);
        end_ = base_ + room;
    }
    ~GuardedBlock() { VirtualFree(base_, 0, MEM_RELEASE); }
    // size bytes that end where the guard page begins.
    byte* Tail(int size) { return end_ - size; }

private:
    byte* base_;
    byte* end_;
};

String WithWidth(int cx, const String& codes)
{
    String s;
    PutWord(s, cx);
    return s + codes;
}

}

void ImageListBlockSeeds(Vector<String>& seeds)
{
    struct { ImageList& list; int first, count; } picks[] = {
        { CtrlsImg::GetList(), 0, 4 },        { CtrlsImg::GetList(), 44, 14 },
        { ClassicCtrlsImg::GetList(), 23, 8 }, { CtrlImg::GetList(), 5, 11 },
        { CtrlImg::GetList(), 96, 2 },        { CtrlCoreImg::GetList(), 3, 1 },
        { RichTextImg::GetList(), 0, 5 },
    };
    for (auto& pick : picks) {
        String data;
        for (int i = pick.first; i < pick.first + pick.count; i++)
            data << ImageRecord(pick.list.Get(i));
        seeds.Add(data);
    }
    String odd = RecordHeader(0, 5, Point(0, 0), Point(0, 0));
    odd << RecordHeader(1, 1, Point(65535, 1), Point(2, 65535)) << String("\x10\x20\x30\x80", 4);
    seeds.Add(odd);
    seeds.Add(RecordHeader(2, 1, Point(0, 0), Point(0, 0)) + String("\xFF\x00\x00\xFF\x01", 5));
}

bool RunImageListBlock(const String& input)
{
    String block = ZlibCompress(input);
    Vector<Image> images = UnpackImageListBlock(block);
    int n = CheckRecords(input, images);
    CheckListOver(block, images);
    return n > 0;
}

void PixelRunSeeds(Vector<String>& seeds)
{
    Image samples[] = { CtrlsImg::S1(), CtrlsImg::HorzPos(), CtrlImg::arrow(), CtrlImg::information(),
                        CtrlImg::focus_h(), ClassicCtrlsImg::TB1() };
    for (const Image& img : samples)
        for (int y = 0; y < img.GetHeight(); y += 3)
            seeds.Add(WithWidth(img.GetWidth(), PackPixelRun(img[y], img.GetWidth())));
    seeds.Add(WithWidth(8, String("\x83\x10\x20\x30\xC2", 5) + String(0, 1)));
    seeds.Add(WithWidth(300, String("\x7F", 1) + String('\x55', 381) + String("\xC0\xBF\x01\x02\x03\x80", 6)));
}

bool RunPixelRun(const String& input)
{
    if (input.GetLength() < WidthBytes)
        return false;
    const byte* in = reinterpret_cast<const byte*>(input.Begin());
    int cx = 1 + Word(in) % MaxWidth;
    int length = input.GetLength() - WidthBytes;
    // The codes, then zeros, then a page that faults; the row ends where a page that faults begins.
    GuardedBlock codeBlock(length + ReadPast);
    byte* codes = codeBlock.Tail(length + ReadPast);
    memcpy(codes, in + WidthBytes, length);
    memset(codes + length, 0, ReadPast);
    GuardedBlock rowBlock(cx * int(sizeof(Pixel)));
    Pixel* row = reinterpret_cast<Pixel*>(rowBlock.Tail(cx * int(sizeof(Pixel))));
    memset(row, 0x5A, cx * sizeof(Pixel));

    const byte* end = UnpackPixelRun(row, codes, cx);
    if (end <= codes || end > codes + length + ReadPast)
        HostileFail("the row's end lies outside its codes");
    for (int i = 0; i < cx; i++)
        if (row[i].a != 255 && row[i] != Pixel{ 0, 0, 0, 0 }) {
            HostileFail("a decoded pixel is neither opaque nor transparent");
            break;
        }
    String again = PackPixelRun(row, cx);
    std::vector<Pixel> back(cx);
    UnpackPixelRun(back.data(), reinterpret_cast<const byte*>(again.Begin()), cx);
    if (memcmp(back.data(), row, cx * sizeof(Pixel)) != 0)
        HostileFail("a decoded row changes when packed and unpacked again");
    return end <= codes + length;
}

}
