// ClipOffer over another program's data object (a fake one, entered by a drop target): accepting
// format lists, hovering offers, the accept functions and the getters of text, images and files.
#include "hostile/widgetcore/FakeDataObject.h"

#include "widgetcore/Clip.h"

#include "foundation/Charset8.h"
#include "foundation/TextSplit.h"

#include <gtest/gtest.h>

#include <shlobj.h>

using namespace Jov;
using namespace JovHostile;

namespace {

// A fake data object offering the formats, released when the test ends.
struct Offered {
    // The test holds its own reference, given back in the destructor. Each test declares its
    // Offered before the EnteredTarget, so C++ destroys the target first and the data object is
    // still there while the target goes.
    FakeDataObject* data = new FakeDataObject;
    ~Offered() { data->Release(); }
};

// Two zero bytes: one UTF-16 terminator after wide text, or the end of a narrow name followed by
// the empty name that closes a file list.
const String z2(0, 2);

// The UTF-16 bytes of a UTF-8 text, with no terminator added; a case that needs one appends z2.
String Wide(const char* text)
{
    return WideToRawBytes(WString(text));
}

}

TEST(ClipOffer, NewOfferStandsForAPasteOfNothing)
{
    ClipOffer d;
    EXPECT_EQ(d.GetSource(), nullptr);
    EXPECT_EQ(d.GetAction(), ClipOffer::NONE);
    EXPECT_EQ(d.GetAllowedActions(), 0);
    EXPECT_TRUE(d.IsPaste());
    EXPECT_FALSE(d.IsAccepted());
    EXPECT_EQ(d.GetFormat(), "");
    EXPECT_EQ(d.GetData(), "");
}

TEST(ClipOffer, AcceptTakesTheFirstAvailableFormatOfTheList)
{
    // The order of the list decides, not that of the offer: "text wtext" against "wtext;text"
    // gives "wtext". Empty entries are passed over, so ";;text;" still finds "text", while an
    // empty list accepts nothing.
    struct AcceptCase { const char* offered; const char* list; bool result; const char* format; };
    const AcceptCase cases[] = {
        {"text", "wtext;text", true, "text"},
        {"text wtext", "wtext;text", true, "wtext"},
        {"text", ";;text;", true, "text"},
        {"dib", "wtext;text", false, ""},
        {"text", "", false, ""},
    };
    for (const AcceptCase& c : cases) {
        Offered o;
        // The bytes name their format, so GetData shows which one was really read.
        for (const String& f : SplitByChar(c.offered, ' ', true))
            o.data->Offer(f, "bytes of " + f);
        EnteredTarget target(o.data);
        ClipOffer d = target.Offer();
        EXPECT_EQ(d.Accept(c.list), c.result) << c.list;
        EXPECT_EQ(d.IsAccepted(), c.result) << c.list;
        EXPECT_EQ(d.GetFormat(), c.format) << c.list;
        EXPECT_EQ(d.GetData(), c.result ? "bytes of " + String(c.format) : String()) << c.list;
    }
}

TEST(ClipOffer, OneFormatAcceptedBeforeIsNotReadAgain)
{
    Offered o;
    o.data->Offer("text", "abc");
    o.data->Offer("wtext", Wide("abc"));
    EnteredTarget target(o.data);
    ClipOffer d = target.Offer();
    EXPECT_TRUE(d.Accept("text"));
    EXPECT_TRUE(d.Accept("text"));
    EXPECT_EQ(o.data->reads, 1);
    // "wtext" stands first in the list and is available, so it wins over the "text" already held
    // and costs a second read.
    EXPECT_TRUE(d.Accept("wtext;text"));
    EXPECT_EQ(d.GetFormat(), "wtext");
    EXPECT_EQ(o.data->reads, 2);
}

TEST(ClipOffer, HoveringOfferIsMarkedAcceptedWithoutReading)
{
    Offered o;
    o.data->Offer("text", "abc");
    EnteredTarget target(o.data);
    // With false the offer only hovers: Accept returns false even for a format that is there,
    // since no data was fetched, and IsAccepted carries the answer instead.
    ClipOffer d = target.Offer(false);
    EXPECT_FALSE(d.Accept("wtext;text"));
    EXPECT_TRUE(d.IsAccepted());
    EXPECT_EQ(d.GetFormat(), "");
    EXPECT_EQ(o.data->reads, 0);
    // Acceptance belongs to the offer, not to the target, so a new one starts unaccepted.
    ClipOffer none = target.Offer(false);
    EXPECT_FALSE(none.Accept("dib"));
    EXPECT_FALSE(none.IsAccepted());
    // Without a list, Accept marks the offer accepted whatever its formats are; its result still
    // tells a hover (false) from a paste (true, below).
    EXPECT_FALSE(none.Accept());
    EXPECT_TRUE(none.IsAccepted());
    ClipOffer paste = target.Offer();
    EXPECT_TRUE(paste.Accept());
}

TEST(ClipOffer, AcceptingFilesMakesTheActionACopy)
{
    // The byte 0x14 and 19 zeros make the 20-byte header: the little-endian offset 20, then a zero
    // point and zero flags, so the names are read as narrow.
    Offered o;
    // DROPFILES {names at 20, narrow}, then "a" and the empty name.
    o.data->Offer("files", String("\x14", 1) + String(0, 19) + "a" + z2);
    EnteredTarget target(o.data);
    ClipOffer d = target.Offer();
    d.SetAction(ClipOffer::MOVE);
    EXPECT_TRUE(IsClipFilesAvailable(d));
    EXPECT_TRUE(AcceptClipFiles(d));
    EXPECT_EQ(d.GetAction(), ClipOffer::COPY);
    Vector<String> files = GetClipFiles(d);
    ASSERT_EQ(files.GetCount(), 1);
    EXPECT_EQ(files[0], "a");

    Offered text;
    text.data->Offer("text", "abc");
    EnteredTarget other(text.data);
    ClipOffer t = other.Offer();
    // A failed accept must leave the action alone: MOVE is still MOVE afterwards.
    t.SetAction(ClipOffer::MOVE);
    EXPECT_FALSE(IsClipFilesAvailable(t));
    EXPECT_FALSE(AcceptClipFiles(t));
    EXPECT_EQ(t.GetAction(), ClipOffer::MOVE);
}

