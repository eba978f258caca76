// Format snapshots: the formatting of a range of paragraphs kept without its text, and given back
// to the same text later (undoing a format change). A snapshot run keeps its format and, instead of
// its text, one character per up to 50000 of its characters (code 32 + count), so that a restore
// knows how many characters of the current text each saved format covers.
#include "RichTable.h"

#include <algorithm>

namespace Jov {

namespace {

enum { MAX_COUNT = 50000 };

WString CountCodes(int count)
{
    WString codes;
    for (; count > 0; count -= MAX_COUNT)
        codes += wchar_t(32 + std::min(count, int(MAX_COUNT)));
    return codes;
}

// The next n characters of the current paragraph's runs from (run, offset) on, in format f; an
// object or a field is taken whole as one character. Stops at the end of the paragraph.
void TakeCharacters(const RichParagraph& current, int& run, int& offset, int n, const RichCharFormat& f,
                    RichParagraph& out)
{
    while (n > 0 && run < current.runs.GetCount()) {
        const RichRun& r = current.runs[run];
        if (r.IsNonText()) {
            RichRun& piece = out.runs.Add(r);
            piece.format = f;
            run++;
            offset = 0;
            n--;
            continue;
        }
        int k = std::min(n, r.text.GetLength() - offset);
        if (k > 0) {
            RichRun& piece = out.runs.AddNew();
            piece.text = r.text.Mid(offset, k);
            piece.format = f;
            offset += k;
            n -= k;
        }
        if (offset >= r.text.GetLength()) {
            run++;
            offset = 0;
        }
    }
}

}

void RichTxt::SavePart(RichFormatSnapshot& snapshot, int i, const RichStyles& styles) const
{
    if (IsTable(i)) {
        const RichTable& t = GetTable(i);
        for (int r = 0; r < t.GetRows(); r++)
            for (int c = 0; c < t.GetColumns(); c++)
                if (t.IsMaster(r, c)) {
                    const RichTxt& body = t.GetCell(r, c).text;
                    body.SaveFormat(snapshot, 0, body.GetPartCount() - 1, styles);
                }
        return;
    }
    RichParagraph p = GetPara(i, styles);
    for (RichRun& r : p.runs) {
        int count = r.GetLength();
        r.embed = RichEmbed();
        r.fieldId = 0;
        r.fieldParam.Clear();
        r.fieldRuns.Clear();
        r.text = CountCodes(count);
    }
    OwningVector<RichEmbed> objects;
    snapshot.styles.Add(p.format.styleId);
    snapshot.content.Add(p.Pack(GetStyle(styles, p.format.styleId), objects));
}

void RichTxt::SaveFormat(RichFormatSnapshot& snapshot, int from, int to, const RichStyles& styles) const
{
    for (int i = std::max(from, 0); i <= to && i < GetPartCount(); i++)
        SavePart(snapshot, i, styles);
}

void RichTxt::RestoreFormat(int from, const RichFormatSnapshot& snapshot, int& index, const RichStyles& styles)
{
    static const OwningVector<RichEmbed> noObjects;
    for (int i = std::max(from, 0); i < GetPartCount() && index < snapshot.content.GetCount(); i++) {
        if (IsTable(i)) {
            RichTable& t = PartTable(i);
            for (int r = 0; r < t.GetRows(); r++)
                for (int c = 0; c < t.GetColumns(); c++)
                    if (t.IsMaster(r, c) && index < snapshot.content.GetCount()) {
                        t.GetCell(r, c).text.RestoreFormat(0, snapshot, index, styles);
                        t.InvalidateCell(r, c);
                    }
            InvalidateCaches();
            InvalidatePart(i);
            continue;
        }
        RichParagraph saved;
        saved.Unpack(snapshot.content[index], noObjects, GetStyle(styles, snapshot.styles[index]));
        RichParagraph current = GetPara(i, styles);
        RichParagraph restored;
        restored.format = saved.format;
        restored.format.styleId = snapshot.styles[index];
        int run = 0;
        int offset = 0;
        for (const RichRun& r : saved.runs)
            for (int k = 0; k < r.text.GetLength(); k++)
                TakeCharacters(current, run, offset, r.text[k] - 32, r.format, restored);
        SetPara(i, restored, styles);
        index++;
    }
}

}
