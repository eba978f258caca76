// Editing the document's text: pasting a document in, removing and copying ranges, appending.
#include "Document.h"
#include "DocumentRange.h"

namespace Jov {

namespace {

// A deep copy of the part at the index's place in the body; its paragraphs keep their style ids.
void InsertPartCopy(RichTxt& body, int at, const RichTxt& src, int i)
{
    Any& part = body.parts.InsertNew(at);
    if (src.IsPara(i))
        part.CreateNew<RichTxt::Para>() <<= src.parts[i].Get<RichTxt::Para>();
    else
        part.CreateNew<RichTable>() <<= src.GetTable(i);
    // The part list was changed directly, so what the body has cached about its parts no longer
    // holds.
    body.InvalidateCaches();
}

}

void RichText::Paste(int pos, const RichText& clip)
{
    // The steps below change this document while they read clip, so pasting a document into itself
    // goes through a deep copy.
    if (&clip == this) {
        RichText copy(clip, 0);
        Paste(pos, copy);
        return;
    }
    // Comes before the test for an empty clip, so even a clip without text brings in the styles
    // its paragraphs use.
    MergeStyles(clip);
    if (clip.GetLength() == 0)
        return;
    pos = ClampPos(pos, GetLength());
    // Makes pos relative to the innermost body; FindPart then makes it an offset within part i.
    RichTxt& body = GetTextAtForUpdate(pos);
    int i = body.FindPart(pos);
    if (i >= body.GetPartCount()) {
        body.CatPara(RichParagraph(), styles);
        i = body.GetPartCount() - 1;
        pos = 0;
    }
    // Two copies of the paragraph are cut at pos: "abcd" at 2 gives head "ab" and tail "cd".
    RichParagraph head = body.GetPara(i, styles);
    RichParagraph tail(head);
    tail.TrimLeft(pos);
    head.TrimRight(pos);
    if (clip.GetPartCount() == 1 && clip.IsPara(0)) {
        AppendRuns(head, clip.GetPara(0, clip.styles));
        AppendRuns(head, tail);
        body.SetPara(i, head, styles);
        return;
    }
    // A clip that begins with a table leaves the head its own format and inserts all its parts.
    int from = 0;
    if (clip.IsPara(0)) {
        RichParagraph first = clip.GetPara(0, clip.styles);
        AppendRuns(head, first);
        head.format = first.format;
        from = 1;
    }
    // Index of the last part inserted. At least one part goes in on this path, so last ends above
    // i and the two SetPara calls below write different paragraphs. Pasting "X" and "Y" between
    // "ab" and "cd" gives "abX" and "Ycd".
    int last = i;
    for (int k = from; k < clip.GetPartCount(); k++)
        InsertPartCopy(body, ++last, clip, k);
    // The tail goes to the last paragraph pasted, or after a table that ends the clip.
    if (body.IsTable(last))
        body.InsertPara(++last, RichParagraph(), styles);
    RichParagraph end = body.GetPara(last, styles);
    AppendRuns(end, tail);
    end.format = tail.format;
    body.SetPara(last, end, styles);
    body.SetPara(i, head, styles);
    body.InvalidateFrom(i);
}

void RichText::RemoveText(int pos, int count)
{
    pos = ClampPos(pos, GetLength());
    RichTxt& body = GetTextAtForUpdate(pos);
    RichBodyRange r = FindBodyRange(body, pos, count);
    if (r.first >= body.GetPartCount())
        return;
    // Steps back over any tables at the end of the range to the end of the part before them;
    // tables between its first and last paragraphs are still removed below.
    while (body.IsTable(r.last)) {
        r.last--;
        r.last_pos = body.GetPartLength(r.last);
    }
    RichParagraph head = body.GetPara(r.first, styles);
    // Both copies are taken before trimming, as they may come from the same paragraph: removing 1
    // to 3 from "abcde" joins "a" and "de".
    RichParagraph tail = r.last == r.first ? RichParagraph(head) : body.GetPara(r.last, styles);
    head.TrimRight(r.first_pos);
    tail.TrimLeft(r.last_pos);
    if (r.last == r.first) {
        AppendRuns(head, tail);
        body.SetPara(r.first, head, styles);
        return;
    }
    AppendRuns(head, tail);
    head.format = tail.format;
    body.SetPara(r.last, head, styles);
    // Each removal moves the later parts down by one, so the index stays r.first. With first 2 and
    // last 4, part 2 is removed twice and the joined paragraph ends up at 2.
    for (int k = r.first; k < r.last; k++)
        body.RemovePart(r.first);
    body.InvalidateFrom(r.first);
}

void RichText::CatPara(const RichParagraph& para)
{
    RichTxt::CatPara(para, styles);
}

void RichText::CatText(const RichText& other)
{
    // Appending to itself would raise the part count the loop tests on every pass, and the loop
    // would not end.
    if (&other == this) {
        RichText copy(other, 0);
        CatText(copy);
        return;
    }
    MergeStyles(other);
    for (int i = 0; i < other.GetPartCount(); i++)
        InsertPartCopy(*this, GetPartCount(), other, i);
    Invalidate();
}

RichText RichText::Copy(int pos, int count) const
{
    RichText out;
    // Assigning styles takes them over from the source, so a deep copy is handed on and this
    // document keeps its own.
    RichStyles copy(styles, 0);
    out.styles = copy;
    pos = ClampPos(pos, GetLength());
    const RichTxt& body = GetTextAt(pos);
    RichBodyRange r = FindBodyRange(body, pos, count);
    if (r.first < body.GetPartCount()) {
        RichParagraph first = body.GetPara(r.first, styles);
        // The right end is cut first because last_pos counts from the paragraph's start: 2 to 4 of
        // "abcdef" gives "abcd", then "cd".
        if (r.last == r.first)
            first.TrimRight(r.last_pos);
        first.TrimLeft(r.first_pos);
        out.CatPara(first);
        for (int k = r.first + 1; k < r.last; k++)
            InsertPartCopy(out, out.GetPartCount(), body, k);
        if (r.last > r.first && body.IsTable(r.last))
            InsertPartCopy(out, out.GetPartCount(), body, r.last);
        else if (r.last > r.first) {
            RichParagraph last = body.GetPara(r.last, styles);
            last.TrimRight(r.last_pos);
            out.CatPara(last);
        }
    }
    if (r.clamped)
        out.CatPara(RichParagraph());
    return out;
}

}
