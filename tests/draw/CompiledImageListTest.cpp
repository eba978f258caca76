// The compiled-in lists as the widgets rely on them: their names in order, the sizes and spots that
// looks and layouts are cut by, the blocks' cuts, and pixels the skins can recolour.
#include "draw/ClassicCtrlsImg.h"
#include "draw/CtrlCoreImg.h"
#include "draw/CtrlImg.h"
#include "draw/CtrlsImg.h"
#include "draw/DrawImg.h"
#include "draw/ImageListInternal.h"
#include "draw/ImageListRegistry.h"
#include "draw/RichTextImg.h"
#include "foundation/TextSplit.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Jov;

namespace {

// One compiled list and what it must hold. The names stand in index order, separated by spaces,
// and blocks gives the number of images in each compressed block, in list order. The block counts
// must add up to the number of names.
struct ListCase {
    const char*      name;
    // Held as a function, so building this table only takes an address; the list itself is fetched
    // when a test calls it.
    ImageList&     (*list)();
    const char*      names;
    std::vector<int> blocks;
};

// Adding, removing or moving an image changes the indexes after it, so names and blocks must be
// changed together. Where a row of names is split over several literals, each continued one ends
// in a space, or two names would run into one.
const ListCase lists[] = {
    { "CtrlImg", CtrlImg::GetList,
      "arrow exclamation information question error smallcheck smallup smalldown smallleft smallright spinup3 "
      "spinup2 spinup spindown3 spindown2 spindown reporticon smallreporticon ibeam0 HandCursor HelpCursor0 "
      "HelpCursor1 write open save save_as print new_doc menu_window undo redo cut copy paste remove menu_check "
      "menu_radio right_arrow white_right_arrow check white_check left_arrow white_left_arrow cross up_arrow "
      "down_arrow plus selection Dir DirUp MkDir File Plus Minus Toggle Diskette Hd CdRom Computer Network Share "
      "Group Var Home MenuCheck1 MenuCheck0 Empty16x16 MenuRadio0 MenuRadio1 set_transparent wheel_cursor "
      "white_wheel_cursor column_cursor swap_color_cursor fetch_color fetch_color_cursor tab_wheel hthumb vthumb "
      "hthumb1 vthumb1 treeplus tree0 tree1 tree2 treeminus Add Remove SmallDown SmallUp SmallRight SmallLeft "
      "go_back go_forward font_size help focus_h focus_v checkers SmallDot SmallDotH BigDot BigDotH Bg SortUp "
      "SortDown",
      { 3, 2, 16, 13, 24, 18, 23, 7 } },
    { "CtrlsImg", CtrlsImg::GetList,
      "S0 S0h S0p S0d S1 S1h S1p S1d O0 O0h O0p O0d O1 O1h O1p O1d O2 O2h O2p O2d B Bh Bp Bd EB EBh EBp EBd SB SBh "
      "SBp SBd SBHT SBHTh SBHTp SBHTd SBVT SBVTh SBVTp SBVTd OkB OkBh OkBp OkBd OBlack SBlack SizeGrip kDA kUA kLA "
      "kRA kSpU kSpD DA UA LA RA SpU SpD SBVU SBVUh SBVUp SBVUd SBVL SBVLh SBVLp SBVLd SBHU SBHUh SBHUp SBHUd SBHL "
      "SBHLh SBHLp SBHLd SBVI SBHI EFE VE HorzPos HorzSplit HTB HTBh HTBp HTBd PI VPI PIC VPIC TAB TABh TABs TABd "
      "FTAB FTABh FTABs FTABd LTAB LTABh LTABs LTABd BTAB BTABh BTABs BTABd TABB SLA SRA TB TBh TBp TBd TB1 TB1h",
      { 23, 16, 53, 22 } },
    { "ClassicCtrlsImg", ClassicCtrlsImg::GetList,
      "S0 S0h S0p S0d S1 S1h S1p S1d SBlack O0 O0h O0p O0d O1 O1h O1p O1d O2 O2h O2p O2d OBlack SizeGrip B Bh Bp Bd "
      "EB EBh EBp EBd SB SBh SBp SBd OkB OkBh OkBp OkBd DA UA LA RA EFE VE TAB TABh TABs TABd FTAB FTABh FTABs "
      "FTABd LTAB LTABh LTABs LTABd BTAB BTABh BTABs BTABd TABB TB TBh TBp TBd TB1 TB1h",
      { 37, 31 } },
    { "CtrlCoreImg", CtrlCoreImg::GetList,
      "DndMoveX11 DndMove DndMove98 DndNone DndNone98 DndCopy DndCopy98 DndData", { 4, 4 } },
    { "DrawImg", DrawImg::GetList, "threedots", { 1 } },
    { "RichTextImg", RichTextImg::GetList, "Label EndParaChar TabChar SpaceChar HardSpaceChar", { 5 } },
};

// One row covers all the names that share a size and both spots. A list may have several rows, and
// an image that is named in none is simply not checked for size.
struct SizeCase {
    ImageList& (*list)();
    const char* names;
    int         cx, cy;
    Point       hot;
    // The second spot is compared for every row, so an image expected to have none must give (0,
    // 0) and not a stray value.
    Point       second;
};

// Looks cut the images at these spots, so a redrawn image must keep them or its row must change
// with it. TABB of CtrlsImg, for example, is 7 x 7 with spots at (1, 1) and (5, 5), which leaves
// an equal margin at both corners.
const SizeCase sizes[] = {
    { CtrlsImg::GetList, "S0 S0h S0p S0d S1 S1h S1p S1d O0 O0h O0p O0d O1 O1h O1p O1d O2 O2h O2p O2d OBlack SBlack",
      13, 13, Point(1, 1), Point(0, 0) },
    { CtrlsImg::GetList, "B Bh Bp Bd OkB OkBh OkBp OkBd", 12, 22, Point(4, 4), Point(0, 0) },
    { CtrlsImg::GetList, "EB EBh EBp EBd", 14, 24, Point(2, 2), Point(0, 0) },
    { CtrlsImg::GetList, "SB SBh SBp SBd", 12, 22, Point(3, 3), Point(0, 0) },
    { CtrlsImg::GetList, "SBHT SBHTh SBHTp SBHTd", 10, 22, Point(2, 3), Point(0, 0) },
    { CtrlsImg::GetList, "SBVT SBVTh SBVTp SBVTd", 12, 20, Point(3, 2), Point(0, 0) },
    { CtrlsImg::GetList, "SizeGrip", 12, 12, Point(0, 0), Point(0, 0) },
    { CtrlsImg::GetList, "kDA kUA", 7, 4, Point(0, 0), Point(0, 0) },
    { CtrlsImg::GetList, "kLA kRA", 4, 7, Point(0, 0), Point(0, 0) },
    { CtrlsImg::GetList, "kSpU kSpD SpU SpD", 5, 3, Point(1, 1), Point(0, 0) },
    { CtrlsImg::GetList, "DA UA", 9, 7, Point(1, 2), Point(0, 0) },
    { CtrlsImg::GetList, "LA RA", 7, 9, Point(1, 2), Point(0, 0) },
    { CtrlsImg::GetList, "SBVU SBVUh SBVUp SBVUd SBVL SBVLh SBVLp SBVLd", 17, 1, Point(0, 0), Point(0, 0) },
    { CtrlsImg::GetList, "SBHU SBHUh SBHUp SBHUd SBHL SBHLh SBHLp SBHLd", 1, 17, Point(0, 0), Point(0, 0) },
    { CtrlsImg::GetList, "SBVI", 8, 8, Point(1, 1), Point(0, 0) },
    { CtrlsImg::GetList, "SBHI", 8, 9, Point(1, 2), Point(0, 0) },
    { CtrlsImg::GetList, "EFE", 3, 3, Point(1, 1), Point(0, 0) },
    { CtrlsImg::GetList, "VE", 5, 5, Point(2, 2), Point(0, 0) },
    { CtrlsImg::GetList, "HorzPos", 20, 17, Point(9, 8), Point(0, 0) },
    { CtrlsImg::GetList, "HorzSplit", 22, 17, Point(10, 8), Point(0, 0) },
    { CtrlsImg::GetList, "HTB HTBh HTBp HTBd", 3, 5, Point(1, 2), Point(0, 0) },
    { CtrlsImg::GetList, "PI VPI", 7, 7, Point(3, 3), Point(0, 0) },
    { CtrlsImg::GetList, "PIC", 8, 11, Point(7, 0), Point(0, 0) },
    { CtrlsImg::GetList, "VPIC", 11, 8, Point(0, 7), Point(0, 0) },
    { CtrlsImg::GetList, "TAB TABd FTAB FTABh FTABd LTAB LTABh LTABd BTAB BTABh BTABd", 9, 21, Point(3, 3),
      Point(0, 0) },
    { CtrlsImg::GetList, "TABh", 9, 21, Point(3, 3), Point(2, 11) },
    { CtrlsImg::GetList, "TABs FTABs LTABs BTABs", 7, 9, Point(3, 3), Point(0, 0) },
    { CtrlsImg::GetList, "TABB", 7, 7, Point(1, 1), Point(5, 5) },
    { CtrlsImg::GetList, "SLA SRA", 6, 7, Point(1, 1), Point(0, 0) },
    { CtrlsImg::GetList, "TB TBd", 1, 1, Point(0, 0), Point(0, 0) },
    { CtrlsImg::GetList, "TBh", 8, 22, Point(2, 2), Point(5, 19) },
    { CtrlsImg::GetList, "TBp", 6, 22, Point(2, 2), Point(3, 19) },
    { CtrlsImg::GetList, "TB1", 5, 22, Point(2, 3), Point(2, 18) },
    { CtrlsImg::GetList, "TB1h", 8, 22, Point(0, 0), Point(0, 0) },

    { ClassicCtrlsImg::GetList, "S0 S0h S0p S0d S1 S1h S1p S1d", 13, 12, Point(1, 1), Point(0, 0) },
    { ClassicCtrlsImg::GetList, "SBlack", 12, 12, Point(1, 1), Point(0, 0) },
    { ClassicCtrlsImg::GetList, "O0 O0h O0p O0d O1 O1h O1p O1d O2 O2h O2p O2d OBlack", 13, 13, Point(1, 1),
      Point(0, 0) },
    { ClassicCtrlsImg::GetList, "SizeGrip", 12, 12, Point(1, 2), Point(0, 0) },
    { ClassicCtrlsImg::GetList, "B Bh Bp Bd EB EBh EBp EBd SB SBh SBp SBd EFE VE TBh TBp", 5, 5, Point(2, 2),
      Point(0, 0) },
    { ClassicCtrlsImg::GetList, "OkB OkBh OkBp OkBd", 7, 7, Point(3, 3), Point(0, 0) },
    { ClassicCtrlsImg::GetList, "DA UA", 7, 6, Point(2, 2), Point(0, 0) },
    { ClassicCtrlsImg::GetList, "LA RA", 6, 7, Point(2, 2), Point(0, 0) },
    { ClassicCtrlsImg::GetList, "TAB TABh TABd FTAB FTABh FTABd LTAB LTABh LTABd BTAB BTABh BTABd", 9, 21,
      Point(3, 3), Point(0, 0) },
    { ClassicCtrlsImg::GetList, "TABs FTABs LTABs BTABs", 7, 9, Point(3, 3), Point(0, 0) },
    { ClassicCtrlsImg::GetList, "TABB", 9, 9, Point(4, 3), Point(0, 0) },
    { ClassicCtrlsImg::GetList, "TB TBd", 1, 1, Point(0, 0), Point(0, 0) },
    { ClassicCtrlsImg::GetList, "TB1", 10, 10, Point(8, 8), Point(1, 1) },
    { ClassicCtrlsImg::GetList, "TB1h", 4, 4, Point(1, 1), Point(2, 2) },

    { CtrlImg::GetList, "arrow reporticon HelpCursor0 HelpCursor1 checkers", 32, 32, Point(0, 0), Point(0, 0) },
    { CtrlImg::GetList, "exclamation information error", 48, 45, Point(0, 0), Point(0, 0) },
    { CtrlImg::GetList, "question", 48, 45, Point(1, 0), Point(0, 0) },
    { CtrlImg::GetList, "ibeam0", 32, 32, Point(4, 9), Point(0, 0) },
    { CtrlImg::GetList, "HandCursor", 32, 32, Point(6, 1), Point(0, 0) },
    { CtrlImg::GetList, "fetch_color_cursor", 17, 17, Point(8, 8), Point(0, 0) },
    { CtrlImg::GetList, "MenuCheck0 MenuCheck1", 16, 16, Point(2, 3), Point(0, 0) },
    { CtrlImg::GetList, "focus_h", 32, 1, Point(0, 0), Point(0, 0) },
    { CtrlImg::GetList, "focus_v", 1, 32, Point(0, 0), Point(0, 0) },
    { CtrlImg::GetList, "Bg", 1, 19, Point(0, 0), Point(0, 0) },

    { CtrlCoreImg::GetList,
      "DndMoveX11 DndMove DndMove98 DndNone DndNone98 DndCopy DndCopy98 DndData", 32, 32, Point(0, 0), Point(0, 0) },
    { RichTextImg::GetList, "Label", 5, 7, Point(0, 0), Point(0, 0) },
    { RichTextImg::GetList, "EndParaChar", 5, 8, Point(0, 0), Point(0, 0) },
    { RichTextImg::GetList, "TabChar", 6, 5, Point(0, 0), Point(0, 0) },
    { RichTextImg::GetList, "SpaceChar", 2, 6, Point(0, 0), Point(0, 0) },
    { RichTextImg::GetList, "HardSpaceChar", 4, 8, Point(0, 0), Point(0, 0) },
    { DrawImg::GetList, "threedots", 6, 7, Point(0, 0), Point(0, 0) },
};

// Turns a row of names into a vector whose positions can be compared with list indexes.
Vector<String> Words(const char* text)
{
    return SplitByChar(text, ' ', true);
}

}

