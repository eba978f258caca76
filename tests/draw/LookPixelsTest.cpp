// Looks painted through the chain into a recording, and the recording played into an image: the exact
// pixels of a colour's edge, a ring border around its face, a look's body clipped to its rectangle and
// an image painted over a look in the ink asked at paint time.
#include "GdiTestSupport.h"

#include "draw/DrawingDraw.h"
#include "draw/Look.h"

#include <functional>
#include <string>

using namespace Jov;
using namespace JovTest;

namespace {

const BorderColors twoRings = { 2, { { Red, Green, Blue, Black }, { White, White, Gray, Gray } } };

Color inkNow;
Color InkNow(int)
{
    return inkNow;
}

struct Letter { char c; Color color; };

// One letter per pixel, rows separated by '/'; the canvas starts aqua ('.').
std::string Letters(const Image& img)
{
    const Letter letters[] = {
        { '.', Aqua() }, { 'R', Red() }, { 'G', Green() }, { 'B', Blue() }, { 'K', Black() },
        { 'W', White() }, { 'g', Gray() }, { 'Y', Yellow() }, { 'M', Magenta() },
    };
    std::string s;
    for (int y = 0; y < img.GetHeight(); y++) {
        if (y)
            s += '/';
        for (int x = 0; x < img.GetWidth(); x++) {
            char c = '?';
            for (const Letter& l : letters)
                if (img[y][x] == Opaque(l.color))
                    c = l.c;
            s += c;
        }
    }
    return s;
}

// paint records into a DrawingDraw of 8 x 6, which is then played into an aqua image.
std::string Painted(const std::function<void(Draw&)>& paint)
{
    DrawingDraw rec(8, 6);
    paint(rec);
    ImageDraw w(8, 6);
    w.FillRect(0, 0, 8, 6, Aqua());
    w.PutDrawing(0, 0, 8, 6, rec.GetResult());
    return Letters(w);
}

class LookPixelsTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterLookFunction(StandardLookFunction); }
};

}

TEST_F(LookPixelsTest, LooksPaintTheirExactPixels)
{
    Value border = LookBorder(&twoRings, Yellow());
    Image mask = SolidImage(2, 2, Opaque(White()));
    inkNow = Green();
    Value withImage = LookWithImage(Red(), mask, InkNow, 0, Point(1, 0));
    inkNow = Magenta();
    struct Case { const char* what; std::function<void(Draw&)> paint; const char* pixels; };
    const Case cases[] = {
        { "colour", [](Draw& w) { PaintLook(w, Rect(1, 1, 7, 5), Blue()); },
          "......../.BBBBBB./.BBBBBB./.BBBBBB./.BBBBBB./........" },
        { "colour edge leaves the inside", [](Draw& w) { PaintLookEdge(w, Rect(1, 1, 7, 5), Blue()); },
          "......../.BBBBBB./.B....B./.B....B./.BBBBBB./........" },
        { "border: rings around the face", [&](Draw& w) { PaintLook(w, Rect(0, 0, 8, 6), border); },
          "RGGGGGGB/RWWWWWgB/RWYYYYgB/RWYYYYgB/RggggggB/KKKKKKKK" },
        { "border edge: the rings alone", [&](Draw& w) { PaintLookEdge(w, Rect(0, 0, 8, 6), border); },
          "RGGGGGGB/RWWWWWgB/RW....gB/RW....gB/RggggggB/KKKKKKKK" },
        { "body: the face fills the rectangle", [&](Draw& w) { PaintLookBody(w, Rect(2, 1, 6, 5), border); },
          "......../..YYYY../..YYYY../..YYYY../..YYYY../........" },
        { "image in the ink of paint time", [&](Draw& w) { PaintLook(w, Rect(1, 1, 7, 5), withImage); },
          "......../.RRRRRR./.RRRMMR./.RRRMMR./.RRRRRR./........" },
        { "Null look", [](Draw& w) { PaintLook(w, Rect(0, 0, 8, 6), Value()); },
          "......../......../......../......../......../........" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Painted(c.paint), c.pixels) << c.what;
}
