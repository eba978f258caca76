// The umbrella header compiles on its own and brings the rich-text library with the drawing library
// and the core under it.
#include "RichText.h"

#include <gtest/gtest.h>

TEST(RichTextHeader, BringsTheRichTextLibrary)
{
    Jov::RichParagraph p;
    p.AddText(Jov::WString(L"x"), Jov::RichCharFormat());
    Jov::OwningVector<Jov::RichEmbed> objects;
    EXPECT_EQ(p.Pack(Jov::RichParaFormat(), objects).GetLength(), 5);
    EXPECT_EQ(Jov::GetRichTextScreenZoom().Apply(600), 96);
    EXPECT_TRUE(Jov::MeasureText(L"x", p.runs[0].format.font).cy > 0);
    EXPECT_EQ(Jov::CreateImageObject(Jov::Image(), 0, 0).GetTypeName(), "image");
    EXPECT_GT(Jov::GetQTFDisplay().PreferredSize(Jov::Value("x")).cx, 0);
}
