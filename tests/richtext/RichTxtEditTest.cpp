/*
 * Exercises changes to a rich-text body: storing, replacing and inserting parts, walking over the
 * paragraphs, and dropping layout results. Paragraphs go in as RichParagraph, are kept packed as
 * RichTxt::Para and come back through GetPara. Two kinds of bookkeeping run through the tests:
 * update_kind with update_first tell which parts a change touched, and the serial of a stored
 * paragraph tells one content from another. Several tests set the update state by hand after
 * building the body, so that what they check comes from the change under test and not from the
 * building.
 */
#include "richtext/Document.h"

#include "BodyBuild.h"

#include <gtest/gtest.h>

using namespace Jov;
using namespace RichTest;

namespace {

// Ten paragraphs "p0" .. "p9"; paragraph 3 laid out at width 500 (ruler 1, before 2, lines 30,
// after 4), the others never laid out; a table as part 10.
RichTxt Ten()
{
    RichTxt body;
    for (int i = 0; i < 10; i++)
        body.CatPara(Para(i == 3 ? L"p3" : L"px"), NoStyles());
    RichTable t = Table(1, 1, { L"t" });
    body.CatTable(t);
    // The layout fields can be written through a const reference, as layout results are kept on a
    // body that is otherwise not changed.
    const RichTxt::Para& p = body.parts[3].Get<RichTxt::Para>();
    p.cx = 500;
    p.ruler = 1;
    p.before = 2;
    p.lines_height = 30;
    p.after = 4;
    p.keep_next = 1;
    return body;
}

enum Action { PART, FROM, SET_SAME_LEVEL, SET_NEW_LEVEL };

// The kinds are the plain values of update_kind. In the rows below 2 stands for the one part in
// update_first, and 3 for everything from update_first on.
struct StateCase {
    int    kind, first;   // the state before
    Action action;
    int    part;
    int    kindAfter, firstAfter;
};

// Changes add up and never lose an earlier one. A second, different part widens the range to start
// at the lower of the two: part 5 and then part 3 give kind 3 from 3, while part 6 after "from 2"
// is covered already and leaves 2. With kind 0 the old first is ignored, so a change of part 10
// gives 10 and not the 9 left there.
const StateCase stateCases[] = {
    { 0, 9, PART, 3, 2, 3 },             // a laid-out paragraph: one part changed
    { 0, 9, PART, 4, 3, 4 },             // never laid out (cx -1): everything from it
    { 0, 9, PART, 10, 2, 10 },           // a table
    { 2, 3, PART, 3, 2, 3 },             // the same part again
    { 2, 3, PART, 5, 3, 3 },
    { 2, 5, PART, 3, 3, 3 },
    { 3, 4, PART, 2, 3, 2 },
    { 3, 2, PART, 6, 3, 2 },
    { 4, 0, PART, 3, 4, 0 },
    { 0, 7, FROM, 5, 3, 5 },
    { 2, 3, FROM, 8, 3, 3 },
    { 4, 0, FROM, 5, 3, 0 },
    { 0, 9, SET_SAME_LEVEL, 3, 2, 3 },   // SetPara records before storing: the old metrics count
    { 0, 9, SET_SAME_LEVEL, 5, 3, 5 },
    { 0, 9, SET_NEW_LEVEL, 3, 3, 3 },    // a numbering level renumbers what follows
    { 2, 3, SET_SAME_LEVEL, 5, 3, 3 },
};

}

TEST(RichTxtUpdate, StateFollowsEachChange)
{
    for (const StateCase& c : stateCases) {
        RichTxt body = Ten();
        // Set after Ten() has built the body, since adding parts changes this state too.
        body.update_kind = c.kind;
        body.update_first = c.first;
        RichParagraph numbered = Para(L"n");
        // The paragraph replaced has no number, so storing this one changes the numbering level
        // and with it the numbers that later paragraphs may show.
        numbered.format.levelStyle[0] = RichNumberFormat::NUMBER_DECIMAL;
        switch (c.action) {
        case PART: body.InvalidatePart(c.part); break;
        case FROM: body.InvalidateFrom(c.part); break;
        case SET_SAME_LEVEL: body.SetPara(c.part, Para(L"new"), NoStyles()); break;
        case SET_NEW_LEVEL: body.SetPara(c.part, numbered, NoStyles()); break;
        }
        EXPECT_EQ(body.update_kind, c.kindAfter) << c.kind << " " << c.action << " " << c.part;
        EXPECT_EQ(body.update_first, c.firstAfter) << c.kind << " " << c.action << " " << c.part;
    }
}

