// The road of a key: the key hooks, then the focus control and its enabled parents up to the
// top-level control, then, as a hot key, down through the whole window. A control without the
// unicode flag gets characters in the default charset.
#include "CtrlGlobals.h"
#include "InputState.h"
#include "Keys.h"

#include "draw/LookVars.h"
#include "foundation/Charset.h"
#include "foundation/NumberFormat.h"
#include "foundation/Utf8.h"
#include "services/Log.h"

namespace Jov {

void Ctrl::AddKeyHook(KeyHook hook)
{
    GetFocusState().keyHooks.Add(hook);
}

void Ctrl::RemoveKeyHook(KeyHook hook)
{
    Vector<KeyHook>& hooks = GetFocusState().keyHooks;
    for (int i = 0; i < hooks.GetCount(); i++)
        if (hooks[i] == hook) {
            hooks.Remove(i);
            return;
        }
}

static void LogKey(dword key)
{
    if (key <= 0xFFFF)
        UserLogLine(2, String("CHAR '") + ToUtf8(int(key)) + "' (" + FormatInt(int(key)) + ")");
    else if (key & 0x100000)
        UserLogLine(2, String("KEYUP ") + KeyDescription(key & ~dword(0x100000)));
    else
        UserLogLine(0, String("KEY ") + KeyDescription(key));
}

bool Ctrl::DispatchKey(dword key, int count)
{
    CtrlGlobals& g = GetCtrlGlobals();
    FocusState& f = GetFocusState();
    if (LookAltRevealsAccessKeys())
        if (Ctrl* active = GetActiveCtrl())
            active->ShowAccessKeysDeep(IsAltDown());
    if ((key & 0x100000) && f.swallowKeyUp) {
        f.swallowKeyUp = false;
        return true;
    }
    for (KeyHook hook : Vector<KeyHook>(f.keyHooks, 0))
        if (hook(g.focusCtrl, key, count))
            return true;
    dword converted = KeyCodeInCharset(key, GetDefaultCharset());
    if (!g.focusCtrl)
        return false;
    bool log = IsUserLogEnabled();
    if (log)
        LogKey(key);
    WeakPtr<Ctrl> top;
    for (WeakPtr<Ctrl> c = g.focusCtrl; c; c = c->parent_) {
        top = c;
        if (c->enabled_ && c->Key(c->unicode_ ? key : converted, count)) {
            if (log)
                UserLogLine(2, String("-> ") + DebugDescription(c));
            g.eventCtrl = g.focusCtrl;
            return true;
        }
        if (!c)
            return false;
        f.hotKeyLog = true;
    }
    if (top && top->HotKey(key)) {
        g.eventCtrl = g.focusCtrl;
        return true;
    }
    return false;
}

}
