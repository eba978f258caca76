// Rich-text "image" objects and the clipboard: the widget core installs its image clipboard functions
// at start-up, and the kind answers through them, or as a kind without clipboard formats when none are
// installed.
#include "hostile/widgetcore/FakeDataObject.h"

#include "widgetcore/Clip.h"

#include "richtext/ImageClipHooks.h"
#include "richtext/StdObjectKinds.h"

#include "draw/ImageStream.h"
#include "draw/PixelBuffer.h"

#include <gtest/gtest.h>

using namespace Jov;
using namespace JovHostile;

namespace {

// Checks how the rich-text image kind answers clipboard questions with the start-up hooks, with
// none, and with a pair that yields an image too wide to pack. The tests with an offer put data,
// or nothing, on a fake data object, enter it through a target and pass the resulting offer to the
// kind. The hooks are shared by the whole program, so a test changes them only through
// HooksReplaced, whose end restores them for the next test.
struct Offered {
    FakeDataObject* data = new FakeDataObject;
    // Gives up the reference that came with new. Each test declares its target after this object,
    // so the target goes first, while the data is still held here.
    ~Offered() { data->Release(); }
};

Image Solid(Size size, Color c)
{
    PixelBuffer b(size);
    for (int i = 0; i < size.cx * size.cy; i++)
        b.Pixels()[i] = c.ToPixel();
    return Image(b);
}

RichImage& RichImageKind()
{
    return StandardRichObjectKind<RichImage>();
}

// Installs other hooks for one test and puts the start-up ones back.
struct HooksReplaced {
    // A copy, taken before the constructor body installs the replacements; a reference could show
    // the new hooks by the time the destructor needs the old ones.
    ImageClipHooks saved = GetImageClipHooks();

    HooksReplaced(ImageClipRender render, ImageClipAccept accept, ImageClipGet get, ImageClipFormatList formats)
    {
        InstallImageClipHooks(render, accept, get, formats);
    }
    ~HooksReplaced() { InstallImageClipHooks(saved.render, saved.accept, saved.get, saved.formats); }
};

Image TooWide(ClipOffer&)
{
    // 65536 is one past the largest unsigned 16-bit number; the height of 1 keeps the pixel buffer
    // small.
    return Solid(Size(65536, 1), Red());
}

bool AcceptAll(ClipOffer&)
{
    return true;
}

}

TEST(ImageClipHooks, TheWidgetCoreInstallsItsImageClipboardFunctionsAtStartUp)
{
    const ImageClipHooks& hooks = GetImageClipHooks();
    EXPECT_EQ(hooks.render, &RenderImageClipFormat);
    EXPECT_EQ(hooks.accept, &AcceptClipImage);
    EXPECT_EQ(hooks.get, &GetClipImage);
    EXPECT_EQ(hooks.formats, &ImageClipFormats);
}

TEST(ImageClipHooks, AnImageObjectIsPastedAndCopiedInTheImageFormats)
{
    // Unequal sides, so that swapped width and height would fail the comparison.
    Image img = Solid(Size(7, 5), Blue());
    Offered o;
    o.data->Offer(ImageClipFormatName(), RenderImageClip(img));
    EnteredTarget target(o.data);
    ClipOffer offer = target.Offer();
    ASSERT_TRUE(RichImageKind().AcceptsClip(offer));
    Value data = RichImageKind().ReadClip(offer);
    EXPECT_TRUE(ImageFromPackedString(data.ToString()) == img);
    EXPECT_EQ(RichImageKind().GetClipFormats(data), ImageClipFormats());
    EXPECT_EQ(RichImageKind().GetClipData(data, "dib"), RenderDibClip(img));
    // A format that is not an image format gives an empty string, even though the data is a good
    // image.
    EXPECT_EQ(RichImageKind().GetClipData(data, "text"), "");
}

TEST(ImageClipHooks, AnOfferWithoutAnImageFormatIsNotAccepted)
{
    Offered o;
    o.data->Offer("text", "abc");
    EnteredTarget target(o.data);
    ClipOffer offer = target.Offer();
    EXPECT_FALSE(RichImageKind().AcceptsClip(offer));
}

TEST(ImageClipHooks, WithoutHooksTheImageKindKnowsNoClipboardFormats)
{
    HooksReplaced none(nullptr, nullptr, nullptr, nullptr);
    Offered o;
    o.data->Offer(ImageClipFormatName(), RenderImageClip(Solid(Size(2, 2), Red())));
    EnteredTarget target(o.data);
    ClipOffer offer = target.Offer();
    // Packed directly, because ReadClip gives nothing here. The data is a valid image, so the
    // empty answers below come from the absent hooks alone.
    Value data = ImageToPackedString(Solid(Size(2, 2), Red()));
    EXPECT_FALSE(RichImageKind().AcceptsClip(offer));
    EXPECT_TRUE(IsVoidValue(RichImageKind().ReadClip(offer)));
    EXPECT_EQ(RichImageKind().GetClipFormats(data), "");
    EXPECT_EQ(RichImageKind().GetClipData(data, "dib"), "");
}

TEST(ImageClipHooks, AnImageThePackedFormCannotHoldIsReadAsNoData)
{
    // The offer stays empty: AcceptAll and TooWide ignore it, so the image always reaches the
    // packing step.
    HooksReplaced wide(nullptr, AcceptAll, TooWide, nullptr);
    Offered o;
    EnteredTarget target(o.data);
    ClipOffer offer = target.Offer();
    EXPECT_TRUE(IsVoidValue(RichImageKind().ReadClip(offer)));
}
