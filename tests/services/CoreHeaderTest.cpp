// The umbrella header compiles on its own and brings the whole core library.
#include "Core.h"

#include <gtest/gtest.h>

TEST(CoreHeader, BringsTheCoreLibrary)
{
    Jov::String text = Jov::FormatInt(42);
    Jov::Vector<Jov::Value> values;
    values.Add(Jov::Value(text));
    EXPECT_EQ(values[0].ToString(), Jov::String("42"));
}
