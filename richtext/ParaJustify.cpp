// Justification: the free room of a line goes to its inner spaces in 16.16 fixed point, the fraction
// carried from one space to the next, so that the spaces differ by at most one unit and the line ends
// exactly at the right margin. The last line, lines with a tab and trailing spaces keep their widths.
#include "ParagraphLines.h"
#include "ParaFormat.h"

namespace Jov {

namespace {

bool IsSpreadSpace(int c)
{
    return c == ' ' || c == 0xA0;
}

}

void RichParagraphLines::Justify(const RichParaFormat& f)
{
    if (justified || f.alignment != RichParaFormat::ALIGN_JUSTIFY)
        return;
    justified = true;
    int64 avail = int64(width) - f.leftMargin - f.rightMargin;
    for (int li = 0; li + 1 < lines.GetCount(); li++) {
        const RichParagraphLine& line = lines[li];
        if (line.hasTab || line.charCount == 0)
            continue;
        int b = line.firstChar;
        int e = b + line.charCount;
        while (e > b && chars[e - 1] == ' ')
            e--;
        while (b < e && IsSpreadSpace(chars[b]))
            b++;
        int k = 0;
        for (int i = b; i < e; i++)
            k += IsSpreadSpace(chars[i]);
        if (k == 0)
            continue;
        int indent = li == 0 ? firstIndent : nextIndent;
        int64 extra = (avail - indent - line.width) * 65536 / k;
        int64 carry = 0;
        for (int i = b; i < e; i++)
            if (IsSpreadSpace(chars[i])) {
                int64 v = extra + carry;
                advances[i] += int(v >> 16);
                carry = v & 0xFFFF;
            }
    }
}

}