TEST(CompiledImageLists, HoldTheirNamesInOrder)
{
    for (const ListCase& c : lists) {
        Vector<String> names = Words(c.names);
        ImageList& list = c.list();
        // An assertion and not an expectation, because the loop below uses the indexes of names on
        // the list and must not run past its end.
        ASSERT_EQ(list.GetCount(), names.GetCount()) << c.name;
        for (int i = 0; i < names.GetCount(); i++) {
            EXPECT_EQ(list.GetName(i), names[i]) << c.name << " " << i;
            // Looking the name up again must lead back to the same index. This also rules out
            // duplicates: if two images had one name, Find could match only one of the two
            // indexes.
            EXPECT_EQ(list.Find(names[i]), i) << c.name << " " << names[i];
        }
        // The registry must give the very same object under the list's name, hence the comparison
        // of addresses.
        EXPECT_EQ(GetImageListAt(FindImageList(c.name)), &list) << c.name;
    }
}

TEST(CompiledImageLists, ImagesHaveTheFixedSizesAndSpots)
{
    for (const SizeCase& c : sizes)
        for (const String& name : Words(c.names)) {
            int i = c.list().Find(name);
            // Find gives -1 for an unknown name, so the test stops here and never passes that on
            // to Get.
            ASSERT_GE(i, 0) << name;
            Image img = c.list().Get(i);
            EXPECT_EQ(img.GetSize(), Size(c.cx, c.cy)) << name;
            EXPECT_EQ(img.GetHotSpot(), c.hot) << name;
            EXPECT_EQ(img.GetSecondSpot(), c.second) << name;
        }
}

