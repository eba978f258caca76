// Counts, on their way through the program's import table, the looks at the thread's queue that find
// nothing and the waits for it: there Wine takes in the display's pending events, among them the
// keymap that comes with the pointer's entering a window, which releases a modifier that only
// SendInput pressed. A look that finds nothing while input waits (a look for some kinds only, or one
// the platform answers empty) takes them in amid the input. For the programs that set the framework's
// loop beside a raw one, whose other threads make none of these calls: plain counts of the GUI
// thread.
#pragma once

#include "../ImportEntry.h"

#include <windows.h>

struct QueueLooks {
    long empty = 0;        // looks that found nothing
    long amidInput = 0;    // of those, while input waited
    long waits = 0;
};

inline QueueLooks& CountedLooks()
{
    static QueueLooks looks;
    return looks;
}

extern "C" BOOL (WINAPI* __imp_PeekMessageA)(LPMSG, HWND, UINT, UINT, UINT);
extern "C" BOOL (WINAPI* __imp_PeekMessageW)(LPMSG, HWND, UINT, UINT, UINT);
extern "C" DWORD (WINAPI* __imp_MsgWaitForMultipleObjects)(DWORD, const HANDLE*, BOOL, DWORD, DWORD);
extern "C" DWORD (WINAPI* __imp_MsgWaitForMultipleObjectsEx)(DWORD, const HANDLE*, DWORD, DWORD, DWORD);

namespace QueueLooksDetail {

inline BOOL (WINAPI*& PeekA())(LPMSG, HWND, UINT, UINT, UINT)
{
    static BOOL (WINAPI* f)(LPMSG, HWND, UINT, UINT, UINT);
    return f;
}

inline BOOL (WINAPI*& PeekW())(LPMSG, HWND, UINT, UINT, UINT)
{
    static BOOL (WINAPI* f)(LPMSG, HWND, UINT, UINT, UINT);
    return f;
}

inline DWORD (WINAPI*& Wait())(DWORD, const HANDLE*, BOOL, DWORD, DWORD)
{
    static DWORD (WINAPI* f)(DWORD, const HANDLE*, BOOL, DWORD, DWORD);
    return f;
}

inline DWORD (WINAPI*& WaitEx())(DWORD, const HANDLE*, DWORD, DWORD, DWORD)
{
    static DWORD (WINAPI* f)(DWORD, const HANDLE*, DWORD, DWORD, DWORD);
    return f;
}

inline BOOL Counted(BOOL found)
{
    if (!found) {
        CountedLooks().empty++;
        if (HIWORD(GetQueueStatus(QS_INPUT)))
            CountedLooks().amidInput++;
    }
    return found;
}

inline BOOL WINAPI PeekMessageA(LPMSG m, HWND h, UINT first, UINT last, UINT flags)
{
    return Counted(PeekA()(m, h, first, last, flags));
}

inline BOOL WINAPI PeekMessageW(LPMSG m, HWND h, UINT first, UINT last, UINT flags)
{
    return Counted(PeekW()(m, h, first, last, flags));
}

inline DWORD WINAPI MsgWaitForMultipleObjects(DWORD n, const HANDLE* h, BOOL all, DWORD ms, DWORD mask)
{
    CountedLooks().waits++;
    return Wait()(n, h, all, ms, mask);
}

inline DWORD WINAPI MsgWaitForMultipleObjectsEx(DWORD n, const HANDLE* h, DWORD ms, DWORD mask, DWORD flags)
{
    CountedLooks().waits++;
    return WaitEx()(n, h, ms, mask, flags);
}

}

// Counts from now on.
inline void CountQueueLooks()
{
    using namespace QueueLooksDetail;
    PeekA() = JovTest::ReplaceImport(&__imp_PeekMessageA, QueueLooksDetail::PeekMessageA);
    PeekW() = JovTest::ReplaceImport(&__imp_PeekMessageW, QueueLooksDetail::PeekMessageW);
    Wait() = JovTest::ReplaceImport(&__imp_MsgWaitForMultipleObjects, QueueLooksDetail::MsgWaitForMultipleObjects);
    WaitEx() = JovTest::ReplaceImport(&__imp_MsgWaitForMultipleObjectsEx, QueueLooksDetail::MsgWaitForMultipleObjectsEx);
}
