// Test support for local loops: a loop takes over inside the handler that starts it, so the test's
// own pumping does not get control back until the loop ends. The input a person gives during the
// loop therefore comes from a script of steps run by a timed callback, which runs in whatever loop
// is current: each step waits for its condition, then acts. A script that has not finished after its
// time (real time: tests may step the timer list's clock) ends every loop by closing the windows, so
// that a fault shows as a failure instead of a hang.
#pragma once

#include "Input.h"

#include "widgetcore/Timer.h"

#include <functional>
#include <utility>
#include <vector>

namespace JovTest {

class InputScript {
public:
    InputScript() {}
    InputScript(const InputScript&) = delete;
    InputScript& operator=(const InputScript&) = delete;
    ~InputScript() { Jov::StopTimedCallbacks(this); }

    InputScript& Then(std::function<void()> act)
    {
        return When([] { return true; }, std::move(act));
    }
    InputScript& When(std::function<bool()> ready, std::function<void()> act)
    {
        steps_.push_back({std::move(ready), std::move(act)});
        return *this;
    }

    // Checks the next step every 10 ms.
    void Start(int timeoutMs = WAIT_LIMIT_MS)
    {
        DWORD deadline = GetTickCount() + DWORD(timeoutMs);
        Jov::StartTimedCallback(-10, Fn([this, deadline] {
            if (int(GetTickCount() - deadline) > 0) {
                timedOut_ = true;
                Jov::StopTimedCallbacks(this);
                for (Jov::Ctrl* c : Jov::Ctrl::GetTopCtrls())
                    c->EndLoop();
                Jov::Ctrl::CloseTopCtrls();
                return;
            }
            if (next_ < steps_.size() && steps_[next_].first())
                steps_[next_++].second();
        }), this);
    }

    bool   Done() const      { return next_ == steps_.size(); }
    size_t StepsDone() const { return next_; }
    bool   TimedOut() const  { return timedOut_; }

private:
    std::vector<std::pair<std::function<bool()>, std::function<void()>>> steps_;
    size_t next_ = 0;
    bool   timedOut_ = false;
};

}