TEST(ClipOffer, TextGettersOnWideAndTextOnlyOffers)
{
    // The byte strings carry explicit lengths because a plain literal would end at its first zero
    // and lose what the case is about: "one\0two" is 7 bytes, of which the getters return "one".
    struct TextCase { const char* what; const char* format; String bytes; const char* text; };
    const TextCase cases[] = {
        {"wide, cut at its zero", "wtext", Wide("caf\xC3\xA9") + z2 + Wide("tail"), "caf\xC3\xA9"},
        {"text only, system code page with zeros", "text", String("caf\xE9\0\0\0", 7), "caf\xC3\xA9"},
        {"text only, cut at its zero", "text", String("one\0two", 7), "one"},
        {"neither", "dib", String("xx"), ""},
    };
    for (const TextCase& c : cases) {
        Offered o;
        o.data->Offer(c.format, c.bytes);
        EnteredTarget target(o.data);
        // Each getter gets a fresh offer, so none can lean on a format that an earlier call
        // accepted.
        ClipOffer a = target.Offer();
        EXPECT_EQ(GetClipString(a), c.text) << c.what;
        ClipOffer b = target.Offer();
        EXPECT_EQ(GetClipWString(b), WString(c.text)) << c.what;
        ClipOffer accepted = target.Offer();
        // The getter must also work when the format was already accepted; an offer without text
        // skips this check.
        if (AcceptClipText(accepted)) {
            EXPECT_EQ(GetClipWString(accepted), WString(c.text)) << c.what << ", after AcceptClipText";
        }
    }
}

TEST(ClipOffer, ImagesFromTheTypedFormatLosslesslyElseFromDib)
{
    PixelBuffer b(2, 2);
    b[0][0] = Pixel{10, 20, 30, 128};
    b[1][1] = Pixel{1, 2, 3, 255};
    Image img(b);
    {
        Offered o;
        o.data->Offer("dib", RenderDibClip(img));
        // Offered after "dib" and still preferred: only the typed format keeps the alpha of 128
        // that the comparison needs.
        o.data->Offer(ImageClipFormatName(), RenderImageClip(img));
        EnteredTarget target(o.data);
        ClipOffer d = target.Offer();
        EXPECT_TRUE(AcceptClipImage(d));
        ClipOffer e = target.Offer();
        Image pasted = GetClipImage(e);
        EXPECT_TRUE(pasted == img);
    }
    {
        Offered o;
        // The typed format is available but its bytes don't decode, so the getter has to go on to
        // "dib" rather than return an empty image.
        o.data->Offer(ImageClipFormatName(), "not an image");
        o.data->Offer("dib", RenderDibClip(img));
        EnteredTarget target(o.data);
        ClipOffer d = target.Offer();
        Image pasted = GetClipImage(d);
        ASSERT_EQ(pasted.GetSize(), Size(2, 2));
        // The colours come through unchanged, but alpha 128 has become 255. The parentheses keep
        // the macro from splitting the braces at their commas.
        EXPECT_EQ(pasted[0][0], (Pixel{10, 20, 30, 255}));
    }
    {
        Offered o;
        o.data->Offer("text", "abc");
        EnteredTarget target(o.data);
        ClipOffer d = target.Offer();
        EXPECT_FALSE(AcceptClipImage(d));
        EXPECT_TRUE(GetClipImage(d).IsEmpty());
    }
}

TEST(ClipOffer, TheSelectionOfferNeverOffersAnything)
{
    ClipOffer& selection = Ctrl::SelectionOffer();
    EXPECT_FALSE(selection.IsAvailable("text"));
    EXPECT_FALSE(selection.IsAvailable("wtext"));
    EXPECT_EQ(selection.Get("text"), "");
    EXPECT_FALSE(AcceptClipText(selection));
    EXPECT_EQ(GetClipWString(selection), WString());
}

TEST(ClipOffer, OnlyAGlobalBlockThatCanBeLockedGivesBytes)
{
    // Get returns the block with its inner zeros, all 4 bytes of "ab\0c", while GetClipString
    // stops at the first zero; read holds that shorter text.
    struct MediumCase { const char* what; String bytes; DWORD tymed; const char* read; };
    const MediumCase cases[] = {
        {"a global block, whole", String("ab\0c", 4), TYMED_HGLOBAL, "ab"},
        {"an empty global block, which cannot be locked", String(), TYMED_HGLOBAL, ""},
        {"no medium", String("abc"), TYMED_NULL, ""},
        {"a stream", String("abc"), TYMED_ISTREAM, ""},
        {"a failing GetData", String("abc"), 0, ""},
    };
    for (const MediumCase& c : cases) {
        Offered o;
        o.data->Offer("text", c.bytes, c.tymed);
        EnteredTarget target(o.data);
        ClipOffer d = target.Offer();
        // Bytes are expected from a global block alone; a stream gives an empty string although
        // the object was offered "abc".
        EXPECT_EQ(d.Get("text"), c.tymed == TYMED_HGLOBAL ? c.bytes : String()) << c.what;
        EXPECT_EQ(GetClipString(d), c.read) << c.what;
    }
}
