/*
 * Checks that the formatting of a range of parts can be saved apart from its text and put back
 * later. A snapshot holds one packed paragraph per paragraph or table cell, whose text is replaced
 * by codes that count the characters of each run. The tests save, overwrite the body with
 * unformatted text, then restore, passing an index that moves on by one for each paragraph
 * consumed. The helpers strip formats and print runs compactly for comparison.
 */
#include "richtext/RichTable.h"

#include "BodyBuild.h"

#include <gtest/gtest.h>

using namespace Jov;
using namespace RichTest;

namespace {

RichCharFormat Bold()
{
    RichCharFormat f;
    f.font.flags = Font::BOLD;
    return f;
}

// The runs as "text:b" or "text:-" for bold or not, joined by "|".
std::string Runs(const RichParagraph& p)
{
    std::string s;
    for (const RichRun& r : p.runs) {
        if (!s.empty())
            s += "|";
        s += r.IsObject() ? "[obj]" : std::string(r.text.ToNarrow().Begin());
        s += r.format.font.flags & Font::BOLD ? ":b" : ":-";
    }
    return s;
}

// The runs are copied with their objects but the paragraph format is left at its default, so both
// levels of formatting are lost.
RichParagraph Plain(const RichParagraph& p)
{
    RichParagraph q;
    for (const RichRun& r : p.runs) {
        RichRun& c = q.runs.Add(r);
        c.format = RichCharFormat();
    }
    return q;
}

}

TEST(RichFormatSnapshot, CountsAreSplitAt50000PerCodeCharacter)
{
    // The bold run is longer than two full pieces: 120000 is 50000 + 50000 + 20000. Each count is
    // stored plus 32, so 20000 becomes 20032, which is 0x4E40, and the two plain characters become
    // 34, which is 0x22.
    RichParagraph p;
    p.AddText(WString('x', 120000), Bold());
    p.AddText(WString(L"yz"), RichCharFormat());
    RichTxt body;
    body.CatPara(p, NoStyles());
    RichFormatSnapshot snapshot;
    body.SaveFormat(snapshot, 0, 0, NoStyles());
    ASSERT_EQ(snapshot.content.GetCount(), 1);
    RichParagraph saved;
    // The unpacked text is made of codes, not of the document's characters, so its length is the
    // number of pieces.
    saved.Unpack(snapshot.content[0], OwningVector<RichEmbed>(), RichParaFormat());
    ASSERT_EQ(saved.runs.GetCount(), 2);
    EXPECT_EQ(saved.runs[0].text, WString(L"\xC370\xC370\x4E40"));   // 32 + 50000, 50000, 20000
    EXPECT_EQ(saved.runs[1].text, WString(L"\x22"));

    // With the formats stripped first, bold found after the restore must come from the snapshot.
    body.SetPara(0, Plain(p), NoStyles());
    int index = 0;
    body.RestoreFormat(0, snapshot, index, NoStyles());
    EXPECT_EQ(index, 1);
    RichParagraph back = body.GetPara(0, NoStyles());
    EXPECT_EQ(back.GetText(), p.GetText());
    ASSERT_EQ(back.runs.GetCount(), 2);   // the three bold pieces are stored as one run
    EXPECT_EQ(back.runs[0].text.GetLength(), 120000);
    EXPECT_EQ(back.runs[0].format.font.flags, Font::BOLD);
    EXPECT_EQ(back.runs[1].format.font.flags, 0);
}

TEST(RichFormatSnapshot, RestoresObjectsStylesAndTableCells)
{
    RichParagraph p = Para(L"ab", Bold());
    RichEmbed object;
    object.data = Value(String("o"));
    p.AddObject(object, Bold());
    p.AddText(WString(L"cd"), RichCharFormat());
    p.format.styleId = Uuid(3, 3, 3, 3);
    p.format.alignment = RichParaFormat::ALIGN_CENTER;
    RichTxt body;
    body.CatPara(p, NoStyles());
    RichTable t = Table(1, 2, { L"x" });
    RichTxt cell;
    cell.CatPara(Para(L"yy", Bold()), NoStyles());
    t.SetCellText(0, 1, cell);
    body.CatTable(t);
    body.CatPara(Para(L"untouched", Bold()), NoStyles());

    RichFormatSnapshot snapshot;
    // The last part is included in the range: 0 to 1 takes the paragraph and the table, and leaves
    // part 2 alone.
    body.SaveFormat(snapshot, 0, 1, NoStyles());
    ASSERT_EQ(snapshot.content.GetCount(), 3);   // the paragraph and both cells
    EXPECT_EQ(snapshot.styles[0], Uuid(3, 3, 3, 3));

    RichParagraph changed = Plain(p);
    body.SetPara(0, changed, NoStyles());
    RichTxt plainCell = Body(L"yy");
    // The cell is reached through the stored part itself, because the body must change in place.
    body.parts[1].Get<RichTable>().SetCellText(0, 1, plainCell);
    int index = 0;
    body.RestoreFormat(0, snapshot, index, NoStyles());
    EXPECT_EQ(index, 3);
    RichParagraph back = body.GetPara(0, NoStyles());
    EXPECT_EQ(Runs(back), "ab:b|[obj]:b|cd:-");
    EXPECT_EQ(back.runs[1].embed.GetData(), Value(String("o")));   // the object itself, not the saved one
    EXPECT_EQ(back.format.alignment, RichParaFormat::ALIGN_CENTER);
    EXPECT_EQ(back.format.styleId, Uuid(3, 3, 3, 3));
    EXPECT_EQ(Runs(body.GetTable(1).GetCell(0, 1).text.GetPara(0, NoStyles())), "yy:b");
    EXPECT_EQ(Runs(body.GetPara(2, NoStyles())), "untouched:b");
}

TEST(RichFormatSnapshot, RestoringIntoAShorterTextStopsAtItsEnd)
{
    RichParagraph p = Para(L"abc", Bold());
    p.AddText(WString(L"defgh"), RichCharFormat());
    RichTxt body;
    body.CatPara(p, NoStyles());
    RichFormatSnapshot snapshot;
    body.SaveFormat(snapshot, 0, 0, NoStyles());
    // Three bold characters were saved, then five plain ones. "ABCDE" gets three bold and two
    // plain, "AB" ends inside the bold run, and the empty text has nothing to format.
    for (const wchar_t* shorter : { L"ABCDE", L"AB", L"" }) {
        body.SetPara(0, Para(shorter), NoStyles());
        int index = 0;
        body.RestoreFormat(0, snapshot, index, NoStyles());
        RichParagraph back = body.GetPara(0, NoStyles());
        EXPECT_EQ(back.GetText(), WString(shorter));
        // The empty case leaves no run to look at.
        if (back.runs.GetCount() > 0) {
            EXPECT_EQ(back.runs[0].format.font.flags, Font::BOLD);
        }
    }
    // The loop ended on the empty text, which must not have gained runs from the snapshot.
    EXPECT_EQ(Runs(body.GetPara(0, NoStyles())), "");
}
