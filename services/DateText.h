// The text forms of Date and Time: the date text in the process-wide date format (a Format template),
// letter patterns such as "DD.MM.YYYY hh:mm", reading typed dates and times in the process-wide scan
// order, and the translated day and month names. Unlike strftime and strptime nothing here depends on
// a C locale: formats, scan order and names follow the translation language.
#pragma once

#include "Date.h"
#include "foundation/String.h"

namespace Jov {

// Empty for a Null date; else the date format filled with year, month, day and weekday (0 = Sunday).
String DateText(Date d);
// DateText followed by " hh:mm:ss" (or " hh:mm" without seconds); empty for a Null time.
String TimeText(Time t, bool seconds);

// Letter patterns: D day, M month, Y year (Y and YY the last two digits, YYY the full year), h hour,
// H hour of the 12-hour clock, m minute, s second, each doubled for two digits; "<a/b>" gives a up to
// noon and b after it; a backquote quotes the next character; anything else is copied. A Null date
// gives the empty text, an empty pattern the plain DateText or TimeText with seconds. The language
// does not change the result.
String DatePatternText(Date d, const char* pattern, int language);
String TimePatternText(Time t, const char* pattern);

// Reads the fields of the scan order ("mdy", "dmy", ...) from text; a month may also be given by its
// translated name or abbreviation. Fields the text lacks come from base (today when base is Null).
// A year below 100, however many digits it is written with, is taken as a two-digit year: 0-19 are
// 2000-2019 and 20-99 are 1920-1999, so "3/4/26" in the order "mdy" is 4 March 1926 and "3/4/19"
// 4 March 2019; from 100 up the year is the number as written.
// Returns the position after the last field read, or null when the text holds no valid date (a field
// out of its range, a number too large for its field, an unknown word). The empty text gives Null.
// On failure date is left unchanged.
const char* ParseDate(Date& date, const char* text, Date base);
const char* ParseDate(Date& date, const char* text);
// ParseDate with a Null base (a year below 100 read as there), then up to three numbers hour,
// minute, second separated by spaces or ':'. Returns the position after the last field read, or null
// on failure (time left unchanged).
const char* ParseTime(Time& time, const char* text);

// Translated names; language 0 is the language of Translate. i counts from 0 (Sunday, January); an
// index outside the range gives the empty text.
String WeekdayAbbrev(int i, int language = 0);
String WeekdayFullName(int i, int language = 0);
String MonthAbbrev(int i, int language = 0);
String MonthFullName(int i, int language = 0);

}
