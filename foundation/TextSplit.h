// Splitting a text into pieces at separators, joining pieces with a delimiter, and looking a word up
// in a ';'-separated list. A TextTest says where a separator starts and how long it is, so one
// SplitByTest serves separators that are a character, a text or any character a filter accepts.
#pragma once

#include "CharFilter.h"
#include "Vector.h"

namespace Jov {

class TextTest {
public:
    // The position just past a separator that starts at p, or null when none starts there.
    virtual const char* Find(const char* p) const = 0;
    virtual ~TextTest() {}
};

// A separator text; an empty one never matches.
class StringSplit : public TextTest {
public:
    explicit StringSplit(const String& sep) : sep_(sep) {}
    const char* Find(const char* p) const override;

private:
    String sep_;
};

// One byte: a character above 127 matches whether it was passed as a signed or an unsigned char.
class chrTextTest : public TextTest {
public:
    explicit chrTextTest(int chr) : chr_(chr) {}
    const char* Find(const char* p) const override;

private:
    int chr_;
};

// Any byte (taken unsigned) that the filter does not reject.
class CharFilterTextTest : public TextTest {
public:
    explicit CharFilterTextTest(CharFilter filter) : filter_(filter) {}
    const char* Find(const char* p) const override;

private:
    CharFilter filter_;
};

// The pieces between separators, the last one included; with ignoreempty the empty pieces are
// dropped. Without it "a,,b," gives a, "", b, "" and the empty text one empty piece.
Vector<String> SplitByTest(const char* s, const TextTest& sep, bool ignoreempty);
Vector<String> SplitByChar(const char* s, int chr, bool ignoreempty);
Vector<String> SplitByString(const char* s, const String& sep, bool ignoreempty);
Vector<String> SplitByFilter(const char* s, CharFilter filter, bool ignoreempty);

// The items with delim between neighbours; no items give the empty text.
String  JoinStrings(const Vector<String>& items, const String& delim);
WString JoinStrings(const Vector<WString>& items, const WString& delim);

// The index of the first ';'-separated item equal to word, -1 when none; an empty word matches an
// empty item.
int  FindInSemicolonList(const char* word, const char* list);
bool IsInSemicolonList(const char* word, const char* list);

}
