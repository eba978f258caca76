// The drawing library registers its Value types at start-up: a fresh program whose only work is
// loading stored values of types 39 and 150 finds their factories.
#include "draw/Image.h"

#include "services/MemStream.h"
#include "support/Child.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

using namespace Jov;

namespace {

// A Color (1, 2, 3) and a 1 x 1 Image with the pixel {4, 5, 6, 255}, as Value::Serialize stores them.
const char storedColor[] = "\x28" "\x01\x02\x03\x00";
const char storedImage[] = "\x97" "\x01"
                           "\x01\x00\x00\x00" "\x01\x00\x00\x00" "\0\0\0\0\0\0\0\0" "\0\0\0\0\0\0\0\0"
                           "\x04\x05\x06\xFF";

Value LoadStored(const char* data, int length)
{
    StringStream s(String(data, length));
    s.SetLoading();
    Value v;
    v.Serialize(s);
    return s.IsOK() ? v : Value("load failed");
}

TEST_CHILD(LoadStoredDrawValues)
{
    Value color = LoadStored(storedColor, sizeof(storedColor) - 1);
    Value image = LoadStored(storedImage, sizeof(storedImage) - 1);
    printf("%u %s; %u %s\n", unsigned(color.TypeNumber()), ToTextOf(color).Begin(), unsigned(image.TypeNumber()),
           ToTextOf(image).Begin());
}

TEST(ValueLoad, FreshProgramLoadsStoredColoursAndImages)
{
    JovTest::ChildResult r = JovTest::RunChild("LoadStoredDrawValues");
    EXPECT_EQ(r.exitCode, 0u);
    EXPECT_NE(r.output.find("39 Color(1, 2, 3); 150 Image (1, 1)"), std::string::npos) << r.output;
}

TEST(ValueLoad, StoredFormsAreTheOnesWritten)
{
    Value color = Color(1, 2, 3);
    StringStream a;
    color.Serialize(a);
    EXPECT_EQ(a.GetText(), String(storedColor, sizeof(storedColor) - 1));
    PixelBuffer b(1, 1);
    b[0][0] = Pixel{ 4, 5, 6, 255 };
    Value image = Image(b);
    StringStream s;
    image.Serialize(s);
    EXPECT_EQ(s.GetText(), String(storedImage, sizeof(storedImage) - 1));
}

}
