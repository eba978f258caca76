// Clipboard format names and codes, the renderers of clip items and the text forms controls offer.
#include "widgetcore/Clip.h"

#include "foundation/Charset8.h"
#include "services/Framed.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>

using namespace Jov;

TEST(ClipFormats, PredefinedNamesMapToTheirWin32Codes)
{
    struct FormatCase { const char* name; int code; };
    const FormatCase cases[] = {
        {"text", CF_TEXT}, {"wtext", CF_UNICODETEXT}, {"dib", CF_DIB}, {"files", CF_HDROP},
    };
    for (const FormatCase& c : cases) {
        // The literal and the String go through separate overloads, which must agree.
        EXPECT_EQ(ClipFormatCode(c.name), c.code) << c.name;
        EXPECT_EQ(ClipFormatCode(String(c.name)), c.code) << c.name;
        EXPECT_EQ(ClipFormatName(c.code), c.name) << c.code;
    }
}

TEST(ClipFormats, OtherNamesAreRegisteredOnceAndNameTheirCode)
{
    int code = ClipFormatCode("Jov test format A");
    // Windows gives registered formats codes from 0xC000 to 0xFFFF, apart from the predefined
    // ones.
    EXPECT_GE(code, 0xC000);
    EXPECT_EQ(ClipFormatCode(String("Jov test format A")), code);
    // Registering a name again returns the code it already has, so the system itself confirms the
    // code.
    EXPECT_EQ(int(RegisterClipboardFormatA("Jov test format A")), code);
    EXPECT_EQ(ClipFormatName(code), "Jov test format A");
    EXPECT_NE(ClipFormatCode("Jov test format B"), code);
}

// Windows keeps the lowest 64 KB of the address space unmapped, so a pointer value that fits in 16
// bits cannot be a real name and is free to carry a code.
TEST(ClipFormats, SmallPointerValuesStandForTheCodeItself)
{
    EXPECT_EQ(ClipFormatCode(reinterpret_cast<const char*>(CF_TEXT)), CF_TEXT);
    EXPECT_EQ(ClipFormatCode(reinterpret_cast<const char*>(CF_UNICODETEXT)), CF_UNICODETEXT);
    EXPECT_EQ(ClipFormatCode(reinterpret_cast<const char*>(0xFFFE)), 0xFFFE);
}

TEST(ClipFormats, PredefinedFormatsWithoutANameReadAsEmpty)
{
    EXPECT_EQ(ClipFormatName(CF_BITMAP), "");
    EXPECT_EQ(ClipFormatName(CF_OEMTEXT), "");
}

TEST(ClipFormats, FormatListsOfTextAndImages)
{
    EXPECT_EQ(ClipTextFormats(), "wtext;text");
    // N3Jov5ImageE is Jov::Image mangled by the Itanium C++ ABI, 3 and 5 being the lengths of the
    // two names; under another mangling scheme this text would differ.
    EXPECT_EQ(ImageClipFormatName(), "Jov type: N3Jov5ImageE");
    EXPECT_EQ(ImageClipFormats(), "dib;Jov type: N3Jov5ImageE");
}

namespace {

Image TestImage()
{
    PixelBuffer b(3, 2);
    // No colour value exceeds its alpha, as premultiplied pixels require: 10, 20, 30 under 40, and
    // zeros under 0.
    b[0][0] = Pixel{1, 2, 3, 255};
    b[0][2] = Pixel{10, 20, 30, 40};
    b[1][1] = Pixel{0, 0, 0, 0};
    b[1][2] = Pixel{200, 100, 50, 255};
    return Image(b);
}

}

TEST(ClipRenderers, TextInTheDefaultCharsetAndInUtf16)
{
    // C3 A9 is the UTF-8 form of one accented letter, and 0x20AC is the euro sign, so the text
    // goes beyond ASCII in two ways.
    WString text = WString("caf\xC3\xA9 ") + WString(0x20AC, 1);
    EXPECT_EQ(RenderClipText(text), text.ToNarrow());
    EXPECT_EQ(RenderClipWText(text), WideToRawBytes(text));
    // The length is given because the literal holds zeros. Each character takes two bytes, low
    // byte first, and no terminating zero follows.
    EXPECT_EQ(RenderClipWText(String("ab")), String("a\0b\0", 4));
    EXPECT_EQ(RenderClipText(Value()), "");
}

