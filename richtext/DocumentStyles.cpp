// The document's styles: removing, replacing, overriding and merging them, the ops that carry the
// change to the stored paragraphs, restyling one paragraph, and scaling every format.
#include "Document.h"
#include "DocumentRange.h"

namespace Jov {

bool RichText::SetStylesOp::Apply(Para& para)
{
    if (styles->Find(para.style) < 0)
        para.style = Uuid();
    para.NewSerial();
    return true;
}

bool RichText::OverrideStylesOp::Apply(Para& para)
{
    static const Uuid byDefault;
    para.style = map->Get(para.style, byDefault);
    para.NewSerial();
    return true;
}

bool RichText::MergeStylesOp::Apply(Para& para)
{
    if (target->styles.Find(para.style) >= 0)
        return false;
    RichParaStyle& style = target->styles.Add(para.style, source->GetStyle(para.style));
    style.format.styleId = para.style;
    return false;
}

void RichText::RemoveStyle(const Uuid& id)
{
    // The default style stays: every lookup of a missing id falls back to it.
    if (id == Uuid())
        return;
    InvalidateCaches();
    StyleChangeOp op(id, Uuid());
    UpdateParagraphs(op);
    styles.RemoveKey(id);
}

void RichText::SetStyles(const RichStyles& now)
{
    InvalidateCaches();
    // A copy first: now may be this document's own map.
    RichStyles copy(now, 0);
    styles = copy;
    SetStylesOp op(styles);
    UpdateParagraphs(op);
}

namespace {

// The first style of the name in map order, -1 when none (GetStyleId cannot tell "none" from the
// default style).
int FindStyleNamed(const RichStyles& styles, const String& name)
{
    for (int i = 0; i < styles.GetCount(); i++)
        if (styles[i].name == name)
            return i;
    return -1;
}

}

void RichText::OverrideStyles(const RichStyles& now, bool match_names, bool add_missing)
{
    InvalidateCaches();
    RichStyles old = styles;
    RichStyles copy(now, 0);
    styles = copy;
    HashMap<Uuid, Uuid> map;
    for (int i = 0; i < old.GetCount(); i++) {
        const Uuid& id = old.GetKey(i);
        if (styles.Find(id) >= 0) {
            map.Add(id, id);
            continue;
        }
        int named = match_names ? FindStyleNamed(styles, old[i].name) : -1;
        if (named >= 0) {
            map.Add(id, styles.GetKey(named));
            continue;
        }
        if (add_missing) {
            SetStyle(id, old[i]);
            map.Add(id, id);
        }
    }
    OverrideStylesOp op(map);
    UpdateParagraphs(op);
}

namespace {

// Hands every paragraph of the body, cells included, to the op without touching the body's caches
// or update state; for ops that only read the paragraph.
void ReadParagraphs(const RichTxt& body, RichTxt::ParaOp& op)
{
    for (int i = 0; i < body.GetPartCount(); i++) {
        if (body.IsPara(i)) {
            op.Apply(const_cast<RichTxt::Para&>(body.parts[i].Get<RichTxt::Para>()));
            continue;
        }
        const RichTable& t = body.GetTable(i);
        for (int r = 0; r < t.GetRows(); r++)
            for (int c = 0; c < t.GetColumns(); c++)
                if (t.IsMaster(r, c))
                    ReadParagraphs(t.GetCell(r, c).text, op);
    }
}

}

void RichText::MergeStyles(const RichText& other)
{
    InvalidateCaches();
    MergeStylesOp op(*this, other);
    ReadParagraphs(other, op);
}

void RichText::SetParaStyle(int pos, const Uuid& id)
{
    pos = ClampPos(pos, GetLength());
    RichTxt& body = GetTextAtForUpdate(pos);
    int i = body.FindPart(pos);
    if (i < body.GetPartCount())
        body.SetPara(i, body.GetPara(i, id, styles), styles);
}

void RichText::SetParaStyleId(int pos, const Uuid& id)
{
    pos = ClampPos(pos, GetLength());
    RichTxt& body = GetTextAtForUpdate(pos);
    int i = body.FindPart(pos);
    if (i >= body.GetPartCount())
        return;
    RichParagraph para = body.GetPara(i, styles);
    para.format.styleId = id;
    body.SetPara(i, para, styles);
}

void RichText::ScaleFormats(int m, int d)
{
    if (m == d)
        return;
    RichStyles old(styles, 0);
    for (int i = 0; i < styles.GetCount(); i++)
        ScaleParaFormat(styles[i].format, m, d);
    RichTxt::ScaleFormats(m, d, old, styles);
    InvalidateCaches();
    Invalidate();
}

}
