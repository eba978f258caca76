// Test helpers of the widget core: callbacks made from lambdas, and a control that records the
// virtual operations the tree and the geometry call on it into a shared log.
#pragma once

#include "widgetcore/Ctrl.h"

#include "support/StdString.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace JovTest {

template <class F>
struct LambdaAction : Jov::CallbackAction {
    F fn;
    explicit LambdaAction(F f) : fn(std::move(f)) {}
    void Invoke() override { fn(); }
};

template <class F>
Jov::Callback Fn(F f)
{
    return Jov::Callback(new LambdaAction<F>(std::move(f)));
}

typedef std::vector<std::string> Log;

// The entries one per line, for a whole log compared at once.
inline std::string Join(const Log& log)
{
    std::string s;
    for (const std::string& e : log)
        s += e + "\n";
    return s;
}

inline int Count(const Log& log, const std::string& entry)
{
    return int(std::count(log.begin(), log.end(), entry));
}

// Each entry is "<name> <operation>[ <argument>]".
class Probe : public Jov::Ctrl {
public:
    Probe(Log& log, const char* name) : log_(log), name_(name) {}

    void ChildAdded(Jov::Ctrl* child) override   { Note("ChildAdded", NameOf(child)); Ctrl::ChildAdded(child); }
    void ChildRemoved(Jov::Ctrl* child) override { Note("ChildRemoved", NameOf(child)); Ctrl::ChildRemoved(child); }
    void ParentChanged() override                { Note("ParentChanged"); }
    void CancelInteraction() override            { Note("CancelInteraction"); }
    void StateChanged(int reason) override       { Note("State", std::to_string(reason)); }
    void Layout() override                       { Note("Layout"); }

    const std::string& Name() const { return name_; }

    static std::string NameOf(Jov::Ctrl* c)
    {
        Probe* p = dynamic_cast<Probe*>(c);
        return p ? p->name_ : "?";
    }

protected:
    void Note(const char* op, const std::string& arg = std::string())
    {
        log_.push_back(name_ + " " + op + (arg.empty() ? "" : " " + arg));
    }

private:
    Log&        log_;
    std::string name_;
};

// The children of c by name, first to last, checked against the back links on the way.
inline std::string ChildNames(Jov::Ctrl& c)
{
    std::string s;
    Jov::Ctrl* prev = nullptr;
    for (Jov::Ctrl* q = c.GetFirstChild(); q; q = q->GetNext()) {
        if (q->GetPrev() != prev || q->GetParent() != &c)
            return "broken links";
        s += (s.empty() ? "" : " ") + Probe::NameOf(q);
        prev = q;
    }
    if (c.GetLastChild() != prev)
        return "broken last child";
    return s;
}

}
