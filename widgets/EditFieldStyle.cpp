// The defaults of the edit-field style and its shared record.
#include "widgets/EditField.h"

#include "draw/ColorMix.h"
#include "draw/CtrlsImg.h"
#include "draw/LookVars.h"
#include "widgets/LookFrame.h"

namespace Jov {

void EditFieldStyle::Init()
{
    paper = LookPaper();
    disabledPaper = LookFace();
    focusPaper = LookPaper();
    // A light red tint: 0x0000FF is red in the 0x00BBGGRR order.
    invalidPaper = BlendColors(LookPaper(), Color(255, 0, 0), 32);
    text = LookText();
    disabledText = LookDisabledText();
    selectionPaper = LookHighlight();
    selectionText = LookHighlightText();
    for (Value& v : edge)
        v = CtrlsImg::EFE();
    activeEdge = false;
}

const EditFieldStyle& EditField::DefaultStyle()
{
    static EditFieldStyle record, standard;
    return AccessLookStyle(record, standard, [] { DefaultStyle(); });
}

CtrlFrame& EditFieldFrame()
{
    static LookFrame frame([]() -> Value { return EditField::DefaultStyle().edge[0]; });
    return frame;
}

void EditField::SetStyle(const EditFieldStyle& s)
{
    style_ = &s;
    edge_.Set(*this, s.edge, s.activeEdge);
    Relayout();
    RefreshFrame();
}

void EditField::SetPlaceholder(const Image& icon, const char* text, Font font, Color ink)
{
    placeholder_ = WString(text) + WString(" ");
    placeholdericon_ = icon;
    placeholderink_ = ink;
    placeholderfont_ = font;
    Refresh();
}

// The short forms show the placeholder in the field's font, italic.
void EditField::SetPlaceholder(const Image& icon, const char* text, Color ink)
{
    Font f = font_;
    f.flags |= Font::ITALIC;
    SetPlaceholder(icon, text, f, ink);
}

void EditField::SetPlaceholder(const char* text, Font font, Color ink)
{
    SetPlaceholder(Image(), text, font, ink);
}

void EditField::SetPlaceholder(const char* text, Color ink)
{
    SetPlaceholder(Image(), text, ink);
}

// An owner may replace frame 0; the field's state changes then repaint no frame.
bool EditField::UsesEdgeFrame() const
{
    return GetFrameCount() > 0 && &GetFrame(0) == &edge_;
}

void EditField::RefreshEdge()
{
    if (UsesEdgeFrame() && style_->activeEdge)
        RefreshFrame();
}

void EditField::MouseEnter(Point, dword)
{
    edge_.SetMouseOver(true);
    RefreshEdge();
}

void EditField::MouseLeave()
{
    edge_.SetMouseOver(false);
    RefreshEdge();
}

}
