/*
 * Checks how image lists are found by index and by name, and how a single image is read or
 * replaced through a path of list name, colons and image name. The registry and the lists in it
 * are shared by the whole test program and outlive each test. A test that adds a list therefore
 * measures against the count it finds, and the one that replaces an image ends by calling Reset.
 */
#include "draw/CtrlImg.h"
#include "draw/CtrlsImg.h"
#include "draw/ImageListRegistry.h"

#include <gtest/gtest.h>

using namespace Jov;

TEST(ImageListRegistry, TheSixListsAreRegisteredAtStartUpInOrder)
{
    const char* const lists[] = { "CtrlImg", "CtrlsImg", "ClassicCtrlsImg", "CtrlCoreImg", "DrawImg", "RichTextImg" };
    // At least six, not exactly six, because another test here adds a list after these. The
    // assertion also keeps the loop from asking for lists that are not there.
    ASSERT_GE(ImageListCount(), 6);
    for (int i = 0; i < 6; i++) {
        EXPECT_EQ(ImageListName(i), lists[i]);
        EXPECT_EQ(FindImageList(lists[i]), i);
        ASSERT_NE(GetImageListAt(i), nullptr);
    }
    EXPECT_EQ(GetImageListAt(0), &CtrlImg::GetList());
    EXPECT_EQ(GetImageListAt(1), &CtrlsImg::GetList());
}

TEST(ImageListRegistry, IndexesOutsideTheRegistryGiveNothing)
{
    for (int i : { -1, ImageListCount(), ImageListCount() + 100 }) {
        EXPECT_EQ(GetImageListAt(i), nullptr) << i;
        EXPECT_EQ(ImageListName(i), "") << i;
    }
    EXPECT_EQ(FindImageList("NoSuchList"), -1);
    EXPECT_EQ(FindImageList(""), -1);
}

TEST(ImageListRegistry, ASecondRegistrationOfANameReplacesThePointer)
{
    // Static because the registry keeps the address of a list, which must stay valid after this
    // test returns.
    static const char* const names[] = { "only" };
    static ImageList first(nullptr, names, 1);
    static ImageList second(nullptr, names, 1);
    int count = ImageListCount();
    RegisterImageList("RegistryTestList", first);
    RegisterImageList("RegistryTestList", second);
    EXPECT_EQ(ImageListCount(), count + 1);
    EXPECT_EQ(GetImageListAt(FindImageList("RegistryTestList")), &second);
}

TEST(ImageByPath, OneOrMoreColonsSeparateTheListFromTheImage)
{
    Image exclamation = CtrlImg::Get(1);
    ASSERT_FALSE(exclamation.IsEmpty());
    for (const char* path : { "CtrlImg:exclamation", "CtrlImg::exclamation", "CtrlImg:::exclamation" })
        EXPECT_TRUE(ImageByPath(path).SharesData(exclamation)) << path;
    EXPECT_TRUE(ImageByPath("CtrlsImg:B").SharesData(CtrlsImg::B()));
}

TEST(ImageByPath, PathsThatDoNotResolveGiveTheEmptyImage)
{
    const char* const paths[] = { "exclamation", "NoList:exclamation", "CtrlImg:nothing", "CtrlImg:", "CtrlImg::",
                                  ":exclamation", "", "ctrlimg:exclamation", "CtrlImg:Exclamation", nullptr };
    for (const char* path : paths)
        EXPECT_TRUE(ImageByPath(path).IsEmpty()) << (path ? path : "null");
}

TEST(ImageByPath, SetImageByPathResolvesLikeImageByPath)
{
    PixelBuffer b(3, 3);
    Image mine(b);
    Image question = CtrlImg::Get(3);
    SetImageByPath("CtrlImg::question", mine);
    EXPECT_TRUE(CtrlImg::Get(3).SharesData(mine));
    EXPECT_TRUE(ImageByPath("CtrlImg:question").SharesData(mine));
    // None of these paths resolves, so the empty image must not land anywhere and index 3 still
    // holds the replacement.
    for (const char* path : { "question", "NoList:question", "CtrlImg:nothing", (const char*)nullptr })
        SetImageByPath(path, Image());
    EXPECT_TRUE(CtrlImg::Get(3).SharesData(mine));
    CtrlImg::Reset();
    EXPECT_TRUE(CtrlImg::Get(3) == question);
}
