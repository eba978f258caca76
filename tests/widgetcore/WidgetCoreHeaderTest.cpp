// The umbrella header compiles on its own and brings the control model with it.
#include "WidgetCore.h"

#include <gtest/gtest.h>

using namespace Jov;

TEST(WidgetCoreHeader, DeclaresTheControlModel)
{
    Ctrl c;
    EXPECT_EQ(c.GetFrameCount(), 1);
    EXPECT_EQ(&c.GetFrame(0), &NullFrame());
}
