/*
 * Pins down the defaults, copying and sorting of formats, and how RichParagraph keeps its list of
 * runs through appending, trimming, copying, moving and field evaluation. Sample supplies a
 * paragraph of four runs that many tests start from, and RunTexts and Dump turn runs into text, so
 * that a failure shows what differs. The field test registers EchoField, whose result shows the
 * parameter, the variable and the format it was handed.
 */
#include "richtext/Paragraph.h"

#include "ParagraphText.h"

#include <gtest/gtest.h>

using namespace Jov;
using RichTest::Dump;
using RichTest::Std;

namespace {

class ParagraphKind : public RichObjectType {
public:
    String GetTypeName(const Value&) override { return "para-kind"; }
};

RichEmbed Object(const char* data)
{
    // Static because the embed is given its address, and the paragraphs built with this helper
    // live on after the call.
    static ParagraphKind kind;
    return RichEmbed(&kind, Value(String(data)), Size(1000, 1000));
}

RichCharFormat Bold()
{
    RichCharFormat f;
    f.font.flags |= Font::BOLD;
    return f;
}

// "ab" + object + field + "cde": positions 0-1, 2, 3, 4-6, length 7.
RichParagraph Sample()
{
    RichParagraph p;
    p.AddText(WString(L"ab"), RichCharFormat());
    p.AddObject(Object("obj"), RichCharFormat());
    p.AddField(77, "param", Bold());
    p.AddText(WString(L"cde"), Bold());
    return p;
}

// Gives the runs in order, each closed by "|", with placeholders for objects and fields. A
// paragraph without runs gives "", which the trim cases expect for a side with nothing left.
std::string RunTexts(const RichParagraph& p)
{
    std::string out;
    for (const RichRun& r : p.runs)
        out += (r.IsObject() ? std::string("<obj>") : r.fieldId ? std::string("<field>") : Std(r.text.ToNarrow())) + "|";
    return out;
}

}

TEST(RichFormats, DefaultsAreFace2AtHeight100AndTheStandardParagraph)
{
    RichCharFormat c;
    EXPECT_TRUE(c.font == Font(2, 0, 100, 0));
    EXPECT_EQ(c.languageCode, 0);
    EXPECT_TRUE(c.inkColor == Black());
    EXPECT_TRUE(c.paperColor.IsNull());
    EXPECT_EQ(c.verticalPosition, 0);
    EXPECT_EQ(c.smallCaps, 0);
    EXPECT_EQ(c.dashedUnderline, 0);
    RichParaFormat p;
    EXPECT_EQ(p.alignment, 1);
    EXPECT_EQ(p.tabWidth, 296);
    EXPECT_TRUE(p.tabStops.IsEmpty());
    EXPECT_TRUE(p.styleId == Uuid());
    EXPECT_TRUE(p.ruleColor == Black());
    EXPECT_TRUE(p.CharFormat().font == Font(2, 0, 100, 0));
    EXPECT_EQ(p.GetLevel(), -1);
    RichTabStop t;
    EXPECT_EQ(t.position, 0);
    EXPECT_EQ(t.alignment, 1);
    EXPECT_EQ(t.fill, 0);
}

TEST(RichFormats, CopyingAParagraphFormatCopiesItsTabStops)
{
    RichParaFormat a;
    a.tabStops.AddNew().position = 100;
    RichParaFormat b(a);
    RichParaFormat c;
    c = a;
    // If the copy shared its storage, this write would show in a.tabStops[0].
    b.tabStops[0].position = 5;
    ASSERT_EQ(a.tabStops.GetCount(), 1);
    EXPECT_EQ(a.tabStops[0].position, 100);
    ASSERT_EQ(c.tabStops.GetCount(), 1);
    EXPECT_EQ(c.tabStops[0].position, 100);
}

TEST(RichFormats, TabStopsSortByPositionThenAlignment)
{
    RichParaFormat f;
    // The two stops at 300 go in with alignment 2 before 1, so keeping the order of insertion
    // would not pass: the alignment has to decide.
    const int stops[][2] = { { 300, 2 }, { 100, 3 }, { 300, 1 }, { 50, 1 } };
    for (const auto& s : stops) {
        RichTabStop& t = f.tabStops.AddNew();
        t.position = s[0];
        t.alignment = byte(s[1]);
    }
    f.SortTabStops();
    std::string order;
    for (const RichTabStop& t : f.tabStops)
        order += std::to_string(t.position) + "/" + std::to_string(t.alignment) + " ";
    EXPECT_EQ(order, "50/1 100/3 300/1 300/2 ");
}