// Every block is inflated on the first use of its first image and holds records for its whole count:
// walking a list in order inflates exactly at the cuts, and no image comes out empty.
TEST(CompiledImageLists, BlocksAreCutAsTheTableGives)
{
    for (const ListCase& c : lists) {
        ImageList& list = c.list();
        // Both steps are needed for the count. Reset makes the list ask for its images again, and
        // clearing the cache forces the first block to be inflated, so what earlier tests left
        // behind can't hide an inflation.
        list.Reset();
        ClearDecodedBlockCache();
        std::vector<int> cuts;
        for (int i = 0; i < list.GetCount(); i++) {
            // The counter is a running total, so only its change across a single Get tells whether
            // this image caused an inflation.
            int before = GetDecodedBlockCache().inflations;
            Image img = list.Get(i);
            EXPECT_FALSE(img.IsEmpty()) << c.name << " " << list.GetName(i);
            if (GetDecodedBlockCache().inflations != before)
                cuts.push_back(i);
        }
        // The expected cuts are the running sums of the block sizes. For CtrlImg, 3, 2, 16, 13,
        // 24, 18, 23, 7 give cuts at 0, 3, 5, 21, 34, 58, 76, 99, and the sum ends at 106, the
        // number of its images.
        std::vector<int> expect;
        int at = 0;
        for (int n : c.blocks) {
            expect.push_back(at);
            at += n;
        }
        // Comparing the whole vector catches a cut that is moved by one image as well as a second
        // inflation inside a block.
        EXPECT_EQ(cuts, expect) << c.name;
        EXPECT_EQ(at, list.GetCount()) << c.name;
    }
}

