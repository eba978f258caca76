// What RawKeysUnderFlood and its framework twin KeysUnderFlood give alike: the arguments that choose
// the input, the thread that posts to a window of the GUI thread, and the keys and clicks sent by
// SendInput. Raw Win32 calls and plain C data only: the poster and the typist are threads of their own
// and take nothing from either program's heap.
#pragma once

#include <windows.h>

#include <cstring>

namespace FloodInput {

inline HWND          sink;
inline volatile LONG stop;
inline bool          moves = true, flood = true, unthrottled = false;

// [moves|still] [flood|quiet|unthrottled]: "moves" gives each click with a move of the pointer to a
// new place in the window, "still" clicks where the pointer already is; "quiet" posts nothing,
// "unthrottled" posts without pause.
inline void ReadArguments(int argc, char** argv)
{
    for (int i = 1; i < argc; i++) {
        moves = moves && strcmp(argv[i], "still") != 0;
        flood = flood && strcmp(argv[i], "quiet") != 0;
        unthrottled = unthrottled || strcmp(argv[i], "unthrottled") == 0;
    }
}

// The input chosen, as the programs' report opens.
inline const char* ClicksChosen()
{
    return moves ? "clicks with moves" : "clicks in place";
}

inline const char* PostsChosen()
{
    return !flood ? "no posts" : unthrottled ? "posts without pause" : "a post a millisecond";
}

// The poster's thread: posts to sink until stop is set.
inline DWORD WINAPI Post(void*)
{
    while (flood && !InterlockedCompareExchange(&stop, 0, 0)) {
        PostMessageW(sink, WM_USER + 7, 0, 0);
        if (!unthrottled)
            Sleep(1);
    }
    return 0;
}

inline void KeyEvent(WORD vk, bool up)
{
    INPUT in = {};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &in, sizeof(in));
}

// A press and release of the left button at (x, y) of the screen, with a move there when moves is set.
inline void Click(int x, int y)
{
    INPUT in[2] = {};
    for (INPUT& i : in) {
        i.type = INPUT_MOUSE;
        i.mi.dx = x * 65536 / GetSystemMetrics(SM_CXSCREEN);
        i.mi.dy = y * 65536 / GetSystemMetrics(SM_CYSCREEN);
    }
    DWORD move = moves ? MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE : 0;
    in[0].mi.dwFlags = move | MOUSEEVENTF_LEFTDOWN;
    in[1].mi.dwFlags = move | MOUSEEVENTF_LEFTUP;
    SendInput(2, in, sizeof(INPUT));
}

}
