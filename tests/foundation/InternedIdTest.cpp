/*
 * Checks that equal texts get one number in a shared registry and that empty text is number 0.
 * Since the registry outlives a single test, the tests use different names and compare counts with
 * a starting value instead of a fixed one.
 */
#include "foundation/InternedId.h"
#include "foundation/Maps.h"

#include <gtest/gtest.h>

using namespace Jov;

namespace {

TEST(InternedId, EmptyTextIsTheNullIdZero)
{
    InternedId null;
    EXPECT_TRUE(null.IsNull());
    EXPECT_EQ(InternedId("").GetNumber(), 0);
    EXPECT_EQ(InternedId(String()).GetNumber(), 0);
    EXPECT_EQ(InternedId::Find(""), 0);
    EXPECT_EQ(InternedIdRegistry()[0], "");
    EXPECT_EQ(null.Text(), "");
}

TEST(InternedId, SameTextGivesTheSameIdAndTheTextBack)
{
    InternedId a("jov-test-alpha");
    InternedId b(String("jov-test-alpha"));
    InternedId c("jov-test-beta");
    EXPECT_GT(a.GetNumber(), 0);
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a != c);
    EXPECT_EQ(a.Text(), "jov-test-alpha");
    EXPECT_EQ(InternedId::TextOf(c.GetNumber()), "jov-test-beta");
    EXPECT_EQ(InternedId::Find("jov-test-alpha"), a.GetNumber());
    EXPECT_EQ(&InternedId::Registry(), &InternedIdRegistry());
    // The hash is the number itself, so hashing an id never touches its text.
    EXPECT_EQ(HashOf(a), unsigned(a.GetNumber()));
}

TEST(InternedId, FindDoesNotIntern)
{
    int count = InternedIdRegistry().GetCount();
    EXPECT_EQ(InternedId::Find("jov-test-never-interned"), -1);
    EXPECT_EQ(InternedIdRegistry().GetCount(), count);
    // Numbers outside the registry, negative or too large, give empty text instead of failing.
    EXPECT_EQ(InternedId::TextOf(-3), "");
    EXPECT_EQ(InternedId::TextOf(count + 10), "");
}

TEST(InternedId, FromCachedNameInternsOnceAndStoresTheNumber)
{
    // A stored id of 0 means not yet interned; the first call writes the number back into the
    // struct.
    InternedId::CachedName name = { "jov-test-cached", 0 };
    InternedId id = InternedId::FromCachedName(name);
    EXPECT_GT(name.id, 0);
    EXPECT_EQ(id.GetNumber(), name.id);
    EXPECT_EQ(id.Text(), "jov-test-cached");
    name.text = "something else";   // the cached number wins from now on
    EXPECT_EQ(InternedId::FromCachedName(name).GetNumber(), id.GetNumber());

    // A null text yields the null id, and the -1 is overwritten by 0.
    InternedId::CachedName none = { nullptr, -1 };
    EXPECT_TRUE(InternedId::FromCachedName(none).IsNull());
    EXPECT_EQ(none.id, 0);
}

TEST(InternedId, ServesAsAMapKey)
{
    HashMap<InternedId, int> columns;
    columns.Add(InternedId("jov-test-name"), 1);
    columns.Add(InternedId("jov-test-age"), 2);
    EXPECT_EQ(columns.Get(InternedId("jov-test-age")), 2);
}

}
