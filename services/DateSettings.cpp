// The three date settings, each a fixed buffer so that setting them never allocates, and the date
// character filter that reads them.
#include "DateSettings.h"

#include "foundation/CharClass.h"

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

int DateCharFilter(int c)
{
    if (c >= '0' && c <= '9')
        return c;
    const DateFilterSettings& settings = CurrentDateFilter();
    if (settings.lettersPass && IsLetter(c))
        return settings.lettersUpper ? ToUpper(c) : c;
    bool accepting = true;
    int replacement = 0;   // the last character of the latest accepted group; 0 when it is empty
    for (const char* s = settings.groups; *s; s++) {
        if (*s == '\r') {
            accepting = !accepting;
            if (!accepting)
                replacement = s > settings.groups && s[-1] != '\r' ? byte(s[-1]) : 0;
            continue;
        }
        if (byte(*s) == c)
            return accepting ? c : replacement;
    }
    return 0;
}

}
