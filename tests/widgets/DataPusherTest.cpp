// The data pusher: its frame, the three data setters, the push's two callbacks, and its painting: the
// paper per state, the value through its convert and display, and the null text.
#include "EditFieldSupport.h"
#include "Pixels.h"

#include "draw/ColorMix.h"
#include "draw/StdDisplay.h"
#include "widgets/DataPusher.h"

#include <gtest/gtest.h>

#include <string>

using namespace Jov;
using namespace JovTest;

namespace {

int CountColor(const Image& m, Color c)
{
    int n = 0;
    for (int y = 0; y < m.GetHeight(); y++)
        for (int x = 0; x < m.GetWidth(); x++)
            n += PixelAt(m, x, y) == c;
    return n;
}

// Shows a value as "<text>" in the ink, so the converted text can be read back from a recording.
struct RecordingDisplay : Display {
    mutable std::string shown;
    mutable dword       style = 0;
    void PaintValue(Draw& w, const Rect& r, const Value& v, Color ink, Color paper, dword s) const override
    {
        // The text is noted and the base still paints, so one paint can be checked by its string
        // and by its pixels. Both fields are mutable because PaintValue is const.
        shown = v.ToString().Begin();
        style = s;
        Display::PaintValue(w, r, v, ink, paper, s);
    }
};

} // namespace

TEST(DataPusher, TheEditFieldFrameAndTheDataSetters)
{
    DataPusher p;
    EXPECT_EQ(&p.GetFrame(0), &EditFieldFrame());
    EXPECT_EQ(&p.GetConvert(), static_cast<const Convert*>(&NoConvertInstance()));
    EXPECT_EQ(&p.GetDisplay(), &DefaultDisplay());
    int actions = 0;
    p.OnAction = Fn([&] { actions++; });

    // SetValue leaves the modified flag clear, SetData sets it when the value changes, and
    // SetDataAction also runs OnAction.
    p.SetValue(5);
    EXPECT_EQ(p.GetData(), Value(5));
    EXPECT_FALSE(p.IsModified());
    p.SetData(6);
    EXPECT_TRUE(p.IsModified());
    EXPECT_EQ(actions, 0);
    // The flag is still set from the change to 6 and would hide what the repeated SetData does, so
    // it is cleared first.
    p.ClearModified();
    p.SetData(6);
    EXPECT_FALSE(p.IsModified()) << "the same value is no change";
    p.SetDataAction(7);
    EXPECT_EQ(p.GetData(), Value(7));
    EXPECT_TRUE(p.IsModified());
    EXPECT_EQ(actions, 1);
}

TEST(DataPusher, APushRunsThePreActionThenTheAction)
{
    DataPusher p;
    std::string order;
    p.OnPreAction = Fn([&] { order += "pre "; });
    p.OnAction = Fn([&] { order += "action"; });
    // Both callbacks append to one string, so it records their order as well as the calls.
    p.RunAction();
    EXPECT_EQ(order, "pre action");
}

TEST(DataPusher, PaintsTheConvertedValueOnThePaperOfItsState)
{
    DistinctLookColors looks;
    SetLookHighlight(Color(0, 0, 255));
    // The convert and the display are both set up before p and outlive it.
    static ConvertDouble twoDecimals;
    twoDecimals.SetPattern("%.2f");
    RecordingDisplay display;
    DataPusher p(twoDecimals, display);
    p.SetRect(0, 0, 80, 20);
    p.SetData(1.5);
    Size sz = p.GetSize();
    Image m = PaintImage(sz, [&](Draw& w) { p.Paint(w); });
    EXPECT_EQ(display.shown, "1.50");
    EXPECT_EQ(display.style, 0u);
    // The corner pixel stands for the paper, as the value's text does not reach it.
    EXPECT_EQ(PixelAt(m, 0, 0), LookPaper());

    p.SetEditable(false);
    m = PaintImage(sz, [&](Draw& w) { p.Paint(w); });
    EXPECT_EQ(PixelAt(m, 0, 0), LookFace());
    EXPECT_EQ(display.style, dword(Display::READONLY));
    // Editable is restored first, so the face paper seen next comes from the disabled state alone.
    p.SetEditable(true);
    p.Disable();
    m = PaintImage(sz, [&](Draw& w) { p.Paint(w); });
    EXPECT_EQ(PixelAt(m, 0, 0), LookFace());
    EXPECT_GT(CountColor(m, LookDisabledText()), 0);
    p.Enable();

    // The null text shows over the paper only while the value is Null.
    p.SetNullText("none", Color(200, 0, 0));
    EXPECT_EQ(Narrow(p.GetNullText()), "none");
    m = PaintImage(sz, [&](Draw& w) { p.Paint(w); });
    EXPECT_EQ(CountColor(m, Color(200, 0, 0)), 0);
    p.SetData(Null);
    m = PaintImage(sz, [&](Draw& w) { p.Paint(w); });
    EXPECT_GT(CountColor(m, Color(200, 0, 0)), 0);
}

TEST(DataPusher, APressedPusherPaintsTheBlendedHighlight)
{
    DistinctLookColors looks;
    SetLookHighlight(Color(0, 0, 255));
    FieldWindow w;
    DataPusher p;
    w.host.AddChild(&p);
    p.SetRect(10, 40, 80, 20);
    // The press is handed to the pusher directly, with the flag that a first click carries in
    // DisplayPopupTest.
    p.LeftDown(Point(5, 5), 0x800000);
    // An ASSERT, since an unpushed pusher would be painted on another paper and the colour check
    // would mislead.
    ASSERT_TRUE(p.IsPushed());
    Image m = PaintImage(p.GetSize(), [&](Draw& d) { p.Paint(d); });
    EXPECT_EQ(PixelAt(m, 0, 0), BlendColors(LookHighlight(), LookFace(), 235));
    // The push is ended while p and its window still exist.
    p.EndPush();
}
