/*
 * Checks the document object as a whole: its style map, its body and the settings stored beside
 * them. The tests build a document from named styles and short paragraphs, then clear, reset, look
 * up, assign or copy it and compare what each side holds. The default style sits under the nil id
 * and sorts first, so index 0 is the default and index 1 the first added style. Assignment moves
 * the body out of its source, which makes the order of the checks matter.
 */
#include "richtext/Document.h"

#include "BodyBuild.h"

#include <gtest/gtest.h>

using namespace Jov;
using namespace RichTest;

namespace {

RichParaStyle Named(const char* name, int height)
{
    RichParaStyle s;
    s.name = name;
    s.format.font.height = int16_t(height);
    return s;
}

// The ASSERT leaves this helper when the count is wrong, so index 0 is not read from an empty map;
// the calling test still runs on.
void ExpectOnlyTheDefaultStyle(const RichText& text, const char* when)
{
    ASSERT_EQ(text.styles.GetCount(), 1) << when;
    EXPECT_EQ(text.styles.GetKey(0), Uuid()) << when;
    EXPECT_EQ(text.styles[0].name, "Default") << when;
}

}

TEST(RichTextDocument, HoldsTheDefaultStyleAfterConstructionAndClear)
{
    RichText text;
    ExpectOnlyTheDefaultStyle(text, "new");
    EXPECT_EQ(text.GetPartCount(), 0);
    EXPECT_EQ(text.GetLength(), 0);
    EXPECT_EQ(text.update_kind, RichTxt::UPDATE_ALL);
    EXPECT_TRUE(text.footer.IsEmpty());
    EXPECT_EQ(text.no_link_color, 0);

    // Each member is moved off its initial value first, so the checks after Clear cannot pass on
    // values that never changed.
    text.styles.Add(Uuid(1, 2, 3, 4), Named("Heading", 200));
    text.CatPara(Para(L"abc"), text.GetStyles());
    text.no_link_color = 1;
    text.update_kind = RichTxt::UPDATE_NONE;
    text.Clear();
    ExpectOnlyTheDefaultStyle(text, "cleared");
    EXPECT_EQ(text.GetPartCount(), 0);
    EXPECT_EQ(text.GetLength(), 0);
    EXPECT_EQ(text.no_link_color, 0);
    EXPECT_EQ(text.update_kind, RichTxt::UPDATE_ALL);
}

TEST(RichTextDocument, ResettingTheDefaultStyleKeepsTheBodyLengthRight)
{
    RichText text;
    // Without a default style the body still takes text; the three characters must be counted
    // again after the style is put back.
    text.styles.Clear();
    text.CatPara(Para(L"abc"), text.GetStyles());
    EXPECT_EQ(text.GetLength(), 3);
    text.ResetDefaultStyle();
    ExpectOnlyTheDefaultStyle(text, "reset");
    EXPECT_EQ(text.GetLength(), 3);   // not the cached 0 of an empty document

    // The default entry already exists here, so the reset has to overwrite it, not just add a
    // missing one.
    text.styles[0].name = "Renamed";
    text.ResetDefaultStyle();
    EXPECT_EQ(text.styles[0].name, "Default");
}

TEST(RichTextDocument, LooksStylesUpByIdAndName)
{
    RichText text;
    text.styles.Add(Uuid(1, 0, 0, 0), Named("Body", 90));
    text.styles.Add(Uuid(2, 0, 0, 0), Named("Heading", 200));
    text.styles.Add(Uuid(3, 0, 0, 0), Named("Heading", 300));
    EXPECT_EQ(text.GetStyleId("Heading"), Uuid(2, 0, 0, 0));   // the first in map order
    EXPECT_EQ(text.GetStyleId("Body"), Uuid(1, 0, 0, 0));
    EXPECT_EQ(text.GetStyleId("Default"), Uuid());
    // An unknown name gives the same nil id as "Default", so a caller cannot tell the two apart by
    // the result.
    EXPECT_EQ(text.GetStyleId("nothing"), Uuid());

    EXPECT_EQ(text.GetStyle(Uuid(2, 0, 0, 0)).format.font.height, 200);
    EXPECT_EQ(GetStyle(text.styles, Uuid(3, 0, 0, 0)).font.height, 300);
    // The result is held by reference so that the next line can compare addresses.
    const RichParaFormat& unknown = GetStyle(text.styles, Uuid(9, 9, 9, 9));
    EXPECT_EQ(&unknown, &GetStyle(text.styles, Uuid(8, 8, 8, 8)));   // one shared default
    EXPECT_EQ(unknown.font.height, RichParaFormat().font.height);
    EXPECT_TRUE(text.GetStyle(Uuid(9, 9, 9, 9)).name.IsEmpty());
    EXPECT_EQ(text.styles.GetCount(), 4);   // nothing added
}

TEST(RichTextDocument, AssignmentTransfersBodyAndStylesAndCopiesTheSettings)
{
    RichText a;
    a.styles.Add(Uuid(1, 0, 0, 0), Named("Body", 90));
    a.CatPara(Para(L"abc"), a.GetStyles());
    a.footer = "%d / %d";
    a.no_link_color = 1;
    // Assigning through a reference makes this a self-assignment; a plain transfer would empty the
    // very object it fills.
    RichText& alias = a;
    a = alias;
    EXPECT_EQ(Plain(a), "abc");
    EXPECT_EQ(a.styles.GetCount(), 2);

    RichText b;
    b = a;
    EXPECT_EQ(Plain(b), "abc");
    EXPECT_EQ(b.styles.GetCount(), 2);
    EXPECT_EQ(b.footer, "%d / %d");
    EXPECT_EQ(b.no_link_color, 1);
    EXPECT_EQ(a.GetPartCount(), 0);

    // The second argument picks the copying constructor: b keeps its body and styles, and the
    // footer does not come along.
    RichText copy(b, 0);
    EXPECT_EQ(Plain(copy), "abc");
    EXPECT_EQ(copy.styles.GetCount(), 2);
    EXPECT_EQ(copy.no_link_color, 1);
    EXPECT_TRUE(copy.footer.IsEmpty());
    copy.styles[1].name = "Changed";
    EXPECT_EQ(b.styles[1].name, "Body");

    RichStyles styles;
    styles.Add(Uuid(5, 0, 0, 0), Named("Only", 100));
    // The cast hands the map over as an rvalue. It holds no default style and the count of 1 shows
    // that none is added.
    RichText made(Body(L"xy"), static_cast<RichStyles&&>(styles));
    EXPECT_EQ(Plain(made), "xy");
    EXPECT_EQ(made.styles.GetCount(), 1);
    EXPECT_EQ(made.no_link_color, 0);
}