TEST(ClipRenderers, DibIsATopDownHeaderFollowedByThePremultipliedPixels)
{
    Image img = TestImage();
    String dib = RenderDibClip(img);
    ASSERT_EQ(dib.GetLength(), 40 + 3 * 2 * 4);
    BITMAPINFOHEADER h;
    memcpy(&h, dib.Begin(), 40);
    EXPECT_EQ(h.biSize, 40u);
    EXPECT_EQ(h.biWidth, 3);
    // Negative for rows stored top first, which lets the image's pixels follow the header
    // unflipped, as the memcmp below checks.
    EXPECT_EQ(h.biHeight, -2);
    EXPECT_EQ(h.biPlanes, 1);
    EXPECT_EQ(h.biBitCount, 32);
    EXPECT_EQ(h.biCompression, DWORD(BI_RGB));
    EXPECT_EQ(h.biSizeImage, 0u);
    EXPECT_EQ(h.biXPelsPerMeter, 0);
    EXPECT_EQ(h.biClrUsed, 0u);
    EXPECT_EQ(h.biClrImportant, 0u);
    EXPECT_EQ(memcmp(dib.Begin() + 40, img.Pixels(), 24), 0);
    // An empty image gives no block at all, not a header with zero sizes.
    EXPECT_EQ(RenderDibClip(Image()), "");
}

TEST(ClipRenderers, TypedImageIsTheCheckedStoredFormAndLoadsLosslessly)
{
    Image img = TestImage();
    String typed = RenderImageClip(img);
    EXPECT_EQ(typed, StoreToString(img));
    Image back;
    ASSERT_TRUE(LoadFromString(back, typed));
    EXPECT_TRUE(back == img);
    EXPECT_EQ(back.GetSize(), img.GetSize());
}

TEST(ClipRenderers, ImageByFormatName)
{
    Image img = TestImage();
    EXPECT_EQ(RenderImageClipFormat(img, "dib"), RenderDibClip(img));
    EXPECT_EQ(RenderImageClipFormat(img, ImageClipFormatName()), RenderImageClip(img));
    // A format an image cannot be rendered to yields the empty string, the same result as an empty
    // image.
    EXPECT_EQ(RenderImageClipFormat(img, "text"), "");
    EXPECT_EQ(RenderImageClipFormat(Image(), "dib"), "");
}

TEST(ClipText, TextAsEachFormat)
{
    WString wide = WString("x\xC3\xA9");
    String narrow = "x\xC3\xA9";
    EXPECT_EQ(TextAsClipFormat(wide, "text"), narrow);
    EXPECT_EQ(TextAsClipFormat(wide, "wtext"), WideToRawBytes(wide));
    EXPECT_EQ(TextAsClipFormat(wide, "dib"), "");
    EXPECT_EQ(TextAsClipFormat(narrow, "text"), narrow);
    // A narrow text is converted first, so both kinds of source give the same UTF-16 bytes.
    EXPECT_EQ(TextAsClipFormat(narrow, "wtext"), WideToRawBytes(wide));
    EXPECT_EQ(TextAsClipFormat(narrow, "files"), "");
}

TEST(ClipText, DragSourceTextEntriesKeepAnEntryAlreadyThere)
{
    HashMap<String, ClipItem> data;
    // Present before the call, so only "wtext" is added: the count becomes 2 and the two entries
    // hold different texts.
    data.Add("text", ClipItem(String("mine")));
    AppendClipTextData(data, WString("new"));
    ASSERT_EQ(data.GetCount(), 2);
    EXPECT_EQ(data.Get("text").Rendered(), "mine");
    EXPECT_EQ(data.Get("wtext").Rendered(), WideToRawBytes(WString("new")));
    HashMap<String, ClipItem> fresh;
    AppendClipTextData(fresh, String("abc"));
    EXPECT_EQ(fresh.Get("text").Rendered(), "abc");
    // Three characters at two bytes each, with no terminating zero.
    EXPECT_EQ(fresh.Get("wtext").Rendered(), String("a\0b\0c\0", 6));
}

TEST(ClipText, ItemsMadeFromAStringOrFromNothingRenderTheStringHeld)
{
    EXPECT_EQ(ClipItem(String("held")).Rendered(), "held");
    EXPECT_EQ(ClipItem().Rendered(), "");
    // The default item holds a void value, which still renders as the empty string.
    EXPECT_TRUE(IsVoidValue(ClipItem().data));
}