// When a single laid-out part changes, its old width, height and keep flags are saved, so that the
// new layout can be compared with them. They must be taken before the new paragraph is stored,
// because that one starts with cx -1 and no metrics.
TEST(RichTxtUpdate, SingleChangeSavesTheOldMetrics)
{
    RichTxt body = Ten();
    body.update_kind = RichTxt::UPDATE_NONE;
    body.SetPara(3, Para(L"longer text"), NoStyles());
    EXPECT_EQ(body.update_kind, RichTxt::UPDATE_PART);
    EXPECT_EQ(body.saved_cx, 500);
    // Ruler, space before, lines and space after as Ten() set them: 37.
    EXPECT_EQ(body.saved_height, 1 + 2 + 30 + 4);
    EXPECT_EQ(body.saved_keep_next, 1);
    EXPECT_EQ(body.saved_keep, 0);
    EXPECT_EQ(body.parts[3].Get<RichTxt::Para>().cx, -1);
}

TEST(RichTxtEdit, StoresParagraphsPastTheEndAndOverTables)
{
    RichTxt body = Body(L"a");
    // An index past the end appends: part 7 of a one-part body becomes part 1, with no empty parts
    // put in between.
    body.SetPara(7, Para(L"bc"), NoStyles());
    ASSERT_EQ(body.GetPartCount(), 2);
    EXPECT_EQ(Plain(body), "a|bc");
    EXPECT_EQ(body.GetLength(), 4);

    RichTable t = Table(1, 1, { L"t" });
    // Storing replaces the part whatever its kind was: here a table takes the place of a
    // paragraph, and below a paragraph that of the table.
    body.SetTable(1, t);
    EXPECT_TRUE(body.IsTable(1));
    EXPECT_EQ(Plain(body), "a|t");
    body.SetPara(1, Para(L"over"), NoStyles());
    EXPECT_TRUE(body.IsPara(1));
    EXPECT_EQ(Plain(body), "a|over");

    body.InsertPara(0, Para(L"first"), NoStyles());
    body.CatPara(Para(L"last"), NoStyles());
    EXPECT_EQ(Plain(body), "first|a|over|last");
    // The texts plus one position between neighbouring parts: 14 + 3 = 17.
    EXPECT_EQ(body.GetLength(), 5 + 1 + 1 + 1 + 4 + 1 + 4);
}

TEST(RichTxtEdit, StoredParagraphKeepsItsPackedFormAndMetadata)
{
    RichParagraph p = Para(L"abc");
    p.format.styleId = Uuid(1, 2, 3, 4);
    p.format.labelText = "here";
    p.format.restartNumbering = true;
    RichTxt body;
    body.CatPara(p, NoStyles());
    const RichTxt::Para& stored = body.parts[0].Get<RichTxt::Para>();
    EXPECT_EQ(stored.style, Uuid(1, 2, 3, 4));
    EXPECT_EQ(stored.length, 3);
    EXPECT_EQ(stored.number_level, -1);
    EXPECT_EQ(stored.has_values, 1);
    ASSERT_FALSE(stored.number_format.IsEmpty());   // restarting keeps the numbering part
    EXPECT_TRUE(stored.number_format->restartNumbering);
    EXPECT_NE(stored.serial, 0u);
    EXPECT_EQ(stored.dirty, 1);

    RichParagraph back = body.GetPara(0, NoStyles());
    EXPECT_EQ(back.format.styleId, Uuid(1, 2, 3, 4));   // the id even though no such style exists
    EXPECT_EQ(back.GetText(), WString(L"abc"));
    // The cache key stays 0 unless the third argument asks for it; then it is the serial of the
    // stored paragraph.
    EXPECT_EQ(back.cacheKey, 0u);
    EXPECT_EQ(body.GetPara(0, NoStyles(), true).cacheKey, stored.serial);
}

TEST(RichTxtEdit, SerialsChangeOnlyWhereParagraphsChange)
{
    RichTxt body;
    for (const wchar_t* t : { L"a", L"b", L"c" })
        body.CatPara(Para(t), NoStyles());
    uint64 before[3];
    for (int i = 0; i < 3; i++)
        before[i] = body.parts[i].Get<RichTxt::Para>().serial;
    body.SetPara(1, Para(L"B"), NoStyles());
    body.SetParaStyle(2, Uuid(9, 9, 9, 9));
    EXPECT_EQ(body.parts[0].Get<RichTxt::Para>().serial, before[0]);
    // Serials rise with each store, so the new one exceeds that of the paragraph added last, and
    // the style change made after it gets a higher one still.
    EXPECT_GT(body.parts[1].Get<RichTxt::Para>().serial, before[2]);
    EXPECT_GT(body.parts[2].Get<RichTxt::Para>().serial, body.parts[1].Get<RichTxt::Para>().serial);
    EXPECT_EQ(body.GetParaStyle(2), Uuid(9, 9, 9, 9));
    // These paragraphs were never laid out, so there are no old metrics to save and the change
    // counts for everything from its part on.
    EXPECT_EQ(body.update_kind, RichTxt::UPDATE_FROM);

    // The second argument asks for a real copy, which leaves the source intact. The copied
    // paragraphs get serials of their own, and the copy starts with all of its layout to be done.
    RichTxt copy(body, 0);
    EXPECT_NE(copy.parts[0].Get<RichTxt::Para>().serial, before[0]);
    EXPECT_EQ(Plain(copy), "a|B|c");
    EXPECT_EQ(copy.update_kind, RichTxt::UPDATE_ALL);
}

