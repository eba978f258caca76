// Word scans over a character array.
#include "widgets/TextArrayOps.h"

#include "foundation/CharFilter.h"

namespace Jov {

namespace {

// A scan gives up on a run this long, so that the cursor keys stay quick on huge texts.
const int WORD_SCAN_LIMIT = 10000;

} // namespace

int TextArrayOps::CharOrZero(int i) const
{
    return i >= 0 && i < GetCharCount() ? GetCharAt(i) : 0;
}

int TextArrayOps::NextWordEnd(int pos) const
{
    int count = GetCharCount();
    bool word = IsWordChar(CharOrZero(pos));
    int p = pos;
    while (p <= count && IsWordChar(CharOrZero(p)) == word) {
        if (p == pos + WORD_SCAN_LIMIT)
            return pos;
        p++;
    }
    return p;
}

int TextArrayOps::PrevWordStart(int pos) const
{
    if (pos <= 0)
        return 0;
    bool word = IsWordChar(CharOrZero(pos - 1));
    int p = pos;
    while (p > 0 && IsWordChar(CharOrZero(p - 1)) == word) {
        if (p == pos - WORD_SCAN_LIMIT)
            return pos;
        p--;
    }
    return p;
}

bool TextArrayOps::GetWordRange(int pos, int& start, int& end) const
{
    if (!IsWordChar(CharOrZero(pos)))
        return false;
    int count = GetCharCount();
    start = pos;
    while (start > 0 && IsWordChar(CharOrZero(start - 1)))
        start--;
    end = pos;
    while (end < count && IsWordChar(CharOrZero(end)))
        end++;
    while (end < count && CharOrZero(end) == ' ')
        end++;
    return true;
}

}
