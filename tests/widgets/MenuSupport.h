// Test helpers for menus as a person meets them: the pop-ups open right now, a script of steps run by
// a timer from inside whatever loop is running (a context menu runs a modal loop of its own, so the
// test's own code cannot give the input), and a window with a menu strip in its frame.
#pragma once

#include "PushDialog.h"

#include "widgets/MenuItem.h"

#include "widgetcore/Timer.h"
#include "widgetcore/TopWindow.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace JovTest {

// The menus open as pop-up windows, outermost first in opening order.
inline std::vector<Jov::MenuBar*> OpenMenus()
{
    std::vector<Jov::MenuBar*> list;
    for (Jov::Ctrl* c : Jov::Ctrl::GetTopCtrls())
        if (Jov::MenuBar* m = dynamic_cast<Jov::MenuBar*>(c))
            if (m->IsOpen())
                list.push_back(m);
    return list;
}

inline Jov::MenuBar* TopMenu()
{
    std::vector<Jov::MenuBar*> open = OpenMenus();
    return open.empty() ? nullptr : open.back();
}

// The entry of a menu whose text is text (without its '&').
inline Jov::MenuItemBase* EntryOf(Jov::MenuBar* m, const char* text)
{
    if (!m)
        return nullptr;
    for (int i = 0; i < m->GetItemCount(); i++)
        if (m->GetItem(i).GetText() == text)
            return &m->GetItem(i);
    return nullptr;
}

inline Jov::Point CenterOfEntry(Jov::MenuItemBase* e)
{
    return e->GetScreenRect().CenterPos(0, 0);
}

// Steps run in order, each once its condition holds, polled every 10 ms by a timed callback.
class Script {
public:
    ~Script() { Jov::StopTimedCallbacks(this); }

    Script& When(std::function<bool()> ready, std::function<void()> act)
    {
        steps_.emplace_back(std::move(ready), std::move(act));
        return *this;
    }
    // A step after a pause of ms milliseconds from the step before.
    Script& Then(int ms, std::function<void()> act)
    {
        auto start = std::make_shared<DWORD>(0);
        steps_.emplace_back([start, ms] {
            if (!*start)
                *start = GetTickCount() | 1;
            return int(GetTickCount() - *start) >= ms;
        }, std::move(act));
        return *this;
    }
    void Start() { Jov::StartTimedCallback(-10, Fn([this] { Poll(); }), this); }
    bool Done() const { return next_ == steps_.size(); }

private:
    std::vector<std::pair<std::function<bool()>, std::function<void()>>> steps_;
    size_t next_ = 0;

    void Poll()
    {
        while (next_ < steps_.size() && steps_[next_].first()) {
            size_t i = next_++;
            steps_[i].second();
        }
    }
};

// A log of what happened, in order.
typedef std::vector<std::string> Events;

}
