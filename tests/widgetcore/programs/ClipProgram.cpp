// A GUI program on the framework's own WinMain that owns the clipboard for the widget core's tests,
// which read it from their own process. "delayed MARKER" announces "text" and "Jov clip probe"
// without data, signals the event "JovClipReady-MARKER", keeps its events running until the event
// "JovClipDone-MARKER" is set (or 20 s pass) and returns, so that the framework's exit renders what
// is still pending. Every rendering is written to its persistent user log.
#include "widgetcore/Clip.h"
#include "widgetcore/Ctrl.h"
#include "widgetcore/GuiMain.h"

#include "services/CommandLine.h"
#include "services/Log.h"

using namespace Jov;

namespace {

const bool logging = (EnablePersistentUserLog(), true);

String RenderLogged(const Value& v)
{
    String text = v.ToString();
    UserLog(("rendered " + text).Begin());
    return text;
}

}

void GuiAppMain()
{
    const Vector<WString>& args = CommandLineArgs();
    if (args.GetCount() < 2 || args[0].ToNarrow() != "delayed")
        return;
    String marker = args[1].ToNarrow();
    ClearClipboard();
    AppendClipboardDelayed("text", marker, RenderLogged);
    AppendClipboardDelayed("Jov clip probe", marker + " at exit", RenderLogged);
    HANDLE ready = OpenEventA(EVENT_MODIFY_STATE, FALSE, ("JovClipReady-" + marker).Begin());
    HANDLE done = OpenEventA(SYNCHRONIZE, FALSE, ("JovClipDone-" + marker).Begin());
    SetEvent(ready);
    DWORD start = GetTickCount();
    while (WaitForSingleObject(done, 0) == WAIT_TIMEOUT && GetTickCount() - start < 20000) {
        Ctrl::ProcessEvents();
        Sleep(5);
    }
    UserLog("leaving");
    CloseHandle(ready);
    CloseHandle(done);
}