TEST(RichParagraph, ObjectsAndFieldsTakeOnePositionAndShowAsCharacter127)
{
    RichParagraph p = Sample();
    EXPECT_EQ(p.GetLength(), 7);
    EXPECT_FALSE(p.IsEmpty());
    // The literal is split because a hex escape takes in every hex digit that follows it: c, d and
    // e would otherwise become part of the second 7F.
    EXPECT_TRUE(p.GetText() == WString(L"ab\x7F\x7F" L"cde"));
    EXPECT_TRUE(p.runs[1].IsNonText());
    EXPECT_TRUE(p.runs[2].IsNonText());
    EXPECT_TRUE(p.runs[3].IsText());
    RichParagraph one;
    one.AddObject(Object("x"), RichCharFormat());
    EXPECT_EQ(one.GetLength(), 1);
    EXPECT_TRUE(RichParagraph().IsEmpty());
}

TEST(RichParagraph, FindRunGivesTheRunAndOffsetOfAPosition)
{
    const RichParagraph p = Sample();
    const struct { int pos, run, offset; } cases[] = {
        { 0, 0, 0 }, { 1, 0, 1 }, { 2, 1, 0 }, { 3, 2, 0 }, { 4, 3, 0 }, { 6, 3, 2 },
        { 7, 4, 0 },    // the end: the run count, the whole length subtracted
        { 10, 4, 3 },
    };
    for (const auto& c : cases) {
        // FindRun takes the position by reference and turns it into the offset within the run, so
        // it gets a copy and the table's value stays for the messages. For 6, the runs of 2, 1 and
        // 1 before run 3 are subtracted, which leaves 2.
        int pos = c.pos;
        EXPECT_EQ(p.FindRun(pos), c.run) << c.pos;
        EXPECT_EQ(pos, c.offset) << c.pos;
    }
}

TEST(RichParagraph, TrimKeepsThePartOnEachSideOfAPosition)
{
    // TrimLeft drops what lies before the position and TrimRight what lies from it on, so the two
    // results together make up the paragraph. At 5 the text "cde", which starts at 4, is cut into
    // "c" and "de". Positions outside 0 to 7 act like the nearer end.
    const struct { int pos; const char* left; const char* right; } cases[] = {
        { 0, "ab|<obj>|<field>|cde|", "" },
        { 1, "b|<obj>|<field>|cde|", "a|" },
        { 2, "<obj>|<field>|cde|", "ab|" },
        { 3, "<field>|cde|", "ab|<obj>|" },
        { 5, "de|", "ab|<obj>|<field>|c|" },
        { 7, "", "ab|<obj>|<field>|cde|" },     // at the end: TrimLeft removes all, TrimRight nothing
        { 99, "", "ab|<obj>|<field>|cde|" },
        { -3, "ab|<obj>|<field>|cde|", "" },
    };
    for (const auto& c : cases) {
        RichParagraph left = Sample();
        left.TrimLeft(c.pos);
        EXPECT_EQ(RunTexts(left), c.left) << "TrimLeft " << c.pos;
        RichParagraph right = Sample();
        right.TrimRight(c.pos);
        EXPECT_EQ(RunTexts(right), c.right) << "TrimRight " << c.pos;
    }
}

TEST(RichParagraph, AppendingNeverMergesRunsAndEveryEditClearsTheCacheKey)
{
    RichParagraph p;
    // The second argument goes to the upper 32 bits of the key and the first to the lower.
    p.SetCacheKey(5, 1);
    EXPECT_EQ(p.cacheKey, 0x100000005ull);
    p.AddText(WString(L"a"), RichCharFormat());
    EXPECT_EQ(p.cacheKey, 0u);
    p.AddText("b\xE9", RichCharFormat());
    // Both texts have the default format, and still they stay two runs.
    EXPECT_EQ(p.runs.GetCount(), 2);
    EXPECT_TRUE(p.runs[1].text == WString("b\xE9"));

    using Edit = void (*)(RichParagraph&);
    const Edit edits[] = {
        [](RichParagraph& q) { q.AddObject(Object("o"), RichCharFormat()); },
        [](RichParagraph& q) { q.AddField(1, "", RichCharFormat()); },
        [](RichParagraph& q) { q.TrimLeft(1); },
        [](RichParagraph& q) { q.TrimRight(1); },
        [](RichParagraph& q) { q.ApplyStyle(RichParaFormat()); },
        [](RichParagraph& q) { q.ApplyZoom(1, 2); },
    };
    for (Edit edit : edits) {
        // Each edit gets a new paragraph with a nonzero key, so a key of 0 afterwards comes from
        // that edit alone.
        RichParagraph q = Sample();
        q.SetCacheKey(9, 0);
        edit(q);
        EXPECT_EQ(q.cacheKey, 0u);
        // A failed EXPECT_EQ does not end the test, so q may still hold a key here; it is cleared
        // before q is destroyed.
        q.cacheKey = 0;
    }
}

