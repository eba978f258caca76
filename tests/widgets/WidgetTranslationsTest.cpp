// The library's texts are registered at start-up, each key with its English text.
#include "services/Translate.h"

#include <gtest/gtest.h>

#include <cstring>

namespace Jov {
namespace {

TEST(WidgetTranslations, TheLibraryTextsAreRegisteredAtStartUp)
{
    int keys = 0;
    for (TranslationModule* m : TranslationModules())
        for (const char* key : { "(default)", "Select all", "Error writing file [* \1%s\1].", "&Print" })
            keys += m->map.Find(TranslationIdKey(key)) >= 0;
    EXPECT_EQ(keys, 4);
    EXPECT_STREQ(Translate("Select all"), "Select all");
    EXPECT_STREQ(Translate("Name\nExtension"), "Name\nExtension");
}

} // namespace
} // namespace Jov
