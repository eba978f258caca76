// The adder family: every member reduces to the two core entries, a control, a gap, a separator or a
// key binding, applying its setters in a fixed order.
#include "widgets/Bar.h"

#include "services/Translate.h"

namespace Jov {

// A bar that doesn't override this drops what AddKey sends it, without an error. The key scanner
// overrides it to take the binding.
void Bar::BindKey(dword, Callback) {}
// All four kind queries answer false here. The menu-only and tool-only adders below therefore make
// nothing on a bar until its class overrides the matching query.
bool Bar::IsMenuBar() const    { return false; }
bool Bar::IsToolBar() const    { return false; }
bool Bar::IsKeyScanner() const { return false; }
bool Bar::IsOtherBar() const   { return false; }

namespace {

// The entry text of a key-binding record: a leading byte 3 marks a text to translate.
const char* KeyBindingText(const KeyBindingInfo& info)
{
    // A null text becomes an empty one, so the first byte can be read below in either case.
    const char* text = info.text ? info.text : "";
    // The mark is skipped before the lookup: a text of byte 3 followed by "Open" asks Translate
    // for "Open", while a plain "Open" is returned as it is.
    return *text == 3 ? Translate(text + 1) : text;
}

} // namespace

Bar::Item& Bar::Add(bool enable, const char* text, const Image& image, Callback action)
{
    return AddActionItem(action).SetText(text).SetImage(image).SetEnabled(enable);
}

Bar::Item& Bar::Add(const char* text, const Image& image, Callback action)
{
    return Add(true, text, image, action);
}

Bar::Item& Bar::Add(const String& text, const Image& image, Callback action)
{
    // The pointer leads into the caller's String and lasts no longer than it does, so an item's
    // SetText must copy whatever it keeps.
    return Add(true, text.Begin(), image, action);
}

// The record is read twice, as a key-binding function may hand out a record that changes: once for
// the text of the entry, once more for the keys.
Bar::Item& Bar::Add(bool enable, KeyBindingFn key, const Image& image, Callback action)
{
    Item& item = Add(enable, KeyBindingText(key()), image, action);
    const KeyBindingInfo& info = key();
    // Unused keys arrive as SetKey(0), so an item kind that overrides SetKey has to accept 0 as no
    // key.
    return item.SetKey(info.key1).SetKey(info.key2).SetKey(info.key3).SetKey(info.key4);
}

Bar::Item& Bar::Add(KeyBindingFn key, const Image& image, Callback action)
{
    return Add(true, key, image, action);
}

Bar::Item& Bar::Add(bool enable, const char* text, Callback1<Bar&> proc)
{
    // The procedure isn't run here. AddSubBarItem receives it, and each bar kind decides when to
    // run it; the key scanner, for one, enters it in place.
    return AddSubBarItem(proc).SetText(text).SetEnabled(enable);
}

Bar::Item& Bar::Add(const char* text, Callback1<Bar&> proc)
{
    return Add(true, text, proc);
}

Bar::Item& Bar::Add(bool enable, const char* text, const Image& image, Callback1<Bar&> proc)
{
    // The image comes after the enabled state here, the reverse of the action entries, so an
    // item's setters must not depend on which of the two is called first.
    return Add(enable, text, proc).SetImage(image);
}

Bar::Item& Bar::Add(const char* text, const Image& image, Callback1<Bar&> proc)
{
    return Add(true, text, image, proc);
}

// The minimum size is read once, at the time of adding. An axis that answers 0 is then treated
// like a given size of 0.
void Bar::Add(Ctrl& ctrl)            { AddCtrlSized(ctrl, ctrl.GetMinSize()); }
void Bar::Add(Ctrl& ctrl, Size size) { AddCtrlSized(ctrl, size); }

Bar::Item& Bar::AddMenu(const char* text, Callback action)
{
    return AddMenu(true, text, Image(), action);
}

Bar::Item& Bar::AddMenu(bool enable, const char* text, Callback action)
{
    return AddMenu(enable, text, Image(), action);
}

Bar::Item& Bar::AddMenu(const char* text, const Image& image, Callback action)
{
    return AddMenu(true, text, image, action);
}

Bar::Item& Bar::AddMenu(bool enable, const char* text, const Image& image, Callback action)
{
    // The kind is tested before any entry is made. On other bars the caller's chained setters land
    // on the shared nil item, so a bar procedure needs no test of its own.
    return IsMenuBar() ? Add(enable, text, image, action) : NilItem();
}

Bar::Item& Bar::AddMenu(KeyBindingFn key, Callback action)
{
    return AddMenu(true, key, Image(), action);
}

Bar::Item& Bar::AddMenu(bool enable, KeyBindingFn key, Callback action)
{
    return AddMenu(enable, key, Image(), action);
}

Bar::Item& Bar::AddMenu(KeyBindingFn key, const Image& image, Callback action)
{
    return AddMenu(true, key, image, action);
}

Bar::Item& Bar::AddMenu(bool enable, KeyBindingFn key, const Image& image, Callback action)
{
    // On a bar that isn't a menu bar the key function isn't called at all, so its keys aren't
    // registered there.
    return IsMenuBar() ? Add(enable, key, image, action) : NilItem();
}

void Bar::AddMenu(Ctrl& ctrl)
{
    if (IsMenuBar())
        Add(ctrl);
}

void Bar::AddMenu(Ctrl& ctrl, Size size)
{
    if (IsMenuBar())
        Add(ctrl, size);
}

Bar::Item& Bar::AddTool(const Image& image, Callback action)
{
    return AddTool(true, image, action);
}

Bar::Item& Bar::AddTool(bool enable, const Image& image, Callback action)
{
    // This goes straight to AddActionItem, so SetText is never called and a button made here has
    // no text unless the caller chains one.
    return IsToolBar() ? AddActionItem(action).SetImage(image).SetEnabled(enable) : NilItem();
}

void Bar::AddTool(Ctrl& ctrl)
{
    if (IsToolBar())
        Add(ctrl);
}

void Bar::AddTool(Ctrl& ctrl, Size size)
{
    if (IsToolBar())
        Add(ctrl, size);
}

void Bar::MenuSeparator()
{
    if (IsMenuBar())
        AddSeparator();
}

void Bar::ToolSeparator()
{
    if (IsToolBar())
        AddSeparator();
}

// The null control marks the entry as a gap. In a BarPane, Gap(INT_MAX) pushes the controls after
// it to the far end of the row.
void Bar::Gap(int size) { AddCtrlGap(nullptr, size); }

void Bar::MenuGap(int size)
{
    if (IsMenuBar())
        Gap(size);
}

void Bar::ToolGap(int size)
{
    if (IsToolBar())
        Gap(size);
}

// Null is the gap value that stands for a row break, so a real gap must never be given that size.
void Bar::Break() { AddCtrlGap(nullptr, Null); }

void Bar::MenuBreak()
{
    if (IsMenuBar())
        Break();
}

void Bar::ToolBreak()
{
    if (IsToolBar())
        Break();
}

void Bar::AddKey(KeyBindingFn key, Callback action)
{
    // One call of the key function serves all four bindings, and each binding gets the same
    // action.
    const KeyBindingInfo& info = key();
    BindKey(info.key1, action);
    BindKey(info.key2, action);
    BindKey(info.key3, action);
    BindKey(info.key4, action);
}

}
