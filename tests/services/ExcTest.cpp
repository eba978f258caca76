/*
 * Checks that a thrown Exc can be caught as a String, and an AbortExc as an Exc, message included.
 */
#include "services/Exc.h"

#include <gtest/gtest.h>

using namespace Jov;

TEST(Exc, CarriesItsMessageAsString)
{
    try {
        throw Exc("disk full");
    }
    catch (const String& s) {
        EXPECT_EQ(s, String("disk full"));
    }
}

TEST(Exc, AbortExcIsAnExcWithTheCancelText)
{
    try {
        throw AbortExc();
    }
    catch (const Exc& e) {
        EXPECT_EQ(e, String("Aborted by user."));
    }
}
