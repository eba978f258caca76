// Runs and paragraphs: copying, lengths and text, appending and trimming.
#include "Paragraph.h"

namespace Jov {

RichRun::RichRun(const RichRun& r)
    : embed(r.embed), text(r.text), format(r.format), fieldId(r.fieldId), fieldParam(r.fieldParam),
      fieldRuns(r.fieldRuns, 0)
{
}

RichRun& RichRun::operator=(const RichRun& r)
{
    if (&r == this)
        return *this;
    embed = r.embed;
    text = r.text;
    format = r.format;
    fieldId = r.fieldId;
    fieldParam = r.fieldParam;
    // The copy is complete before the old runs go, so r may itself lie among this run's fieldRuns.
    fieldRuns = OwningVector<RichRun>(r.fieldRuns, 0);
    return *this;
}

RichParagraph::RichParagraph(const RichParagraph& p)
    : cacheKey(0), cacheTaken(false), runs(p.runs, 0), format(p.format)
{
}

RichParagraph::RichParagraph(RichParagraph&& p)
    : cacheKey(p.cacheKey), cacheTaken(p.cacheTaken), runs(p.runs), format(p.format)
{
}

RichParagraph& RichParagraph::operator=(const RichParagraph& p)
{
    if (&p == this)
        return *this;
    runs = OwningVector<RichRun>(p.runs, 0);
    format = p.format;
    return *this;
}

void RichParagraph::Pick(RichParagraph& p)
{
    if (&p == this)
        return;
    runs = p.runs;
    format = p.format;
    cacheKey = p.cacheKey;
    cacheTaken = p.cacheTaken;
}

int RichParagraph::GetLength() const
{
    int n = 0;
    for (const RichRun& r : runs)
        n += r.GetLength();
    return n;
}

WString RichParagraph::GetText() const
{
    // One character for each object or field keeps indices into the result equal to text
    // positions.
    WString text;
    for (const RichRun& r : runs)
        if (r.IsNonText())
            text += wchar(127);
        else
            text += r.text;
    return text;
}

// Takes each run's length off pos in turn: with lengths 3, 1 and 4, pos 5 ends as offset 1 in run
// 2. A boundary belongs to the run that starts there (pos 3 gives run 1, offset 0), and empty runs
// are passed over.
int RichParagraph::FindRun(int& pos) const
{
    for (int i = 0; i < runs.GetCount(); i++) {
        int n = runs[i].GetLength();
        if (pos < n)
            return i;
        pos -= n;
    }
    return runs.GetCount();
}

bool RichParagraph::HasLabels() const
{
    if (!format.labelText.IsEmpty())
        return true;
    for (const RichRun& r : runs)
        if (!r.format.indexEntry.IsEmpty())
            return true;
    return false;
}

RichRun& RichParagraph::AddRun(const RichCharFormat& f)
{
    // The runs are about to differ from the stored paragraph the key stands for, so they must not
    // be cached under it.
    ClearCacheKey();
    RichRun& r = runs.AddNew();
    r.format = f;
    return r;
}

void RichParagraph::AddText(const WString& text, const RichCharFormat& f)
{
    AddRun(f).text = text;
}

void RichParagraph::AddText(const char* text, const RichCharFormat& f)
{
    AddRun(f).text = WString(text);
}

void RichParagraph::AddObject(const RichEmbed& object, const RichCharFormat& f)
{
    AddRun(f).embed = object;
}

namespace {

// The run that holds pos and the offset in it: an object or field holds its one position, a text
// run the positions below its length. The run count when pos lies at or past the end.
int HoldingRun(const OwningVector<RichRun>& runs, int& pos)
{
    // A negative pos would miss an object or field in the first run, whose test is pos == 0.
    if (pos < 0)
        pos = 0;
    for (int i = 0; i < runs.GetCount(); i++) {
        const RichRun& r = runs[i];
        if (r.IsNonText() ? pos == 0 : pos < r.text.GetLength())
            return i;
        pos -= r.GetLength();
    }
    return runs.GetCount();
}

}

void RichParagraph::TrimLeft(int pos)
{
    ClearCacheKey();
    int i = HoldingRun(runs, pos);
    runs.Remove(0, i);
    // The rest of pos exceeds 0 only inside a text run, or past the end, where no run remains to
    // cut.
    if (pos > 0 && !runs.IsEmpty())
        runs[0].text.Remove(0, pos);
}

void RichParagraph::TrimRight(int pos)
{
    ClearCacheKey();
    int i = HoldingRun(runs, pos);
    if (i >= runs.GetCount())
        return;
    // An offset above 0 means a text run, which stays with its first pos characters; at offset 0
    // the holding run goes too. With "abc", an object and "defg", TrimRight(5) leaves "abc", the
    // object and "d".
    if (pos > 0) {
        runs[i].text.Truncate(pos);
        i++;
    }
    runs.Truncate(i);
}

}
