// The Velmor dialog in the native look and in the classic look, read back from the screen into
// "velmor-native.png" and "velmor-classic.png" beside the executable for a person to look at; the
// check a glance makes is that the two looks differ while the dialog keeps its layout.
#include "app/Soundex.h"
#include "widgetcore/Input.h"
#include "widgets/Skins.h"

#include "draw/LookVars.h"
#include "draw/ThemeFunctions.h"
#include "draw/plugin/png/Png.h"
#include "services/Path.h"
#include "services/ProcessHooks.h"
#include "../widgets/Pixels.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace Jov;

namespace {

Image Shoot(const char* file)
{
    Soundex w;
    w.OpenMain();
    EXPECT_TRUE(JovTest::PumpUntil([&] { return !GetUpdateRect(w.GetHWND(), nullptr, FALSE); }))
        << "the window has painted";
    Image m = JovTest::WindowPixels(w.GetHWND());
    String path = ExeFolderFile(file);
    PNGEncoder png(32, IMAGE_OPAQUE, false);
    EXPECT_TRUE(png.EncodeToFile(path, m));
    printf("Velmor screenshot: %s\n", path.Begin());
    w.Close();
    return m;
}

}

TEST(VelmorSkins, TheDialogInTheNativeAndTheClassicLook)
{
    Ctrl::ReapplyLook();
    ASSERT_EQ(LookGuiStyle(), 2);
    Image native = Shoot("velmor-native.png");
    SetThemeFunctionsMissing(true);
    Ctrl::ReapplyLook();
    EXPECT_EQ(LookGuiStyle(), 1);
    Image classic = Shoot("velmor-classic.png");
    SetThemeFunctionsMissing(false);
    Ctrl::ReapplyLook();
    ASSERT_EQ(native.GetSize(), classic.GetSize());
    EXPECT_NE(native, classic);
}
