// RichText: a rich-text document, a body (RichTxt) with the paragraph styles its paragraphs refer to
// and two printing settings. It is what the QTF reader makes, what the QTF writer reads and what
// viewers, labels and printing take. The styles always hold the default style (the null Uuid,
// "Default"). Assignment transfers body and styles, like the body's; RichText(text, 0) copies
// deeply.
#pragma once

#include "richtext/RichTable.h"

namespace Jov {

class RichText : public RichTxt, public DeepCopyOption<RichText> {
public:
    // An empty body with the default style.
    RichText();
    // Takes both over; nothing is added to the styles.
    RichText(RichTxt&& body, RichStyles&& styles);
    // Body and styles copied deeply, no_link_color copied; the footer is not.
    RichText(const RichText& src, int);
    RichText(RichText&& src);
    // Both take over body and styles (the source is left moved-from) and copy footer and
    // no_link_color.
    RichText& operator=(RichText&& src);
    RichText& operator=(const RichText& src);
    ~RichText();

    // Everything to be painted again, the default style found or added and named "Default",
    // no_link_color off.
    void ResetDefaultStyle();
    // No parts, only the default style.
    void Clear();

    const RichStyles&    GetStyles() const            { return styles; }
    // The style with that id, or one shared default style (nothing is added).
    const RichParaStyle& GetStyle(const Uuid& id) const;
    // The id of the first style of that name in map order; the null Uuid when none.
    Uuid                 GetStyleId(const String& name) const;

    // Storing a style (DocumentSetStyle.cpp).
    //
    // Moves the paragraphs of one style to another, giving each a new serial (its look may have
    // changed); paragraphs of other styles are left alone.
    class StyleChangeOp : public RichTxt::ParaOp {
    public:
        StyleChangeOp(const Uuid& oldId, const Uuid& newId) : oldId(oldId), newId(newId) {}
        bool Apply(RichTxt::Para& para) override;

        Uuid oldId;
        Uuid newId;
    };
    // Stores a copy of the style under id (added or replaced in place), its format's style id set
    // to id, its language 0 and no page break; the paragraphs of that style take new serials.
    void SetStyle(const Uuid& id, const RichParaStyle& style);

    RichStyles styles;
    String     footer;          // printed under each page with the page number and count; empty none
    byte       no_link_color;   // links print as ordinary text
};

}
