/*
 * Pins the exact bytes that Date, Time and Uuid write through Serialize and checks that such bytes
 * load back. Store runs a value through a storing StringStream and returns its text; Load reads
 * into a copy of a previous value, using a stream owned by the caller so that its error state can
 * be checked afterwards.
 */
#include "services/Date.h"
#include "services/MemStream.h"
#include "services/Uuid.h"

#include <gtest/gtest.h>

using namespace Jov;

namespace {

template <class T>
String Store(T x)
{
    StringStream out;
    out.SetStoring();
    x.Serialize(out);
    EXPECT_TRUE(out.IsOK());
    return out.GetText();
}

template <class T>
T Load(const String& bytes, T previous, StringStream& in)
{
    in.OpenForReading(bytes);
    in.SetLoading();
    previous.Serialize(in);
    return previous;
}

}

TEST(DateSerialize, StoresDayMonthAndLittleEndianYear)
{
    // The year takes two bytes, low byte first: 2024 is 0x07E8, stored as E8 07, and -5 is 0xFFFB,
    // stored as FB FF.
    EXPECT_EQ(Store(Date(2024, 2, 29)), String("\x1D\x02\xE8\x07", 4));
    EXPECT_EQ(Store(Date()), String("\x00\x00\x00\x80", 4));
    EXPECT_EQ(Store(Date(-5, 12, 31)), String("\x1F\x0C\xFB\xFF", 4));
}

TEST(DateSerialize, TimeAddsHourMinuteSecondBytes)
{
    EXPECT_EQ(Store(Time(2024, 2, 29, 23, 59, 7)), String("\x1D\x02\xE8\x07\x17\x3B\x07", 7));
    EXPECT_EQ(Store(Time()), String("\x00\x00\x00\x80\x00\x00\x00", 7));
}

TEST(DateSerialize, LoadsBackWhatWasStored)
{
    StringStream in;
    Date d = Load(Store(Date(1999, 12, 31)), Date(), in);
    EXPECT_TRUE(in.IsOK());
    EXPECT_TRUE(d == Date(1999, 12, 31));
    Time t = Load(Store(Time(1970, 1, 1, 0, 0, 1)), Time(2000, 5, 5), in);
    EXPECT_TRUE(in.IsOK());
    EXPECT_TRUE(t == Time(1970, 1, 1, 0, 0, 1));
}

TEST(DateSerialize, TruncatedTimeMarksALoadErrorAndKeepsTheWholeTime)
{
    StringStream in;
    // These five bytes hold a complete date and hour but no minute, and even the complete part
    // must not reach the result.
    Time t = Load(String("\x01\x02\xE8\x07\x0A", 5), Time(2000, 5, 6, 7, 8, 9), in);
    EXPECT_TRUE(in.IsError());
    EXPECT_EQ(in.GetError(), Stream::ERR_LOAD);
    EXPECT_TRUE(t == Time(2000, 5, 6, 7, 8, 9));
}

TEST(UuidSerialize, StoresVersionOneThenTheFourWordsLittleEndian)
{
    Uuid u(0x01234567, 0x89ABCDEF, 0x00000001, 0xFEDCBA98);
    EXPECT_EQ(Store(u), String("\x01"
                               "\x67\x45\x23\x01" "\xEF\xCD\xAB\x89"
                               "\x01\x00\x00\x00" "\x98\xBA\xDC\xFE", 17));
}

TEST(UuidSerialize, LoadIgnoresTheStoredVersion)
{
    StringStream in;
    String bytes("\x07" "\x01\x00\x00\x00" "\x02\x00\x00\x00" "\x03\x00\x00\x00" "\x04\x00\x00\x00", 17);
    Uuid u = Load(bytes, Uuid(), in);
    EXPECT_TRUE(in.IsOK());
    EXPECT_TRUE(u == Uuid(1, 2, 3, 4));
}

TEST(UuidSerialize, TruncatedInputMarksALoadErrorAndKeepsTheOldWords)
{
    StringStream in;
    // The input breaks off two bytes into the second word, so the first word, already complete,
    // must be dropped too.
    Uuid u = Load(String("\x01\x01\x00\x00\x00\x02\x00", 7), Uuid(9, 9, 9, 9), in);
    EXPECT_EQ(in.GetError(), Stream::ERR_LOAD);
    EXPECT_TRUE(u == Uuid(9, 9, 9, 9));
}