TEST(RichTxtEdit, SetTableNormalisesItAndNormalizeSurroundsTables)
{
    RichTable t = Table(2, 2, { L"a", L"b", L"c", L"d" });
    // A span counts the rows beyond the cell's own. Seven do not fit below row 0 of a two-row
    // table, so storing cuts the span to 1, which covers the cell of "c".
    t.SetSpan(0, 0, 7, 0);
    RichTxt body;
    body.CatTable(t);
    EXPECT_EQ(body.GetTable(0).GetCell(0, 0).vspan, 1);
    EXPECT_EQ(body.GetLength(), 5);   // "a", "b", "d": c is covered
    body.Normalize();
    ASSERT_EQ(body.GetPartCount(), 3);
    EXPECT_TRUE(body.IsPara(0) && body.IsTable(1) && body.IsPara(2));
    // An empty paragraph now stands on each side of the table: 0 + 1 + 5 + 1 + 0. Normalizing
    // again finds them and adds nothing.
    EXPECT_EQ(body.GetLength(), 7);
    body.Normalize();
    EXPECT_EQ(body.GetPartCount(), 3);
}

TEST(RichTxtEdit, TransferLeavesTheSourceMovedFromAndSelfAssignmentKeepsTheBody)
{
    RichTxt a = Body(L"abc");
    RichTxt& alias = a;
    a = alias;
    EXPECT_EQ(Plain(a), "abc");
    RichTxt b;
    // Plain assignment takes the parts over instead of copying them, so the source is left without
    // any. Code that still needs the source has to use the copying constructor with the second
    // argument.
    b = a;
    EXPECT_EQ(Plain(b), "abc");
    EXPECT_EQ(a.GetPartCount(), 0);
    RichTxt c(static_cast<RichTxt&&>(b));
    EXPECT_EQ(c.GetLength(), 3);
}

namespace {

// Counts its calls and gives every paragraph it meets the same style; the true result reports the
// paragraph as changed.
struct Upper : RichTxt::ParaOp {
    int seen = 0;
    bool Apply(RichTxt::Para& p) override
    {
        seen++;
        p.style = Uuid(1, 1, 1, 1);
        return true;
    }
};

}

TEST(RichTxtWalk, OperationsReachEveryParagraphAndReportCells)
{
    RichTxt body = Body(L"ab");
    RichTable t = Table(1, 2, { L"x", L"yy" });
    body.CatTable(t);
    body.CatPara(Para(L"c"), NoStyles());
    body.update_kind = RichTxt::UPDATE_NONE;
    body.parts[1].Get<RichTable>().ResetUpdateState();
    Upper op;
    EXPECT_TRUE(body.UpdateParagraphs(op));
    // "ab", the two cells and "c": the walk goes into tables.
    EXPECT_EQ(op.seen, 4);
    EXPECT_EQ(body.update_kind, RichTxt::UPDATE_FROM);
    EXPECT_EQ(body.update_first, 0);
    EXPECT_EQ(body.GetTable(1).changed_row, -1);
    EXPECT_EQ(body.GetTable(1).GetCell(0, 1).text.GetParaStyle(0), Uuid(1, 1, 1, 1));
}

