/*
 * Joins two callbacks or two gates into one shared action that runs both parts in order, and lets
 * a holder append to itself that way.
 */
#include "Callback.h"

namespace Jov {

void CallbackForkAction::Invoke()
{
    first.Invoke();
    second.Invoke();
}

Callback MakeCallbackFork(const Callback& a, const Callback& b)
{
    return Callback(new CallbackForkAction(a, b));
}

void Callback::Chain(const Callback& b)
{
    if (!IsValid()) {
        *this = b;
        return;
    }
    *this = MakeCallbackFork(*this, b);
}

// A constant first part runs nothing, so invoking it unconditionally is the same.
bool GateForkAction::Invoke()
{
    first.Invoke();
    // The first part's answer is dropped; the fork answers whatever second answers.
    return second.Invoke();
}

Gate MakeGateFork(const Gate& a, const Gate& b)
{
    return Gate(new GateForkAction(a, b));
}

void Gate::Chain(const Gate& b)
{
    if (IsConstant() || !action_->IsValid()) {
        *this = b;
        return;
    }
    *this = MakeGateFork(*this, b);
}

}
