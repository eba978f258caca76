/*
 * Sums the advances until a glyph starts inside the int range, then copies the rest of the run,
 * led by spaces when a line must be drawn.
 */
#include "FarTextRun.h"

#include <algorithm>
#include <climits>

namespace Jov {

namespace {

bool InIntRange(int64 v)
{
    return v >= INT_MIN && v <= INT_MAX;
}

// Spaces leading from one place to another, each advance within the int range.
void AddSpaces(int64 from, int64 to, Vector<wchar>& text, Vector<int>& dx)
{
    while (from != to) {
        // Crossing the whole range, 4294967295, takes three spaces: INT_MAX, INT_MAX and 1.
        int64 step = std::clamp<int64>(to - from, -INT_MAX, INT_MAX);
        text.Add(' ');
        dx.Add(int(step));
        from += step;
    }
}

}

bool RunFromInsideIntRange(int64 start, const wchar* text, const int* dx, int n, bool lines, int& x,
                           Vector<wchar>& keptText, Vector<int>& keptDx)
{
    int64 at = start;
    int first = 0;
    while (first < n && !InIntRange(at))
        at += dx[first++];
    keptText.Clear();
    keptDx.Clear();
    if (lines) {
        int64 edge = start < 0 ? INT_MIN : INT_MAX;
        x = int(edge);
        AddSpaces(edge, std::clamp<int64>(at, INT_MIN, INT_MAX), keptText, keptDx);
    }
    else
        x = int(std::clamp<int64>(at, INT_MIN, INT_MAX));
    for (int i = first; i < n; i++) {
        keptText.Add(text[i]);
        keptDx.Add(dx[i]);
    }
    // With lines, spaces alone count as a run, so a line crossing the range survives without
    // glyphs.
    return !keptText.IsEmpty();
}

}
