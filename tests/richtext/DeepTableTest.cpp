// Tables nested 64 deep, as deep as the text format lets a document nest them: laid out, painted,
// queried and destroyed, every walk recursing once per level, within a quarter of the stack of a
// default thread. Wine gives every thread at least a megabyte whatever it asks for, so the test
// measures the stack used instead: it fills the stack below it with a pattern first and looks for
// the deepest byte the walks overwrote.
#include "PageLayoutSupport.h"

#include "BodyBuild.h"
#include "LayoutSupport.h"

#include "support/WaitLimit.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <malloc.h>
#include <cstring>

using namespace Jov;
using namespace RichTest;

namespace {

const int DEPTH = 64;
const Rect PAGE(0, 0, 10000, 1000000);

// Level k (1 the outermost) is a table of one cell holding level k + 1; the innermost cell holds
// the text. Each level moves its text in by frame 10 and margin 25, and down by frame 10 and margin
// 15.
RichText Nested()
{
    RichTxt body = Body(L"deep");
    for (int k = 0; k < DEPTH; k++) {
        RichTable t;
        t.AddColumn(1);
        t.SetCellText(0, 0, body);
        RichTxt outer;
        outer.CatTable(t);
        body = outer;
    }
    RichText doc;
    doc.CatTable(body.parts[0].Get<RichTable>());
    return doc;
}

const size_t PROBED = 512 * 1024;
const unsigned char PATTERN = 0xA5;

// Fills PROBED bytes of the stack below the caller with the pattern; gives their lowest address.
__attribute__((noinline)) uintptr_t FillStack()
{
    unsigned char* p = static_cast<unsigned char*>(alloca(PROBED));
    memset(p, PATTERN, PROBED);
    asm volatile("" : : "r"(p) : "memory");
    return reinterpret_cast<uintptr_t>(p);
}

struct Results {
    size_t  stackUsed = 0;
    int     length = 0;
    PagePos height;
    int     caretLeft = 0, caretTop = 0;
    int     pos = -2;
    int     move = -2;
    int     hotTable = 0, hotColumn = 0;
    int     texts = 0;
    int     width = 0;
    int     tables = 0;
};

DWORD WINAPI Walk(void* arg)
{
    Results& r = *static_cast<Results*>(arg);
    const unsigned char* low = reinterpret_cast<const unsigned char*>(FillStack());
    {
        RichText doc = Nested();
        r.length = doc.GetLength();
        r.tables = doc.GetTableCount();
        r.height = doc.GetHeight(PAGE);
        RecordingPages pages;
        doc.Paint(pages, PAGE, RichPaintParams());
        r.texts = int(pages.Texts(0).size());
        RichCaretRect caret = doc.GetCaret(2, PAGE);
        r.caretLeft = caret.left;
        r.caretTop = caret.top;
        r.pos = doc.GetPos(caret.left + 1, PagePos(0, caret.top + 1), PAGE);
        r.move = doc.GetVertMove(-1, 0, PAGE, 1);
        RichHotPos hot = doc.GetHotPos((DEPTH - 1) * 35 + 10, PagePos(0, caret.top), 2, PAGE);
        r.hotTable = hot.table;
        r.hotColumn = hot.column;
        r.width = doc.GetWidth();
    }
    const unsigned char* deepest = low;
    while (deepest < low + PROBED && *deepest == PATTERN)
        deepest++;
    r.stackUsed = low + PROBED - deepest;
    return 0;
}

}

TEST(DeepTables, SixtyFourLevelsLayOutPaintAnswerAndGoAwayOnAQuarterOfAThreadStack)
{
    Results r;
    HANDLE thread = CreateThread(nullptr, 1024 * 1024, Walk, &r, STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
    ASSERT_TRUE(thread);
    JovTest::AwaitThread(thread, "the thread walking the nested tables");
    DWORD code = 1;
    GetExitCodeThread(thread, &code);
    CloseHandle(thread);
    ASSERT_EQ(code, 0u);
    EXPECT_LT(r.stackUsed, 256u * 1024) << "stack used by the walks";
    printf("64 nested tables: %u KB of stack\n", unsigned(r.stackUsed / 1024));
    EXPECT_EQ(r.length, 4);
    EXPECT_EQ(r.tables, DEPTH);
    EXPECT_EQ(Text(r.height), Text(PagePos(0, DEPTH * 50 + LineHeight())));
    EXPECT_EQ(r.texts, 1);
    EXPECT_EQ(r.caretLeft, DEPTH * 35 + Width(L"de"));
    EXPECT_EQ(r.caretTop, DEPTH * 25);
    EXPECT_EQ(r.pos, 2);
    EXPECT_EQ(r.move, 0);
    EXPECT_EQ(r.hotTable, DEPTH);
    EXPECT_EQ(r.hotColumn, RichHotPos::LEFT_EDGE);
    EXPECT_EQ(r.width, 10000);
}

// Each level a kept table whose header row holds the next level, with a body row under it, on
// pages lower than the chain: page control would lay every level out several times for each layout
// of the level above, and the work would double or triple with every level. Tables nested three
// deep or deeper have no page control; the walks finish and paint every text.
TEST(DeepTables, PageControlOfAChainOfHeaderTablesStopsThreeLevelsDown)
{
    RichTxt body = Body(L"deep");
    for (int k = 0; k < DEPTH; k++) {
        RichTable t;
        t.AddColumn(1);
        t.format.header = 1;
        t.format.keep = true;
        t.SetCellText(0, 0, body);
        RichTxt row = Body(L"row");
        t.SetCellText(1, 0, row);
        RichTxt outer;
        outer.CatTable(t);
        body = outer;
    }
    RichText doc;
    doc.CatTable(body.parts[0].Get<RichTable>());
    const Rect page(0, 0, 10000, 3000);
    PagePos end = doc.GetHeight(page);
    EXPECT_GT(end.page, 0);
    RecordingPages pages;
    doc.Paint(pages, page, RichPaintParams());
    int texts = 0;
    for (int p = 0; p < pages.GetPageCount(); p++)
        texts += int(pages.Texts(p).size());
    EXPECT_EQ(texts, DEPTH + 1);
    // The innermost headers are small enough to repeat; three levels down none does.
    const RichTable* t = &doc.GetTable(0);
    for (int k = 0; k < DEPTH; k++) {
        if (k >= 3) {
            EXPECT_FALSE(t->repeat_header) << "level " << k;
        }
        if (k + 1 < DEPTH)
            t = &t->GetCell(0, 0).text.GetTable(0);
    }
    RichText last;
    RichTable copy(*t, 0);
    last.CatTable(copy);
    last.GetHeight(page);
    EXPECT_TRUE(last.GetTable(0).repeat_header) << "the innermost table alone";
}