// The first block of CtrlImg holds images 0 to 2 and the second starts at 3. The cache keeps one
// decoded block, so going back to an earlier block costs another inflation unless the list already
// has the image.
TEST(CompiledImageLists, AlternatingBlocksInflateAgain)
{
    CtrlImg::Reset();
    ClearDecodedBlockCache();
    int before = GetDecodedBlockCache().inflations;
    // Image 2 inflates the first block, and image 1 is then served from the same decoded block:
    // one inflation for both.
    CtrlImg::Get(2);
    CtrlImg::Get(1);
    EXPECT_EQ(GetDecodedBlockCache().inflations, before + 1);
    // Image 3 replaces the cached block with the second one. Image 0 was not fetched before, so
    // the first block has to be inflated again, which makes three in all. Asking for image 1 or 2
    // here would not show this, as the list has had those already.
    CtrlImg::Get(3);
    CtrlImg::Get(0);
    EXPECT_EQ(GetDecodedBlockCache().inflations, before + 3);
}

TEST(CompiledImageLists, PixelsAreStoredPremultipliedAndKeptAsStored)
{
    for (const ListCase& c : lists) {
        ImageList& list = c.list();
        // Puts the compiled images back first, so that a replacement set by another test is not
        // what gets examined.
        list.Reset();
        for (int i = 0; i < list.GetCount(); i++) {
            Image img = list.Get(i);
            const Pixel* p = img.Pixels();
            int bad = 0;
            // In premultiplied form no channel can exceed alpha. The offending pixels are counted,
            // so a bad image is reported once with its name and not once per pixel.
            for (int k = 0; k < img.GetPixelCount(); k++)
                bad += p[k].r > p[k].a || p[k].g > p[k].a || p[k].b > p[k].a;
            EXPECT_EQ(bad, 0) << c.name << " " << list.GetName(i);
        }
    }
    // The lists do not premultiply again: an image with soft edges is the decoded record itself.
    CtrlImg::Reset();
    ClearDecodedBlockCache();
    Image exclamation = CtrlImg::exclamation();
    // The check below means something only for an image with partial alpha, as premultiplying a
    // fully opaque one again would change nothing.
    ASSERT_EQ(exclamation.GetAlphaKind(), IMAGE_ALPHA);
    // Index 1 in the cache is also index 1 in the list because the first block starts at image 0.
    // Sharing the data shows that the list handed out the decoded image without converting or
    // copying it.
    EXPECT_TRUE(exclamation.SharesData(GetDecodedBlockCache().images[1]));
}

