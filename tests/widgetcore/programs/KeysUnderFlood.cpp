// The framework's twin of RawKeysUnderFlood: the same input, given the same way (1,000 letter keys,
// one in five with Shift and one in five with Ctrl, a click after every tenth, all by SendInput from
// a thread 0 to 3 ms apart, while another thread posts to a window of the GUI thread once a
// millisecond), taken by a window of the framework in its event loop. It prints how many key presses
// came without their modifier, and how many looks at the queue found nothing (QueueLooks.h), so that
// the loop can be set beside the raw one. Run by hand (see the README), with the same arguments:
//   KeysUnderFlood [moves|still] [flood|quiet|unthrottled]
// The threads that give the input and the posts use plain C data only.
#include "FloodInput.h"
#include "QueueLooks.h"

#include "widgetcore/Mouse.h"
#include "widgetcore/Timer.h"
#include "widgetcore/TopWindow.h"

#include <cstdio>

using namespace Jov;
using namespace FloodInput;

namespace {

const int KEYS = 1000;

// The modifier of each key given (0, VK_SHIFT, VK_CONTROL), and of each press taken as the flags
// the framework gave it.
WORD          givenModifier[KEYS];
dword         takenFlags[KEYS];
WORD          takenKey[KEYS];
volatile LONG given;
int           taken, clicks;

class KeyWindow : public TopWindow {
public:
    bool Key(dword key, int) override
    {
        dword vk = key & 0xFFFF;
        if ((key & 0x10000) && !(key & 0x100000) && vk >= 'A' && vk <= 'Z' && taken < KEYS) {
            takenKey[taken] = WORD(vk);
            takenFlags[taken++] = key & (SHIFT_HELD | CTRL_HELD);
        }
        return true;
    }
    void LeftDown(Point, dword) override { clicks++; }
};

LRESULT CALLBACK SinkProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return message == WM_USER + 7 ? 0 : DefWindowProcW(hwnd, message, wParam, lParam);
}

RECT      windowRect;
HANDLE    typist;
DWORD     deadline;
KeyWindow* window;

// Ends the loop once every key was given and taken, or at the deadline.
void EndWhenTaken()
{
    bool typed = WaitForSingleObject(typist, 0) == WAIT_OBJECT_0;
    if ((typed && taken >= KEYS) || int(GetTickCount() - deadline) >= 0)
        window->EndLoop();
}

DWORD WINAPI Type(void*)
{
    for (int i = 0; i < KEYS; i++) {
        WORD vk = WORD('A' + i % 26);
        WORD modifier = i % 5 == 1 ? VK_SHIFT : i % 5 == 3 ? VK_CONTROL : 0;
        givenModifier[i] = modifier;
        if (modifier)
            KeyEvent(modifier, false);
        KeyEvent(vk, false);
        KeyEvent(vk, true);
        if (modifier)
            KeyEvent(modifier, true);
        InterlockedIncrement(&given);
        if (i % 10 == 9)
            Click(windowRect.left + 20 + i * 7 % 200, windowRect.top + 40 + i * 3 % 100);
        Sleep(DWORD(i % 4));
    }
    return 0;
}

}

int main(int argc, char** argv)
{
    ReadArguments(argc, argv);
    Ctrl::InitWin32(GetModuleHandleA(nullptr));
    {
        WNDCLASSW wc = {};
        wc.lpfnWndProc = SinkProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"KeysUnderFloodSink";
        RegisterClassW(&wc);
        sink = CreateWindowW(wc.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);

        KeyWindow keys;
        window = &keys;
        keys.SetRect(100, 100, 300, 200);
        keys.Open(nullptr);
        HWND hwnd = keys.GetHWND();
        SetForegroundWindow(hwnd);
        keys.SetFocus();
        GetWindowRect(hwnd, &windowRect);
        SetCursorPos(windowRect.left + 100, windowRect.top + 80);
        // The window's activation and the pointer's entering it are taken in before the input starts.
        for (DWORD end = GetTickCount() + 500; int(GetTickCount() - end) < 0;) {
            Ctrl::ProcessEvents();
            Ctrl::GuiSleep(5);
        }
        CountQueueLooks();
        HANDLE poster = CreateThread(nullptr, 0, Post, nullptr, 0, nullptr);
        typist = CreateThread(nullptr, 0, Type, nullptr, 0, nullptr);
        deadline = GetTickCount() + 60000;
        int owner;
        StartTimedCallback(-10, MakeCallback(EndWhenTaken), &owner);
        Ctrl::EventLoop(&keys);
        StopTimedCallbacks(&owner);
        InterlockedExchange(&stop, 1);
        WaitForSingleObject(poster, 5000);
        WaitForSingleObject(typist, 5000);
        int lost = 0, other = 0;
        for (int i = 0; i < taken; i++) {
            dword wanted = givenModifier[i] == VK_SHIFT ? SHIFT_HELD : givenModifier[i] == VK_CONTROL ? CTRL_HELD : 0;
            if (takenKey[i] != 'A' + i % 26 || (takenFlags[i] != wanted && takenFlags[i] != 0))
                other++;
            else if (takenFlags[i] != wanted)
                lost++;
        }
        const QueueLooks& looks = CountedLooks();
        printf("%s, %s: %d of %d presses, %d clicks of 100; %d without their modifier, %d otherwise wrong; "
               "%ld looks found nothing, %ld of them while input waited; %ld waits\n",
               ClicksChosen(), PostsChosen(), taken, KEYS, clicks, lost, other, looks.empty, looks.amidInput, looks.waits);
        keys.Close();
        DestroyWindow(sink);
    }
    Ctrl::ExitWin32();
    return 0;
}
