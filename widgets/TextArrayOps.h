// TextArrayOps: the word scans of a text seen as an array of 16-bit characters, which a text control
// answers with its own storage. Reading one past the end yields 0, a non-word character, so a scan
// stops at the end of a word without a bounds test of its own.
#pragma once

namespace Jov {

class TextArrayOps {
public:
    virtual int GetCharCount() const = 0;
    virtual int GetCharAt(int i) const = 0;
    virtual ~TextArrayOps() {}

    // The first position after pos whose class (word character or not) differs from the one at
    // pos; a run of non-word characters reaching the end gives count + 1. pos itself when the run
    // is longer than 10,000 characters.
    int  NextWordEnd(int pos) const;
    // The start of the run of the class of the character left of pos; 0 for pos 0; pos itself for
    // a run longer than 10,000 characters.
    int  PrevWordStart(int pos) const;
    // The word at pos and the spaces after it; false when the character at pos is no word character.
    bool GetWordRange(int pos, int& start, int& end) const;

private:
    int  CharOrZero(int i) const;
};

}
