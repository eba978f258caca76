// A top-level window's background read back from its window: the dialog face of the look by
// default, whatever the value and colours, and any other item once set, painted with the look's text
// ink and shadow paper.
#include "Painting.h"
#include "TopWindows.h"

#include "widgetcore/DialogBackground.h"

#include "draw/AttrText.h"
#include "draw/LookVars.h"
#include "draw/StdDisplay.h"
#include "draw/ValueDisplays.h"
#include "foundation/Singleton.h"

using namespace Jov;
using namespace JovTest;

namespace {

// Sets the face and shadow colours of the look for one test.
class ScopedLookColors {
public:
    ScopedLookColors(Color face, Color shadow) : face_(LookFace()), shadow_(LookShadow())
    {
        SetLookFace(face);
        SetLookShadow(shadow);
    }
    ~ScopedLookColors()
    {
        SetLookFace(face_);
        SetLookShadow(shadow_);
    }

private:
    Color face_, shadow_;
};

const Color face(10, 120, 200);
const Color shadow(90, 30, 60);

}

TEST_F(TopWindowTest, DialogBackgroundFillsWithTheFaceColourWhateverItIsGiven)
{
    ScopedLookColors look(face, shadow);
    ImageDraw w(30, 20);
    w.FillRect(0, 0, 30, 20, White());
    StaticInstance<DialogBackground>().PaintValue(w, Rect(5, 5, 25, 15), AttrText("x"), Red(), Green(), 0);
    Image img = w;
    EXPECT_EQ(PixelAt(img, 5, 5), face);
    EXPECT_EQ(PixelAt(img, 24, 14), face);
    EXPECT_EQ(PixelAt(img, 4, 5), White());
    EXPECT_EQ(PixelAt(img, 25, 14), White());
    EXPECT_EQ(StaticInstance<DialogBackground>().PreferredSize(Value()), Size(1, 1));
}

TEST_F(TopWindowTest, BackgroundIsTheDialogFaceUntilAnotherItemIsSet)
{
    ScopedLookColors look(face, shadow);
    struct Case { const char* what; PaintItem item; Color color; };
    const Case cases[] = {
        { "the default", PaintItem(), face },
        { "a colour", PaintItem(GetColorDisplayNull(), Color(0, 160, 0)), Color(0, 160, 0) },
        // The standard display takes the paper it is given: the look's shadow.
        { "a display that paints the paper", PaintItem(DefaultDisplay(), Value()), shadow },
    };
    for (const Case& c : cases) {
        TopWindow w;
        w.SetRect(200, 200, 120, 80);
        if (c.item.display)
            w.SetBackground(c.item);
        w.OpenMain();
        ASSERT_TRUE(PaintedWithin(w.GetHWND())) << c.what;
        Image pixels = WindowPixels(w.GetHWND());
        EXPECT_EQ(PixelAt(pixels, 0, 0), c.color) << c.what;
        EXPECT_EQ(PixelAt(pixels, 119, 79), c.color) << c.what;
        EXPECT_EQ(PixelAt(pixels, 60, 40), c.color) << c.what;
    }
}

TEST_F(TopWindowTest, SettingTheBackgroundOfAnOpenWindowRepaintsIt)
{
    ScopedLookColors look(face, shadow);
    TopWindow w;
    w.SetRect(200, 200, 100, 60);
    w.OpenMain();
    ASSERT_TRUE(PaintedWithin(w.GetHWND()));
    w.SetBackground(PaintItem(GetColorDisplayNull(), Color(200, 0, 0)));
    ASSERT_TRUE(PaintedWithin(w.GetHWND()));
    EXPECT_EQ(PixelAt(WindowPixels(w.GetHWND()), 50, 30), Color(200, 0, 0));
}
