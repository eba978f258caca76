// FIXME: replaced by the QTF branch's SetStyle at merge. A minimal SetStyle and StyleChangeOp so
// that the style operations build and run here; this file and its block in Document.h go then.
#include "Document.h"

namespace Jov {

bool RichText::StyleChangeOp::Apply(Para& para)
{
    if (para.style != from)
        return false;
    para.style = to;
    para.NewSerial();
    return true;
}

void RichText::SetStyle(Uuid id, const RichParaStyle& style)
{
    InvalidateCaches();
    RichParaStyle& s = styles.GetAdd(id);
    s = style;
    s.format.styleId = id;
    s.format.languageCode = 0;
    s.format.pageBreakBefore = false;
    StyleChangeOp op(id, id);
    UpdateParagraphs(op);
}

}