TEST(RichTxtWalk, VisitsParagraphsAtTheirPositionsAndStoresThemBack)
{
    RichTxt body = Body(L"ab");
    RichTable t = Table(1, 2, { L"x", L"yy" });
    body.CatTable(t);
    body.CatPara(Para(L"c"), NoStyles());
    std::string seen;
    // The result is a set of flags: 0 goes on and leaves the paragraph alone, STORE writes p back,
    // STOP ends the walk and makes UpdateWith return true.
    bool stopped = body.UpdateWith([&](int pos, RichParagraph& p) {
        seen += std::to_string(pos) + " ";
        if (p.GetText() != WString(L"x"))
            return 0;
        p.AddText(WString(L"zz"), RichCharFormat());
        return int(RichTxt::UpdateIterator::STORE);
    }, 10, NoStyles());
    EXPECT_FALSE(stopped);
    // Positions start at the given 10. Before the change "yy" stood at 5 and "c" at 8 in the body;
    // the two characters added to "x" move them to 7 and 10, hence 17 and 20.
    EXPECT_EQ(seen, "10 13 17 20 ");   // the cell grew by 2 before "yy" was visited
    EXPECT_EQ(Plain(body), "ab|xzz|yy|c");
    EXPECT_EQ(body.GetLength(), 11);

    seen.clear();
    stopped = body.UpdateWith([&](int pos, RichParagraph&) {
        seen += std::to_string(pos) + " ";
        return pos == 3 ? int(RichTxt::UpdateIterator::STOP) : 0;
    }, 0, NoStyles());
    EXPECT_TRUE(stopped);
    EXPECT_EQ(seen, "0 3 ");
}

namespace {

// A field whose parameter names a variable: it yields one run with the variable's value in the
// format of the field.
struct Counter : RichFieldType {
    OwningVector<RichRun> Evaluate(const String& param, const HashMap<String, Value>& vars,
                                   const RichCharFormat& f) override
    {
        OwningVector<RichRun> runs;
        RichRun& r = runs.AddNew();
        r.text = WString(vars.Get(param, Value()).ToString());
        r.format = f;
        return runs;
    }
};

}

TEST(RichTxtWalk, EvaluatesFieldsInCells)
{
    // Static because nothing unregisters the type, so the object has to outlive this test.
    static Counter kind;
    const int id = 24001;
    RegisterRichFieldType(id, kind);
    RichParagraph p;
    p.AddField(id, "n", RichCharFormat());
    RichTxt cell;
    cell.CatPara(p, NoStyles());
    RichTable t = Table(1, 1);
    t.SetCellText(0, 0, cell);
    RichTxt body;
    body.CatTable(t);
    HashMap<String, Value> vars;
    vars.Add("n", Value(String("42")));
    EXPECT_TRUE(body.EvaluateFields(NoStyles(), vars));
    // The result is stored inside the field's run, which stays a field and can be evaluated again
    // with other variables.
    EXPECT_EQ(body.GetTable(0).GetCell(0, 0).text.GetPara(0, NoStyles()).runs[0].fieldRuns[0].text,
              WString(L"42"));
    EXPECT_FALSE(Body(L"plain").EvaluateFields(NoStyles(), vars));
}

TEST(RichTxtWalk, ScalesParagraphsAndTables)
{
    RichParagraph p = Para(L"a");
    p.format.spaceBefore = 100;
    RichTxt body;
    body.CatPara(p, NoStyles());
    RichTable t = Table(1, 1);
    t.format.before = 60;
    t.format.frame = 1;
    body.CatTable(t);
    body.ScaleFormats(1, 2, NoStyles(), NoStyles());
    EXPECT_EQ(body.GetPara(0, NoStyles()).format.spaceBefore, 50);
    const RichTable& scaled = body.GetTable(1);
    EXPECT_EQ(scaled.format.before, 30);
    EXPECT_EQ(scaled.format.frame, 1);   // a line stays at least 1 wide
    // Grid and margin were not set above; these are the values the table came with, scaled like
    // the rest.
    EXPECT_EQ(scaled.format.grid, 2);
    EXPECT_EQ(scaled.GetCell(0, 0).format.margin, Rect(12, 7, 12, 7));
}

TEST(RichTxtWalk, LayoutCachesLoseTheirMarks)
{
    RichTxt body = Body(L"a");
    RichTable t = Table(1, 1, { L"b" });
    body.CatTable(t);
    const RichTxt::Para& top = body.parts[0].Get<RichTxt::Para>();
    // Both references stay valid to the end, as no part is added or replaced after this. The
    // paragraph in the cell shows that dropping the caches goes down into tables.
    const RichTxt::Para& inCell = body.GetTable(1).GetCell(0, 0).text.parts[0].Get<RichTxt::Para>();
    for (const RichTxt::Para* p : { &top, &inCell }) {
        p->marks.Set(3, true);
        p->marks_valid = 1;
    }
    body.parts[1].Get<RichTable>().ResetUpdateState();
    body.InvalidateLayoutCaches();
    for (const RichTxt::Para* p : { &top, &inCell }) {
        EXPECT_FALSE(p->marks.Get(3));
        EXPECT_EQ(p->marks_valid, 0);
    }
    EXPECT_EQ(body.GetTable(1).changed_row, -1);
}
