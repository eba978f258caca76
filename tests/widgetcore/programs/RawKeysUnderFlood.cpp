// A program of raw Win32 calls alone, no framework: a window takes 1,000 letter keys (one in five
// with Shift, one in five with Ctrl) and a click after every tenth, all given by SendInput from a
// thread 0 to 3 ms apart, while another thread posts to a window of the GUI thread once a
// millisecond; a loop that waits for input and drains the queue (PeekMessageW, TranslateMessage,
// DispatchMessageW) takes them. It prints how many characters came without their modifier, and how
// many looks at the queue found nothing (QueueLooks.h). Run by hand (see the README):
//   RawKeysUnderFlood [moves|still] [flood|quiet|unthrottled]
// "moves" gives each click with a move of the pointer to a new place in the window, "still" clicks
// where the pointer already is; "quiet" posts nothing, "unthrottled" posts without pause.
#include "FloodInput.h"
#include "QueueLooks.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace FloodInput;

namespace {

HWND          window;
std::string   taken, given;
int           clicks;

LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CHAR) {
        taken += char(wParam);
        return 0;
    }
    if (message == WM_LBUTTONDOWN) {
        clicks++;
        return 0;
    }
    if (message == WM_USER + 7)
        return 0;
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

DWORD WINAPI Type(void*)
{
    RECT r;
    GetWindowRect(window, &r);
    for (int i = 0; i < 1000; i++) {
        char c = char('a' + i % 26);
        WORD vk = WORD(c - 'a' + 'A');
        WORD modifier = i % 5 == 1 ? VK_SHIFT : i % 5 == 3 ? VK_CONTROL : 0;
        if (modifier)
            KeyEvent(modifier, false);
        KeyEvent(vk, false);
        KeyEvent(vk, true);
        if (modifier)
            KeyEvent(modifier, true);
        given += modifier == VK_SHIFT ? char(vk) : modifier == VK_CONTROL ? char(vk - 'A' + 1) : c;
        if (i % 10 == 9)
            Click(r.left + 20 + i * 7 % 200, r.top + 40 + i * 3 % 100);
        Sleep(DWORD(i % 4));
    }
    return 0;
}

}

int main(int argc, char** argv)
{
    ReadArguments(argc, argv);
    WNDCLASSW wc = {};
    wc.lpfnWndProc = Proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"RawKeysUnderFlood";
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    RegisterClassW(&wc);
    window = CreateWindowW(wc.lpszClassName, L"RawKeysUnderFlood", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300,
                           200, nullptr, nullptr, wc.hInstance, nullptr);
    sink = CreateWindowW(wc.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
    SetForegroundWindow(window);
    SetFocus(window);
    RECT r;
    GetWindowRect(window, &r);
    SetCursorPos(r.left + 100, r.top + 80);
    // The window's activation and the pointer's entering it are taken in before the input starts.
    MSG msg;
    for (DWORD end = GetTickCount() + 500; int(GetTickCount() - end) < 0; Sleep(5))
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    CountQueueLooks();
    HANDLE poster = CreateThread(nullptr, 0, Post, nullptr, 0, nullptr);
    HANDLE typist = CreateThread(nullptr, 0, Type, nullptr, 0, nullptr);
    DWORD end = GetTickCount() + 60000;
    while ((taken.size() < 1000 || WaitForSingleObject(typist, 0) != WAIT_OBJECT_0) && int(GetTickCount() - end) < 0)
        if (MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT) == WAIT_OBJECT_0)
            while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
                TranslateMessage(&msg);
                DispatchMessageW(&msg);
            }
    InterlockedExchange(&stop, 1);
    WaitForSingleObject(poster, 5000);
    WaitForSingleObject(typist, 5000);
    int lost = 0, other = 0;
    for (size_t i = 0; i < taken.size() && i < given.size(); i++)
        if (taken[i] != given[i]) {
            bool withoutModifier = taken[i] == (given[i] < 32 ? given[i] + 'a' - 1 : given[i] - 'A' + 'a');
            (withoutModifier ? lost : other)++;
        }
    const QueueLooks& looks = CountedLooks();
    printf("%s, %s: %zu of %zu characters, %d clicks of 100; %d without their modifier, %d otherwise wrong; "
           "%ld looks found nothing, %ld of them while input waited; %ld waits\n",
           ClicksChosen(), PostsChosen(), taken.size(), given.size(), clicks, lost, other, looks.empty, looks.amidInput, looks.waits);
    return 0;
}