// The skins recolour these two lists by their stored bytes: pure blue and pure red are marks that
// they must not hold, and partial alpha would leave colours brighter than their alpha.
TEST(CompiledImageLists, SkinImagesAreRecolourable)
{
    // Here the lists are not reset first, so the test looks at whatever images they hold when it
    // runs.
    for (ImageList* list : { &CtrlsImg::GetList(), &ClassicCtrlsImg::GetList() })
        for (int i = 0; i < list->GetCount(); i++) {
            Image img = list->Get(i);
            const Pixel* p = img.Pixels();
            for (int k = 0; k < img.GetPixelCount(); k++) {
                // Black has all three channels at zero and is allowed; only a pixel whose single
                // non-zero channel is blue, or red in the next line, counts as a mark.
                bool blueOnly = p[k].r == 0 && p[k].g == 0 && p[k].b != 0;
                bool redOnly = p[k].g == 0 && p[k].b == 0 && p[k].r != 0;
                // An assertion ends the test at the first bad pixel, as one wrong image could
                // otherwise fail thousands of times.
                ASSERT_FALSE(blueOnly || redOnly) << list->GetName(i) << " pixel " << k;
                ASSERT_TRUE(p[k].a == 0 || p[k].a == 255) << list->GetName(i) << " pixel " << k;
            }
        }
}

