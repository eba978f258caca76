// What every menu entry has: the Bar::Item setters, access keys, the action run safely, and the
// painting of strip entries, menu texts and the themed mark box.
#include "widgets/MenuItem.h"

#include "draw/ColorMix.h"
#include "draw/DrawFrames.h"
#include "draw/DrawInterface.h"
#include "draw/Look.h"
#include "draw/LookVars.h"
#include "draw/TextHelpers.h"
#include "draw/TextMeasure.h"
#include "widgetcore/AccessKeys.h"

#include <climits>

namespace Jov {

// The INT_MAX limits let icons through at full size until SetLook gives real ones, and style_
// points at the default style from the start, so painting has a style even without SetLook.
MenuItemBase::MenuItemBase()
    : font_(DefaultFont()), max_icon_size_(INT_MAX, INT_MAX), style_(&MenuBar::DefaultStyle())
{
    WantFocus(false);
    Transparent();
}

dword MenuItemBase::GetAccessKeys() const
{
    return AccessKeyMask(access_key_);
}

void MenuItemBase::AssignAccessKeys(dword used)
{
    // A key that came with the text is kept; otherwise one is picked from the text with the used
    // ones given. It joins the mask before the base class carries on, so that what follows sees it
    // as taken.
    if (!access_key_) {
        access_key_ = PickAccessKey(text_, used);
        used |= AccessKeyMask(access_key_);
    }
    Ctrl::AssignAccessKeys(used);
}

String MenuItemBase::GetDescription() const
{
    return text_;
}

Bar::Item& MenuItemBase::SetText(const char* text)
{
    // ParseAccessKey fills text_ and returns the key, so a new text also replaces a key picked
    // earlier by AssignAccessKeys.
    access_key_ = ParseAccessKey(text, text_);
    Refresh();
    return *this;
}

MenuItemBase& MenuItemBase::SetLiteralText(const char* text, int accesskey)
{
    text_ = text;
    access_key_ = accesskey;
    Refresh();
    return *this;
}

Bar::Item& MenuItemBase::SetKey(dword key)
{
    // Zero is ignored rather than clearing the key, so a key once set can be replaced but not
    // removed here.
    if (key) {
        key_ = key;
        Refresh();
    }
    return *this;
}

// Ignored at this level; MenuItem overrides it to keep the image.
Bar::Item& MenuItemBase::SetImage(const Image&)
{
    return *this;
}

Bar::Item& MenuItemBase::SetEnabled(bool enabled)
{
    item_enabled_ = enabled;
    Refresh();
    return *this;
}

Bar::Item& MenuItemBase::SetTip(const char*)
{
    return *this;
}

Bar::Item& MenuItemBase::SetHelpLine(const char* text)
{
    Ctrl::SetHelpLine(text);
    return *this;
}

Bar::Item& MenuItemBase::SetHelpTopic(const char* topic)
{
    Ctrl::SetHelpTopic(topic);
    return *this;
}

Bar::Item& MenuItemBase::SetDescription(const char* text)
{
    Ctrl::SetDescription(text);
    return *this;
}

Bar::Item& MenuItemBase::SetCheck(bool check)
{
    // A clear check gives 1 + 0 = 1 and a set one 1 + 1 = 2. Check and radio share mark_, so the
    // later of the two calls decides which kind is shown.
    mark_ = byte(1 + check);
    Refresh();
    return *this;
}

Bar::Item& MenuItemBase::SetRadio(bool radio)
{
    // Radio marks follow the check marks: 3 when clear, 4 when set.
    mark_ = byte(3 + radio);
    Refresh();
    return *this;
}

void MenuItemBase::TakeSetup(const MenuItemBase& from)
{
    // The text is copied directly because it has already been parsed; going through SetText would
    // parse it again and replace the access key.
    text_ = from.text_;
    key_ = from.key_;
    item_enabled_ = from.item_enabled_;
    mark_ = from.mark_;
    access_key_ = from.access_key_;
    Ctrl::SetHelpLine(from.GetHelpLine());
    Ctrl::SetHelpTopic(from.GetHelpTopic());
    // GetDescriptionText is read here because GetDescription is overridden above to return the
    // entry's text.
    Ctrl::SetDescription(from.GetDescriptionText());
    OnAction = from.OnAction;
    SetLook(from.font_, from.gutter_width_, from.text_gap_, from.style_, from.max_icon_size_);
}

// The style is held by pointer, so it must outlive the entry. Nothing is repainted here; the
// caller sees to that if the entry is already showing.
void MenuItemBase::SetLook(Font font, int gutter_width, int text_gap, const MenuBarStyle* style,
                           Size max_icon_size)
{
    font_ = font;
    gutter_width_ = gutter_width;
    text_gap_ = text_gap;
    style_ = style;
    max_icon_size_ = max_icon_size;
}

MenuBar* MenuItemBase::FindMenu() const
{
    // The search starts at the parent and passes over controls of other kinds in between. Without
    // a menu above the result is null, which callers have to test.
    for (Ctrl* c = GetParent(); c; c = c->GetParent())
        if (MenuBar* m = dynamic_cast<MenuBar*>(c))
            return m;
    return nullptr;
}

bool MenuItemBase::IsOnOpaqueBar() const
{
    MenuBar* m = FindMenu();
    return !m || !m->IsTransparent();
}

bool MenuItemBase::RunAction()
{
    WeakPtr<Ctrl> self = this;
    Callback action = OnAction;
    action.Invoke();
    // Tells whether the entry survived its action. Only locals are read at this point, since the
    // entry's members may be gone.
    return self;
}

void MenuItemBase::SetVisualState(int state)
{
    if (state != visual_state_) {
        visual_state_ = state;
        Refresh();
    }
}

void MenuItemBase::DrawText(Draw& w, int x, int y, const String& text, Font font, bool enabled,
                            bool highlighted, Color ink, Color highlighted_ink)
{
    // While access keys are hidden a zero key is passed, so no letter is underlined.
    DrawMenuText(w, x, y, text, font, enabled, highlighted, AccessKeysVisible() ? access_key_ : 0, ink,
                 highlighted_ink, false);
}

// The state is 0 for plain, 1 for highlighted and 2 for pressed or open; it indexes the style's
// look and ink arrays directly, so it must stay within them.
void MenuItemBase::PaintStripEntry(Draw& w, int state)
{
    Size sz = GetSize();
    // Centres the text line: a height of 24 with a 16 pixel cell starts it at 4.
    int ty = (sz.cy - font_.CellHeight()) / 2;
    if (LookGuiStyle() < 2) {
        w.FillRect(0, 0, sz.cx, sz.cy, LookFace());
        DrawText(w, 6, ty, text_, font_, item_enabled_, false, LookMenuText(), LookMenuText());
        // State 2 swaps the two outline colours of state 1; state 0 has no outline.
        if (state == 1)
            DrawOutline(w, Rect(0, 0, sz.cx, sz.cy), LookLight(), LookShadow());
        else if (state == 2)
            DrawOutline(w, Rect(0, 0, sz.cx, sz.cy), LookShadow(), LookLight());
        return;
    }
    bool opaque = IsOnOpaqueBar();
    // On a transparent bar only state 2 gets a background. The inks follow from that: where
    // nothing is painted, the text uses LookText instead of the style's ink, which is meant for
    // the style's own background.
    bool painted = opaque || state == 2;
    if (painted)
        PaintLook(w, Rect(0, 0, sz.cx, sz.cy), style_->strip_item_look[state]);
    Color ink = opaque ? style_->strip_item_ink[0] : LookText();
    Color hot = painted ? style_->strip_item_ink[state] : LookText();
    DrawText(w, 6, ty, text_, font_, item_enabled_, state != 0, ink, hot);
}

void DrawMenuText(Draw& w, int x, int y, const String& text, Font font, bool enabled, bool highlighted,
                  int accesskey, Color ink, Color highlighted_ink, bool)
{
    // Disabled text returns no underline at all, as it goes through plain PutText below.
    if (enabled) {
        DrawTextWithAccessKey(w, x, y, text, font, highlighted ? highlighted_ink : ink, dword(accesskey), true);
        return;
    }
    if (LookGuiStyle() < 2)
        w.PutText(x + 1, y + 1, text, font, LookPaper());
    // Drawn after the offset copy so that the real text lies on top where the two overlap.
    w.PutText(x, y, text, font, LookDisabledText());
}

void PaintThemedMarkBox(Draw& w, const Rect& r, dword flags)
{
    Color fill = BlendColors(LookLight(), LookHighlight(), 128);
    w.FillRect(r, fill);
    Rect in = r;
    // The frame takes one pixel from each side, and the gradient is then confined to what is left.
    if (flags & THEMED_BOX_FRAME) {
        DrawOutline(w, r, BlendColors(fill, LookLight(), 128), BlendColors(fill, LookShadow(), 128));
        in = Rect(r.left + 1, r.top + 1, r.right - 1, r.bottom - 1);
    }
    int h = in.GetHeight();
    // Leaves before the gradient when the frame has used up a tiny box; a positive height also
    // keeps the divisor h - split below at least 1.
    if (h <= 0 || in.GetWidth() <= 0)
        return;
    // Four fifths of the height blend upwards towards the face, the rest back down.
    Color light = BlendColors(LookHighlight(), LookFace(), 208);
    Color deep = BlendColors(LookHighlight(), LookFace(), 144);
    // With h = 10 the split is 8: alpha falls from 255 in row 0 through 127 in row 4 to 31 in row
    // 7, is 0 in row 8 and rises to 127 in row 9.
    int split = h * 4 / 5;
    for (int i = 0; i < h; i++) {
        int alpha = i < split ? 255 * (split - i) / (split ? split : 1) : 255 * (i - split) / (h - split);
        w.FillRect(in.left, in.top + i, in.GetWidth(), 1, BlendColors(deep, light, alpha));
    }
}

}
