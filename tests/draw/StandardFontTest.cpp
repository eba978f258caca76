#include "draw/FontFace.h"
#include "draw/FontHandle.h"
#include "draw/FontMetrics.h"
#include "draw/ScreenContext.h"
#include "draw/StandardFont.h"

#include <gtest/gtest.h>

using namespace Jov;

namespace {

// The metrics GDI gives for a face and height on its own, without the framework's caches.
TEXTMETRICA DirectMetrics(const char* face, int height, int weight)
{
    HFONT font = CreateFontA(-height, 0, 0, 0, weight, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, face);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICA tm;
    GetTextMetricsA(dc, &tm);
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(font);
    return tm;
}

// Restores the standard font a test changes.
class StandardFontChange : public testing::Test {
protected:
    void TearDown() override { SetStandardFont(saved_); }

private:
    Font saved_ = GetStandardFont();
};

}

TEST(StandardFont, ComesFromTheSystemMenuFont)
{
    String name;
    int height;
    GetSystemMenuFont(name, height);
    EXPECT_GT(height, 0);
    // Under Wine the menu font may be "MS Shell Dlg", an alias that names no face: then Tahoma.
    int face = FindFaceIndex(name);
    if (face == 0)
        face = FindFaceIndex("Tahoma");
    EXPECT_EQ(GetStandardFont(), Font(face, 0, height, 0));
}

TEST(StandardFont, SizeIsTheAverageWidthAndTheBoldCellHeight)
{
    Font standard = GetStandardFont();
    String face = standard.FaceName();
    TEXTMETRICA regular = DirectMetrics(face, standard.PixelHeight(), 400);
    TEXTMETRICA bold = DirectMetrics(face, standard.PixelHeight(), 700);
    EXPECT_EQ(GetStandardFontSize(), Size(regular.tmAveCharWidth, bold.tmAscent + bold.tmDescent));
    EXPECT_EQ(StandardTextHeight(), int(bold.tmAscent + bold.tmDescent));
}

TEST_F(StandardFontChange, SettingItChangesWhatFaceZeroAndTheStandardHeightMean)
{
    Font plain;   // face 0, height 0
    int before = plain.Ascent();
    SetStandardFont(Font(3, 0, 40, 0));
    EXPECT_EQ(DefaultFont().PixelHeight(), 40);
    // The one-entry metrics cache of the same font value is dropped with the change.
    EXPECT_EQ(plain.Ascent(), int(DirectMetrics("Courier New", 40, 400).tmAscent));
    EXPECT_NE(plain.Ascent(), before);
    TEXTMETRICA bold = DirectMetrics("Courier New", 40, 700);
    EXPECT_EQ(StandardTextHeight(), int(bold.tmAscent + bold.tmDescent));
}

TEST_F(StandardFontChange, AStandardHeightGivenToTheStandardFontTakesTheCurrentOne)
{
    int height = GetStandardFont().PixelHeight();
    SetStandardFont(Font(2, 0, Font::STANDARD_HEIGHT, 0));
    EXPECT_EQ(GetStandardFont(), Font(2, 0, height, 0));
    EXPECT_EQ(DefaultFont().PixelHeight(), height);
}
