// The three date settings, each a fixed buffer so that setting them never allocates.
#include "DateSettings.h"

#include <cstring>

namespace Jov {

namespace {

const int textSize = 64;

char dateFormat[textSize] = "%2:02d/%3:02d/%1:4d";
char dateScan[textSize] = "mdy";
DateFilterSettings dateFilter = { true, true, "A/\x07 .-" };

// A null text counts as empty.
void CopyCut(char* target, const char* text)
{
    size_t n = 0;
    if (text) {
        n = strnlen(text, textSize - 1);
        memcpy(target, text, n);
    }
    target[n] = 0;
}

}

void SetDateFormat(const char* format)
{
    CopyCut(dateFormat, format);
}

const char* CurrentDateFormat()
{
    return dateFormat;
}

void SetDateScan(const char* scan)
{
    CopyCut(dateScan, scan);
}

const char* CurrentDateScan()
{
    return dateScan;
}

void SetDateFilter(const char* text)
{
    dateFilter.lettersPass = false;
    dateFilter.lettersUpper = false;
    if (text && *text == 'a') {
        dateFilter.lettersPass = true;
        text++;
    }
    else if (text && *text == 'A') {
        dateFilter.lettersPass = true;
        dateFilter.lettersUpper = true;
        text++;
    }
    CopyCut(dateFilter.groups, text);
}

const DateFilterSettings& CurrentDateFilter()
{
    return dateFilter;
}

}
