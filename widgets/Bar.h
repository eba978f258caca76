// Bar: the builder interface behind menu bars, pop-up menus, tool bars and the key scanner. Content
// is never stored as a description: a bar procedure (a Callback1<Bar&>) runs on a bar and calls its
// adders, which make the concrete entries at once; every adder that makes an entry returns a
// Bar::Item whose chaining setters each bar kind implements for its own entries. The same procedure
// serves every kind of bar, and Bar::Scan runs one only to find and run the action bound to a key.
#pragma once

#include "foundation/OwningVector.h"
#include "widgetcore/Ctrl.h"

namespace Jov {

// The record a key-binding function returns: the entry text (a first byte of 3 marks a text passed
// through Translate when used) and up to four key codes, 0 for none.
struct KeyBindingInfo {
    const char* text;
    dword       key1;
    dword       key2;
    dword       key3;
    dword       key4;
};

#if !defined(_WIN64)
static_assert(sizeof(KeyBindingInfo) == 20, "the text pointer, then four key codes");
#endif

typedef KeyBindingInfo& (*KeyBindingFn)();

class Bar : public Ctrl {
public:
    // The handle of one entry. The base setters do nothing, so an entry kind overrides only what it
    // shows; every setter returns the item so that calls chain.
    class Item {
    public:
        virtual Item& SetText(const char* text);
        virtual Item& SetKey(dword key);
        virtual Item& SetRepeat(bool repeat);
        virtual Item& SetImage(const Image& img);
        virtual Item& SetCheck(bool check);
        virtual Item& SetRadio(bool radio);
        virtual Item& SetEnabled(bool enabled);
        virtual Item& SetTip(const char* tip);
        virtual Item& SetHelpLine(const char* text);
        virtual Item& SetHelpTopic(const char* topic);
        virtual Item& SetDescription(const char* text);
        virtual void  FinishSetup();
        virtual ~Item() {}

        // A tool button's text shown right of or below its image; nothing on any other entry.
        Item& SetLabelRight(const char* text);
        Item& SetLabelBelow(const char* text);
    };

    class ScanKeys;

    // The entry of a bar that has no such entry: every setter on it does nothing.
    static Item& NilItem();

    virtual Item& AddActionItem(Callback action) = 0;
    virtual Item& AddSubBarItem(Callback1<Bar&> proc) = 0;
    virtual void  AddCtrlGap(Ctrl* ctrl, int gap) = 0;
    virtual void  AddCtrlSized(Ctrl& ctrl, Size size) = 0;
    virtual bool  HasNoItems() const = 0;
    virtual void  AddSeparator() = 0;
    virtual void  BindKey(dword key, Callback action);
    virtual bool  IsMenuBar() const;
    virtual bool  IsToolBar() const;
    virtual bool  IsKeyScanner() const;
    virtual bool  IsOtherBar() const;

    // Action entries.
    Item& Add(bool enable, const char* text, const Image& image, Callback action);
    Item& Add(const char* text, const Image& image, Callback action);
    Item& Add(const String& text, const Image& image, Callback action);
    Item& Add(bool enable, KeyBindingFn key, const Image& image, Callback action);
    Item& Add(KeyBindingFn key, const Image& image, Callback action);
    // Sub-bar entries.
    Item& Add(bool enable, const char* text, Callback1<Bar&> proc);
    Item& Add(const char* text, Callback1<Bar&> proc);
    Item& Add(bool enable, const char* text, const Image& image, Callback1<Bar&> proc);
    Item& Add(const char* text, const Image& image, Callback1<Bar&> proc);
    // Controls, at their minimum size or a given one (0: the standard size, INT_MAX: the rest of
    // the row).
    void  Add(Ctrl& ctrl);
    void  Add(Ctrl& ctrl, Size size);

    // Menu-only entries: the nil item (or nothing) on a bar that is not a menu bar.
    Item& AddMenu(const char* text, Callback action);
    Item& AddMenu(bool enable, const char* text, Callback action);
    Item& AddMenu(const char* text, const Image& image, Callback action);
    Item& AddMenu(bool enable, const char* text, const Image& image, Callback action);
    Item& AddMenu(KeyBindingFn key, Callback action);
    Item& AddMenu(bool enable, KeyBindingFn key, Callback action);
    Item& AddMenu(KeyBindingFn key, const Image& image, Callback action);
    Item& AddMenu(bool enable, KeyBindingFn key, const Image& image, Callback action);
    void  AddMenu(Ctrl& ctrl);
    void  AddMenu(Ctrl& ctrl, Size size);

    // Tool-only entries: an image and no text.
    Item& AddTool(const Image& image, Callback action);
    Item& AddTool(bool enable, const Image& image, Callback action);
    void  AddTool(Ctrl& ctrl);
    void  AddTool(Ctrl& ctrl, Size size);

    void  MenuSeparator();
    void  ToolSeparator();
    void  Gap(int size);
    void  MenuGap(int size);
    void  ToolGap(int size);
    void  Break();
    void  MenuBreak();
    void  ToolBreak();

    // Binds every key of the record, zeros included, to the action without a visible entry.
    void  AddKey(KeyBindingFn key, Callback action);

    // Runs proc on a key scanner and then the first enabled entry bound to key; true when one ran.
    static bool Scan(Callback1<Bar&> proc, dword key);
};

// The key scanner: records every action entry with its keys and enabled state, enters sub-bars in
// place (down to 5 levels), and answers both menu-only and tool-only entries.
class Bar::ScanKeys : public Bar {
public:
    class KeyItem : public Bar::Item {
    public:
        Item& SetKey(dword key) override;
        Item& SetEnabled(bool enabled) override;

        bool          enabled = true;
        Vector<dword> keys;
        Callback      action;
    };

    Item& AddActionItem(Callback action) override;
    Item& AddSubBarItem(Callback1<Bar&> proc) override;
    void  AddCtrlGap(Ctrl* ctrl, int gap) override;
    void  AddCtrlSized(Ctrl& ctrl, Size size) override;
    bool  HasNoItems() const override;
    void  AddSeparator() override;
    void  BindKey(dword key, Callback action) override;
    bool  IsMenuBar() const override;
    bool  IsToolBar() const override;
    bool  IsKeyScanner() const override;

    // Runs the first enabled item whose keys hold key; false when none does.
    bool  RunKey(dword key);

    const OwningVector<KeyItem>& GetItems() const { return items_; }

private:
    OwningVector<KeyItem> items_;
    KeyItem               spare_;
    int                   depth_ = 0;
};

}
