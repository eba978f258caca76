// Character filters: plain functions from a character code to the character to use in its place,
// 0 rejecting it. Edit fields and converters hold them as function pointers to restrict what can be
// typed; FilterText and FilterTextWhile run a whole text through one.
#pragma once

#include "WString.h"

namespace Jov {

typedef int (*CharFilter)(int c);

int AsciiLetterFilter(int c);      // 'A'-'Z', 'a'-'z'
int DigitFilter(int c);            // '0'-'9'
int IntegerFilter(int c);          // '+', '-', '0'-'9'
int RealNumberFilter(int c);       // '+', '-', '.', '0'-'9', 'E'; ',' becomes '.', 'e' becomes 'E'
int Latin1Filter(int c);           // 32-255
int PrintableAsciiFilter(int c);   // 32-127
int BmpFilter(int c);              // 32-0xFFFF
int TextCharFilter(int c);         // 32-0xFFFF: the default filter of edit fields
int NoControlFilter(int c);        // everything from 32 up
int WhitespaceFilter(int c);       // 9-13 and 32
int NonWhitespaceFilter(int c);    // everything except 9-13 and 32
int LineBreakFilter(int c);        // 13 and 10
int NoLineBreakFilter(int c);      // everything except 13 and 10
int LowerCaseFilter(int c);        // ASCII letters, as lower case
int UpperCaseFilter(int c);        // ASCII letters, as upper case
int LowerAlnumFilter(int c);       // ASCII letters and digits, letters as lower case
int UnmappableToUnderscore(int c); // everything; the unmappable marker 31 becomes '_'

// A letter or digit (any letter below U+0800) or '_': what word-wise cursor movement steps over.
bool IsWordChar(int c);

// Every byte (taken unsigned) or 16-bit unit through the filter; rejected ones are skipped.
String  FilterText(const char* s, CharFilter filter);
WString FilterText(const wchar* s, CharFilter filter);

// The filtered characters up to the first one the filter rejects.
String  FilterTextWhile(const char* s, CharFilter filter);
WString FilterTextWhile(const wchar* s, CharFilter filter);

}