// Each named getter is tied to a fixed index, and a shift in the list would make it return a
// neighbour. The samples include the last image of CtrlImg, 105, and images that lie in later
// blocks, such as 39 in ClassicCtrlsImg, whose second block starts at 37.
TEST(CompiledImageLists, GettersAreTheImagesOfTheirIndexes)
{
    EXPECT_TRUE(CtrlImg::exclamation().SharesData(CtrlImg::Get(1)));
    EXPECT_TRUE(CtrlImg::information().SharesData(CtrlImg::Get(2)));
    EXPECT_TRUE(CtrlImg::SortDown().SharesData(CtrlImg::Get(105)));
    EXPECT_TRUE(CtrlsImg::HorzPos().SharesData(CtrlsImg::Get(79)));
    EXPECT_TRUE(ClassicCtrlsImg::DA().SharesData(ClassicCtrlsImg::Get(39)));
    EXPECT_TRUE(CtrlCoreImg::DndData().SharesData(CtrlCoreImg::Get(7)));
    EXPECT_TRUE(DrawImg::threedots().SharesData(DrawImg::Get(0)));
    EXPECT_TRUE(RichTextImg::HardSpaceChar().SharesData(RichTextImg::Get(4)));
}

TEST(CompiledImageLists, ByNameAnUnknownNameGivesTheEmptyImageAndSetsNothing)
{
    EXPECT_TRUE(CtrlImg::Get("exclamation").SharesData(CtrlImg::Get(1)));
    EXPECT_EQ(CtrlImg::Find(String("HandCursor")), 19);
    EXPECT_EQ(CtrlImg::Find("nothing"), -1);
    EXPECT_TRUE(CtrlImg::Get("nothing").IsEmpty());
    // A null name is accepted and handled like an unknown one.
    EXPECT_TRUE(CtrlImg::Get(nullptr).IsEmpty());

    PixelBuffer b(2, 2);
    Image mine(b);
    Image before = CtrlImg::Get(CtrlImg::GetCount() - 1);
    CtrlImg::Set("nothing", mine);
    // Setting by an unknown name must leave every slot alone. All of them are searched, as the -1
    // from Find could otherwise end up as a write to some valid index.
    for (int i = 0; i < CtrlImg::GetCount(); i++)
        ASSERT_FALSE(CtrlImg::Get(i).SharesData(mine)) << i;
    CtrlImg::Set("hthumb", mine);
    // 77 is the index of hthumb in the table above, so this shows that the name reached the right
    // slot.
    EXPECT_TRUE(CtrlImg::Get(77).SharesData(mine));
    CtrlImg::Reset();
    EXPECT_FALSE(CtrlImg::Get(77).SharesData(mine));
    EXPECT_EQ(CtrlImg::Get(77).GetSize(), CtrlImg::hthumb().GetSize());
}

TEST(CompiledImageLists, SetThenResetBringsTheCompiledImageBack)
{
    Image compiled = CtrlImg::Get(1);
    PixelBuffer b(4, 4);
    Image mine(b);
    CtrlImg::Set(1, mine);
    EXPECT_TRUE(CtrlImg::Get(1).SharesData(mine));
    // The named getter reads the same slot as Get, so a replacement is seen by code that uses
    // either of them.
    EXPECT_TRUE(CtrlImg::exclamation().SharesData(mine));
    CtrlImg::Reset();
    // Compared with == and not with SharesData, since after Reset the image may be decoded anew
    // and need not share the earlier data.
    EXPECT_TRUE(CtrlImg::Get(1) == compiled);
    EXPECT_EQ(CtrlImg::Get(1).GetSize(), Size(48, 45));
}
