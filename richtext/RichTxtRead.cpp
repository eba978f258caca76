// Reading the body: lengths and positions, unpacked paragraphs, plain text, languages, the first
// format, and finding tables and inner bodies.
#include "PosInfo.h"
#include "RichTable.h"

namespace Jov {

const RichTable& RichTxt::GetTable(int i) const
{
    return parts[i].Get<RichTable>();
}

RichTable& RichTxt::PartTable(int i)
{
    return parts[i].Get<RichTable>();
}

namespace {

// A field nested in a field's runs shows nothing: no field kind makes such runs, and the line
// layout's count and its gathering of characters must agree on them.
int CountShownRuns(const OwningVector<RichRun>& runs, bool inField)
{
    // Text "abc", an object and a field whose runs show "12" count 3 + 1 + 2 = 6; a field inside
    // that field's runs would add 0.
    int n = 0;
    for (const RichRun& r : runs)
        if (r.IsField())
            n += inField ? 0 : CountShownRuns(r.fieldRuns, true);
        else
            n += r.GetLength();
    return n;
}

}

int RichTxt::CountRunLength(const OwningVector<RichRun>& runs)
{
    return CountShownRuns(runs, false);
}

int RichTxt::GetPartLength(int i) const
{
    return IsPara(i) ? PartPara(i).length : GetTable(i).GetLength();
}

int RichTxt::GetLength() const
{
    // Every change of the text must go through InvalidateCaches, or this returns the old sum.
    // Parts of length 5, 0 and 3 give 2 boundaries + 8 = 10.
    if (length >= 0)
        return length;
    int n = GetPartCount();
    // An empty body has length 0, not the -1 of "no boundaries minus one".
    int sum = n > 0 ? n - 1 : 0;
    for (int i = 0; i < n; i++)
        sum += GetPartLength(i);
    length = sum;
    return sum;
}

bool RichTxt::IsEmpty() const
{
    int n = GetPartCount();
    return n == 0 || (n == 1 && GetPartLength(0) == 0);
}

int RichTxt::GetTableCount() const
{
    if (table_count >= 0)
        return table_count;
    int n = 0;
    // The 1 stands for the table itself, so a table with two tables nested in its cells adds 3.
    for (int i = 0; i < GetPartCount(); i++)
        if (IsTable(i))
            n += GetTable(i).GetTableCount() + 1;
    table_count = n;
    return n;
}

int RichTxt::GetPartPos(int i) const
{
    // No boundary follows the last part, yet one is added for every part passed, so for a body
    // with parts i equal to the part count gives GetLength() + 1, one past the last valid
    // position.
    int pos = 0;
    for (int k = 0; k < i; k++)
        pos += GetPartLength(k) + 1;
    return pos;
}

int RichTxt::FindPart(int& pos) const
{
    int n = GetPartCount();
    for (int i = 0; i < n; i++) {
        int l = GetPartLength(i);
        // Position l, just behind the part's last character, still belongs to the part; the
        // boundary leads to the next one. With lengths 5 and 3, pos 5 is part 0 at 5, pos 6 is
        // part 1 at 0, pos 9 is part 1 at 3, and pos 10 returns 2 with pos 0.
        if (pos < l + 1)
            return i;
        pos -= l + 1;
    }
    pos = 0;
    return n;
}

RichParagraph RichTxt::GetPara(int i, const RichParaFormat& style, bool cache) const
{
    const Para& p = PartPara(i);
    RichParagraph para;
    // The 64-bit serial is passed as its low and high halves, and must be set before Unpack for
    // the cache to serve it. NewSerial gives changed content another key, so an entry made for the
    // old content is not found again.
    if (cache)
        para.SetCacheKey(int(p.serial), int(p.serial >> 32));
    para.Unpack(p.content, p.objects, style);
    return para;
}

RichParagraph RichTxt::GetPara(int i, const Uuid& style, const RichStyles& styles, bool cache) const
{
    RichParagraph para = GetPara(i, GetStyle(styles, style), cache);
    // The overload above gets only a format and cannot know which style it came from, so the id is
    // filled in here; SetPara later reads it to choose the style to pack against.
    para.format.styleId = style;
    return para;
}

RichParagraph RichTxt::GetPara(int i, const RichStyles& styles, bool cache) const
{
    return GetPara(i, PartPara(i).style, styles, cache);
}

WString RichTxt::GetPlainText(bool crlf) const
{
    // Only the characters are wanted, so the paragraphs are unpacked against a default format and
    // the caller needs no styles.
    static const RichParaFormat plain;
    const wchar_t* eol = crlf ? L"\r\n" : L"\n";
    WString text;
    for (int i = 0; i < GetPartCount(); i++) {
        if (i > 0)
            text += eol;
        if (IsPara(i)) {
            text += GetPara(i, plain).GetText();
            continue;
        }
        bool first = true;
        const RichTable& t = GetTable(i);
        for (int r = 0; r < t.GetRows(); r++)
            for (int c = 0; c < t.GetColumns(); c++)
                if (t.IsMaster(r, c)) {
                    // The separator goes before each master cell but the first, so an empty cell
                    // still yields its line; the break between the table and its neighbours comes
                    // from the loop over the parts.
                    if (!first)
                        text += eol;
                    first = false;
                    text += t.GetCell(r, c).text.GetPlainText(crlf);
                }
    }
    return text;
}

namespace {

void GatherLanguages(const RichTxt& body, HashIndex<int>& found)
{
    static const RichParaFormat plain;
    for (int i = 0; i < body.GetPartCount(); i++) {
        if (body.IsPara(i)) {
            RichParagraph p = body.GetPara(i, plain);
            // Added before the runs, so a paragraph without runs still contributes its language.
            found.FindOrAdd(p.format.languageCode);
            for (const RichRun& r : p.runs)
                found.FindOrAdd(r.format.languageCode);
            continue;
        }
        const RichTable& t = body.GetTable(i);
        for (int r = 0; r < t.GetRows(); r++)
            for (int c = 0; c < t.GetColumns(); c++)
                if (t.IsMaster(r, c))
                    GatherLanguages(t.GetCell(r, c).text, found);
    }
}

}

Vector<int> RichTxt::GetLanguages() const
{
    HashIndex<int> found;
    GatherLanguages(*this, found);
    return found.TakeKeys();
}

RichParaFormat RichTxt::GetFirstFormat(const RichStyles& styles) const
{
    if (GetPartCount() == 0)
        return RichParaFormat();
    // A leading table hands the question to its first cell, and so on down until a body begins
    // with a paragraph. A body without parts or a table without cells ends the descent with a
    // default format.
    if (IsTable(0)) {
        const RichTable& t = GetTable(0);
        return t.GetRows() > 0 && t.GetColumns() > 0 ? t.GetCell(0, 0).text.GetFirstFormat(styles)
                                                      : RichParaFormat();
    }
    RichPosInfo info;
    GetPara(0, styles).GetRichPos(info, 0);
    return info.format;
}

// n is counted down as tables are passed and is always relative to the body being searched. With
// table A holding B, followed by C, n = 3 drops to 2 at A and to 1 past B, so C matches; n = 2
// drops to 1 at A and finds B in its cell. part, when given, is an index in the innermost body,
// not in this one.
RichTable* RichTxt::FindTableByNumber(int n, int* part)
{
    for (int i = 0; i < GetPartCount(); i++) {
        if (IsPara(i))
            continue;
        RichTable& t = PartTable(i);
        if (n == 1) {
            if (part)
                *part = i;
            return &t;
        }
        n--;
        int nested = t.GetTableCount();
        // The nested count lets a whole table be skipped without walking its cells.
        if (n > nested) {
            n -= nested;
            continue;
        }
        for (int r = 0; r < t.GetRows(); r++)
            for (int c = 0; c < t.GetColumns(); c++) {
                if (!t.IsMaster(r, c))
                    continue;
                RichTxt& body = t.GetCell(r, c).text;
                int inCell = body.GetTableCount();
                if (n <= inCell)
                    return body.FindTableByNumber(n, part);
                n -= inCell;
            }
    }
    return nullptr;
}

const RichTable& RichTxt::GetTableByNumber(int n) const
{
    // The part index is not wanted here, hence the null pointer. n must name an existing table, as
    // the result is dereferenced.
    RichTable* t = const_cast<RichTxt*>(this)->FindTableByNumber(n, nullptr);
    ASSERT(t);
    return *t;
}

// The body holding table n: every body on the way is invalidated, and the part and cell it is
// entered through are reported as changed.
RichTxt* RichTxt::FindTableBodyForUpdate(int n, int& part)
{
    // Numbers tables just as FindTableByNumber does; the two walks must stay in step, or reading
    // and updating the same n would reach different tables.
    for (int i = 0; i < GetPartCount(); i++) {
        if (IsPara(i))
            continue;
        RichTable& t = PartTable(i);
        if (n == 1) {
            InvalidateCaches();
            InvalidatePart(i);
            part = i;
            return this;
        }
        n--;
        int nested = t.GetTableCount();
        if (n > nested) {
            n -= nested;
            continue;
        }
        for (int r = 0; r < t.GetRows(); r++)
            for (int c = 0; c < t.GetColumns(); c++) {
                if (!t.IsMaster(r, c))
                    continue;
                RichTxt& body = t.GetCell(r, c).text;
                int inCell = body.GetTableCount();
                if (n > inCell) {
                    n -= inCell;
                    continue;
                }
                RichTxt* found = body.FindTableBodyForUpdate(n, part);
                // Done once the cell is known, so bodies that were only counted keep their caches,
                // while each body from the innermost outwards drops its own as the recursion
                // returns.
                InvalidateCaches();
                InvalidatePart(i);
                t.InvalidateCell(r, c);
                return found;
            }
    }
    return nullptr;
}

RichTxt& RichTxt::FindTableByNumberForUpdate(int n, int& part)
{
    RichTxt* body = FindTableBodyForUpdate(n, part);
    ASSERT(body);
    return *body;
}

RichTable& RichTxt::GetTableByNumberForUpdate(int n)
{
    int part;
    return FindTableByNumberForUpdate(n, part).PartTable(part);
}

const RichTxt& RichTxt::GetTextAt(int& pos) const
{
    // pos stays relative to this body unless a table is entered.
    int inPart = pos;
    int i = FindPart(inPart);
    // FindPart worked on the copy, so a position in a paragraph or past the end returns with pos
    // untouched, still counted from the start of this body.
    if (i >= GetPartCount() || IsPara(i))
        return *this;
    pos = inPart;
    const RichTable& t = GetTable(i);
    // FindCell makes pos relative to the cell it returns, which is what the recursion into that
    // cell's body expects.
    Point c = t.FindCell(pos);
    return t.GetCell(c).text.GetTextAt(pos);
}

RichTxt& RichTxt::GetTextAtForUpdate(int& pos)
{
    // The caller is about to change the text, so every body on the way forgets its length and
    // table count, the innermost included. FindPart sums the parts itself and does not need the
    // dropped length.
    InvalidateCaches();
    int inPart = pos;
    int i = FindPart(inPart);
    // The paragraph found is not reported as changed here; that is left to the edit the caller
    // makes in the returned body, such as SetPara.
    if (i >= GetPartCount() || IsPara(i))
        return *this;
    pos = inPart;
    InvalidatePart(i);
    RichTable& t = PartTable(i);
    Point c = t.FindCell(pos);
    t.InvalidateCell(c);
    return t.GetCell(c).text.GetTextAtForUpdate(pos);
}

}
