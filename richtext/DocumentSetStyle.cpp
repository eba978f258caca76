// Storing a paragraph style in the document, and the paragraph operation that moves paragraphs from
// one style to another.
#include "Document.h"

namespace Jov {

bool RichText::StyleChangeOp::Apply(RichTxt::Para& para)
{
    if (para.style != oldId)
        return false;
    para.style = newId;
    para.NewSerial();
    return true;
}

void RichText::SetStyle(const Uuid& id, const RichParaStyle& style)
{
    InvalidateCaches();
    RichParaStyle& stored = styles.GetAdd(id);
    stored = style;
    stored.format.styleId = id;
    // The language and the page break belong to the paragraphs, never to their style.
    stored.format.languageCode = 0;
    stored.format.pageBreakBefore = false;
    StyleChangeOp op(id, id);
    UpdateParagraphs(op);
}

}
