// The process-wide date settings: the format of the date text, the order in which typed dates give
// day, month and year, and what the date character filter (here too) lets through. Plain globals
// without locking; the language layer sets all three whenever the current language changes. Each
// text is kept in a 64-byte buffer, so longer input is cut to 63 bytes.
#pragma once

namespace Jov {

// The '%' template of the date text, whose arguments are year, month, day and weekday;
// initially "%2:02d/%3:02d/%1:4d".
void        SetDateFormat(const char* format);
const char* CurrentDateFormat();

// The letters 'd', 'm' and 'y' in the order a typed date gives them; initially "mdy".
void        SetDateScan(const char* scan);
const char* CurrentDateScan();

struct DateFilterSettings {
    bool lettersPass;    // letters are accepted
    bool lettersUpper;   // accepted letters are upper-cased
    char groups[64];     // the groups of accepted and replaced characters
};

// Clears both flags; a leading 'a' lets letters pass, a leading 'A' also upper-cases them (either
// is skipped); the rest becomes the group text. Initially both flags are set and the group text is
// 'A', '/', 0x07, ' ', '.', '-'.
void                      SetDateFilter(const char* text);
const DateFilterSettings& CurrentDateFilter();

// The character filter of typed dates: digits; letters below U+0800 when the date filter settings
// let them pass (upper-cased when they ask for it); else the characters of the settings' groups:
// groups separated by CR alternate between accepted characters and replaced ones, which become the
// last character of the accepted group before them.
int DateCharFilter(int c);

}
