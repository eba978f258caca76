// Test helpers for prompts as a person meets them: the running prompt found among the top windows,
// its buttons found by label, steps sent as real input from timed callbacks that the prompt's own
// modal loop runs, and the close box located by asking the window where it is.
#pragma once

#include "Waits.h"

#include "widgetcore/TopWindows.h"

#include "widgets/Button.h"
#include "widgets/Prompt.h"
#include "widgets/RichTextView.h"

#include <string>
#include <vector>

namespace JovTest {

template <class F>
struct LambdaAction1 : Jov::Callback1Action<const Jov::String&> {
    F fn;
    explicit LambdaAction1(F f) : fn(std::move(f)) {}
    void Invoke(const Jov::String& s) override { fn(s); }
};

template <class F>
Jov::Callback1<const Jov::String&> Fn1(F f)
{
    return Jov::Callback1<const Jov::String&>(new LambdaAction1<F>(std::move(f)));
}

inline Jov::PromptDlgWnd__* RunningPrompt()
{
    for (Jov::Ctrl* c : Jov::Ctrl::GetTopWindows())
        if (auto* p = dynamic_cast<Jov::PromptDlgWnd__*>(c))
            if (p->IsOpen())
                return p;
    return nullptr;
}

template <class T>
std::vector<T*> ChildrenOf(Jov::Ctrl& parent)
{
    std::vector<T*> found;
    for (Jov::Ctrl* c = parent.GetFirstChild(); c; c = c->GetNext())
        if (T* t = dynamic_cast<T*>(c))
            found.push_back(t);
    return found;
}

inline Jov::Button* ButtonLabelled(Jov::Ctrl& prompt, const char* label)
{
    for (Jov::Button* b : ChildrenOf<Jov::Button>(prompt))
        if (b->GetLabel() == label)
            return b;
    return nullptr;
}

// A screen point on the window's close box: the system answers where its own caption parts are.
inline Jov::Point CloseBoxOf(HWND hwnd)
{
    RECT r;
    GetWindowRect(hwnd, &r);
    for (int y = r.top; y < r.top + 40; y++)
        for (int x = r.right - 1; x > r.right - 80; x--)
            if (SendMessageW(hwnd, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCLOSE)
                return Jov::Point(x - 3, y + 3);
    return Jov::Point(-1, -1);
}

inline void ClickAt(Jov::Point p)
{
    MouseTo(p);
    Drain();
    MouseButton(1, true);
    MouseButton(1, false);
}

// Runs one step a time once a prompt is open and has the keyboard focus: a label clicks that
// button, "Enter", "Escape", "Close" (the close box), or one lower-case letter typed as it stands.
// The steps are polled by a timed callback, which the prompt's loop runs after it has handled the
// messages queued before, so each step comes after the input of the one before has been handled.
// onOpen runs before the first step. A step that finds no such button is recorded in missed, and
// so is every step left when the script ends.
class PromptScript {
public:
    std::vector<std::string> steps;
    std::string              missed;
    std::function<void(Jov::PromptDlgWnd__&)> onOpen;

    explicit PromptScript(std::vector<std::string> s) : steps(std::move(s))
    {
        Jov::StartTimedCallback(-10, Fn([this] { Step(); }), this);
    }
    ~PromptScript() { Jov::StopTimedCallbacks(this); }

    // What was missed, the steps never run included.
    std::string Missed() const
    {
        std::string m = missed;
        for (size_t i = next_; i < steps.size(); i++)
            m += "not run " + steps[i] + ";";
        return m;
    }

private:
    size_t next_ = 0;

    void Step()
    {
        Jov::PromptDlgWnd__* p = RunningPrompt();
        if (!p || !p->HasFocusDeep() || next_ >= steps.size())
            return;
        if (next_ == 0 && onOpen)
            onOpen(*p);
        const std::string& s = steps[next_++];
        if (s == "Enter")
            Tap(VK_RETURN);
        else if (s == "Escape")
            Tap(VK_ESCAPE);
        else if (s == "Close")
            ClickAt(CloseBoxOf(p->GetHWND()));
        else if (s.size() == 1)
            Tap(WORD(toupper(s[0])));
        else if (Jov::Button* b = ButtonLabelled(*p, s.c_str()))
            ClickAt(b->GetScreenRect().CenterPos(0, 0));
        else
            missed += "no button " + s + ";";
    }
};

}
