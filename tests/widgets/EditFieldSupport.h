// Test helpers for edit fields: callbacks made from lambdas, a field placed at a given text, cursor
// and anchor, a field formatting numbers differently without the focus, and the clipboard's text
// read back.
#pragma once

#include "widgetcore/Input.h"
#include "widgetcore/Probe.h"
#include "widgets/EditField.h"

#include <functional>
#include <string>
#include <utility>

namespace JovTest {

template <class F>
struct LambdaBarAction : Jov::Callback1Action<Jov::Bar&> {
    F fn;
    explicit LambdaBarAction(F f) : fn(std::move(f)) {}
    void Invoke(Jov::Bar& bar) override { fn(bar); }
};

// A bar procedure from a lambda taking Bar&.
template <class F>
Jov::Callback1<Jov::Bar&> BarFn(F f)
{
    return Jov::Callback1<Jov::Bar&>(new LambdaBarAction<F>(std::move(f)));
}

// A field of a standard height and 200 pixels wide, counting its actions.
struct TestField {
    Jov::EditField field;
    int            actions = 0;

    TestField()
    {
        field.SetRect(0, 0, 200, Jov::EditField::StandardHeight());
        field.OnAction = Fn([this] { actions++; });
    }

    // The text, then the cursor at cursor with the anchor at anchor (-1: none).
    void Place(const Jov::WString& text, int cursor, int anchor = -1)
    {
        field.SetText(text);
        if (anchor >= 0) {
            field.PlaceCursor(anchor);
            field.PlaceCursor(cursor, true);
        }
        else
            field.PlaceCursor(cursor);
    }
};

// A field in a window of its own, so that it can take the focus and real input.
struct FieldWindow {
    Jov::Ctrl      host;
    Jov::EditField field;
    int            actions = 0;

    // The window's client area at r (screen coordinates); the field at fieldRect inside it.
    explicit FieldWindow(const Jov::Rect& fieldRect = Jov::Rect(10, 10, 210, 10 + Jov::EditField::StandardHeight()),
                         const Jov::Rect& r = Jov::Rect(100, 100, 400, 200))
    {
        host.AddChild(&field);
        field.SetRect(fieldRect);
        field.OnAction = Fn([this] { actions++; });
        host.SetRect(r);
        host.Create(nullptr, WS_OVERLAPPEDWINDOW, 0, false, SW_SHOWNOACTIVATE, false);
    }

    // The screen point of a point of the field's view.
    Jov::Point ScreenPoint(Jov::Point view) const
    {
        return field.GetScreenView().TopLeft() + view;
    }
};

// Gives f a number convert while it has the focus and one showing two decimals while it has not.
inline void SetTwoDecimalsUnfocused(Jov::EditField& f)
{
    static Jov::ConvertDouble edit;
    static Jov::ConvertDouble shown;
    shown.SetPattern("%.2f");
    f.SetConvert(edit).SetInactiveConvert(&shown);
}

inline std::string Narrow(const Jov::WString& s)
{
    return s.ToNarrow().Begin();
}

}
