/*
 * Exercises the cache behind GetFontHandle: how many handles it holds, which one it gives up, what
 * its key includes and which LOGFONT fields a handle is created with. The fixture hooks two
 * observer functions that append the reported handles to file-wide vectors, and the tests compare
 * those vectors with the handles they were given. Handles from earlier tests may still be in the
 * cache, so each eviction test fills it with fonts of its own before it looks at what is deleted.
 */
#include "draw/FontHandle.h"
#include "draw/FontInternal.h"

#include "foundation/Vector.h"

#include <gtest/gtest.h>

using namespace Jov;

namespace {

Vector<HFONT> created;
Vector<HFONT> deleted;

void Created(HFONT h) { created.Add(h); }
void Deleted(HFONT h) { deleted.Add(h); }

// Counts the handles the cache creates and deletes while a test runs.
class FontHandleCache : public testing::Test {
protected:
    void SetUp() override
    {
        // The vectors outlive a test, so they are emptied before the observer is set; otherwise
        // the counts would include the handles of the test before.
        created.Clear();
        deleted.Clear();
        SetFontHandleObserver(Created, Deleted);
    }
    void TearDown() override { SetFontHandleObserver(nullptr, nullptr); }

    // A font no other test asks for: an odd width per index.
    static Font Unique(int i) { return Font(2, 0, 10, 3000 + i); }
};

}

TEST_F(FontHandleCache, KeepsNinetySixHandlesAndDeletesTheOneThatFallsOff)
{
    const int limit = 96;
    HFONT handles[limit + 1];
    // The indices of the tests must not overlap: this one uses 0 to 96, the next 100 to 196 and
    // the angle test 500. A shared index could be a hit, and then fewer handles would be created
    // than expected.
    for (int i = 0; i < limit; i++)
        handles[i] = GetFontHandle(Unique(i), 0);
    ASSERT_EQ(created.GetCount(), limit);
    // Filling the cache may have pushed out handles of other tests. They are dropped here so that
    // only the deletion caused by the 97th font is counted.
    deleted.Clear();

    handles[limit] = GetFontHandle(Unique(limit), 0);   // the 97th
    ASSERT_EQ(deleted.GetCount(), 1);
    EXPECT_EQ(deleted[0], handles[0]);
    EXPECT_EQ(GetObjectType(handles[0]), 0u);            // gone from GDI too

    // The 96th most recent is still there: the same handle, nothing created.
    int before = created.GetCount();
    // Indices 1 to 96 are now held and 1 is the oldest, the next that would go.
    EXPECT_EQ(GetFontHandle(Unique(1), 0), handles[1]);
    EXPECT_EQ(created.GetCount(), before);
}

TEST_F(FontHandleCache, AHitMovesToTheFrontSoTheNextOldestFallsOff)
{
    const int limit = 96;
    HFONT handles[limit];
    for (int i = 0; i < limit; i++)
        handles[i] = GetFontHandle(Unique(100 + i), 0);
    EXPECT_EQ(GetFontHandle(Unique(100), 0), handles[0]);   // the oldest, now the newest
    deleted.Clear();
    GetFontHandle(Unique(100 + limit), 0);
    ASSERT_EQ(deleted.GetCount(), 1);
    // Without the move to the front, handles[0] would have been the one deleted.
    EXPECT_EQ(deleted[0], handles[1]);
    EXPECT_EQ(GetFontHandle(Unique(100), 0), handles[0]);
}

TEST_F(FontHandleCache, TheAngleIsPartOfTheKey)
{
    Font f = Unique(500);
    HFONT upright = GetFontHandle(f, 0);
    // GDI counts angles in tenths of a degree, so 900 is a quarter turn.
    HFONT turned = GetFontHandle(f, 900);
    EXPECT_NE(upright, turned);
    EXPECT_EQ(GetFontHandle(f, 900), turned);
    EXPECT_EQ(GetFontHandle(f, 0), upright);
    LOGFONTA lf;
    ASSERT_EQ(GetObjectA(turned, sizeof(lf), &lf), int(sizeof(lf)));
    EXPECT_EQ(lf.lfEscapement, 900);
    EXPECT_EQ(lf.lfOrientation, 900);
}

TEST_F(FontHandleCache, HandlesCarryTheFontsFields)
{
    struct Case { Font font; LONG height; LONG weight; BYTE italic, underline, strikeout, charSet, precision, quality; const char* face; };
    // The height reaches GDI negative, which asks for a character height rather than a cell
    // height: 13 becomes -13, -20 stays -20, and 0 becomes -12. Only the Symbol face gets
    // SYMBOL_CHARSET here.
    const Case cases[] = {
        { Font(2, Font::BOLD | Font::ITALIC, 13, 0), -13, 700, 1, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, DEFAULT_QUALITY, "Arial" },
        { Font(3, Font::UNDERLINE | Font::STRIKEOUT, -20, 7), -20, 400, 0, 1, 1, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, DEFAULT_QUALITY, "Courier New" },
        { Font(4, Font::TRUE_TYPE_ONLY | Font::NON_ANTI_ALIASED, 0, 0), -12, 400, 0, 0, 0, SYMBOL_CHARSET, OUT_TT_ONLY_PRECIS, NONANTIALIASED_QUALITY, "Symbol" },
    };
    for (const Case& c : cases) {
        LOGFONTA lf;
        ASSERT_EQ(GetObjectA(GetFontHandle(c.font, 0), sizeof(lf), &lf), int(sizeof(lf)));
        EXPECT_EQ(lf.lfHeight, c.height) << c.face;
        EXPECT_EQ(lf.lfWidth, c.font.width) << c.face;
        EXPECT_EQ(lf.lfWeight, c.weight) << c.face;
        EXPECT_EQ(lf.lfItalic, c.italic) << c.face;
        EXPECT_EQ(lf.lfUnderline, c.underline) << c.face;
        EXPECT_EQ(lf.lfStrikeOut, c.strikeout) << c.face;
        EXPECT_EQ(lf.lfCharSet, c.charSet) << c.face;
        EXPECT_EQ(lf.lfOutPrecision, c.precision) << c.face;
        EXPECT_EQ(lf.lfQuality, c.quality) << c.face;
        EXPECT_STREQ(lf.lfFaceName, c.face);
    }
}