TEST(RichParagraph, LabelsAreTheParagraphLabelOrAnIndexEntry)
{
    RichParagraph p = Sample();
    EXPECT_FALSE(p.HasLabels());
    p.format.labelText = "here";
    EXPECT_TRUE(p.HasLabels());
    RichParagraph q = Sample();
    // This paragraph has no label text, so the answer can come only from the index entry, here on
    // the last run.
    q.runs[3].format.indexEntry = WString(L"entry");
    EXPECT_TRUE(q.HasLabels());
}

TEST(RichParagraph, CopiesAreDeepAndKeepTheTargetsCacheFields)
{
    RichParagraph p = Sample();
    p.runs[2].fieldRuns.AddNew().text = WString(L"shown");
    p.cacheKey = 42;
    RichParagraph copy(p);
    // A copy-constructed paragraph starts without a key, whereas the assignment further down
    // leaves the target's own key and taken mark as they were.
    EXPECT_EQ(copy.cacheKey, 0u);
    copy.runs[2].fieldRuns[0].text = WString(L"changed");
    // The copy reaches down to the runs nested in a field, so changing them in one paragraph
    // leaves the other alone.
    EXPECT_TRUE(p.runs[2].fieldRuns[0].text == WString(L"shown"));
    EXPECT_EQ(Dump(RichParagraph(p)), Dump(p));

    RichParagraph target;
    target.cacheKey = 7;
    target.cacheTaken = true;
    target = p;
    EXPECT_EQ(target.cacheKey, 7u);
    EXPECT_TRUE(target.cacheTaken);
    EXPECT_EQ(Dump(target), Dump(p));
    EXPECT_EQ(p.runs.GetCount(), 4);
    target.cacheKey = 0;
    p.cacheKey = 0;
}

TEST(RichParagraph, PickTakesTheRunsAndLeavesTheSourceMovedFrom)
{
    RichParagraph p = Sample();
    p.format.alignment = 3;
    p.cacheKey = 0;
    RichParagraph q;
    q.Pick(p);
    EXPECT_EQ(q.runs.GetCount(), 4);
    EXPECT_EQ(q.format.alignment, 3);
    EXPECT_TRUE(p.runs.IsMovedFrom());
}

namespace {

// Shows the parameter, the variable "v" and the format's ink as one run.
class EchoField : public RichFieldType {
public:
    OwningVector<RichRun> Evaluate(const String& param, const HashMap<String, Value>& vars,
                                   const RichCharFormat& format) override
    {
        OwningVector<RichRun> runs;
        RichRun& r = runs.AddNew();
        r.format = format;
        // A missing "v" shows as "?", which tells an evaluation without variables from one that
        // was given them.
        r.text = (param + "=" + vars.Get("v", Value("?")).ToString()).ToWide();
        return runs;
    }
};

const int ECHO_FIELD = 1001;
const int OTHER_FIELD = 1002;

}

TEST(RichParagraph, FieldsOfARegisteredKindAreEvaluatedOthersKeepTheirRuns)
{
    // Static because the registry hands back the very address that was registered, and nothing
    // here takes it out again when the test ends.
    static EchoField echo, second;
    RegisterRichFieldType(ECHO_FIELD, echo);
    RegisterRichFieldType(ECHO_FIELD, second);   // the first registration stays
    EXPECT_EQ(RichFieldTypeRegistry().Get(ECHO_FIELD), &echo);

    RichParagraph p;
    p.AddField(ECHO_FIELD, "x", Bold());
    // AddField has already evaluated the registered kind, with no variables, so the field has a
    // run before EvaluateFields is called.
    ASSERT_EQ(p.runs[0].fieldRuns.GetCount(), 1);
    EXPECT_TRUE(p.runs[0].fieldRuns[0].text == WString(L"x=?"));
    EXPECT_EQ(p.runs[0].fieldRuns[0].format.font.flags, Font::BOLD);

    p.AddField(OTHER_FIELD, "keep", RichCharFormat());
    p.runs[1].fieldRuns.AddNew().text = WString(L"old");
    HashMap<String, Value> vars;
    vars.Add("v", Value("5"));
    // One field of a registered kind is enough for true, though the other field is passed over; a
    // paragraph with only unregistered kinds gives false below.
    EXPECT_TRUE(p.EvaluateFields(vars));
    EXPECT_TRUE(p.runs[0].fieldRuns[0].text == WString(L"x=5"));
    EXPECT_EQ(Std(p.runs[1].fieldParam), "keep");
    EXPECT_TRUE(p.runs[1].fieldRuns[0].text == WString(L"old"));

    RichParagraph none;
    none.AddField(OTHER_FIELD, "", RichCharFormat());
    EXPECT_FALSE(none.EvaluateFields(vars));
}
