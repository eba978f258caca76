// RichTextLayoutTracer: an observer of the rich-text painters. A PageDraw may carry one; the
// paragraph, table, row and cell painters then report where each of them begins and ends. Every hook
// does nothing by default, so an observer overrides only what it wants. The framework itself never
// installs one: it is for tools that lay documents out (and for tests). Observers are not deleted
// through this interface, which has no virtual destructor.
#pragma once

#include "richtext/PagePos.h"

namespace Jov {

class RichParagraph;
class RichTable;

class RichTextLayoutTracer {
public:
    virtual void BeginPara(const Rect& /*page*/, PagePos /*start*/, const RichParagraph& /*paragraph*/) {}
    virtual void EndPara(PagePos /*end*/) {}
    virtual void BeginTable(const Rect& /*page*/, PagePos /*start*/, const RichTable& /*table*/) {}
    virtual void EndTable(PagePos /*end*/) {}
    virtual void BeginRow(const Rect& /*page*/, PagePos /*start*/, int /*row*/, const RichTable& /*table*/) {}
    virtual void EndRow(PagePos /*end*/) {}
    virtual void BeginCell(const Rect& /*cell*/, PagePos /*start*/, int /*row*/, int /*column*/,
                           const RichTable& /*table*/, PagePos /*spanEnd*/) {}
    virtual void EndCell(PagePos /*spanEnd*/) {}
};

}
