#include "EventBatch.h"
#include "Win32Layer.h"

namespace Jov {

namespace {

const UINT markMessages[] = {BATCH_MARK_MESSAGE, WM_CHAR, WM_SYSCHAR};
const int  MARK_KINDS = int(sizeof(markMessages) / sizeof(markMessages[0]));

// The numbers start 65,536 short of the end of their range, so that their wrap comes in the first
// minutes of a program's input instead of after days, and a number cut to 16 bits is wrong from the
// first mark on.
const dword FIRST_NUMBER = dword(-65536);

// Numbers of the marks posted and of the last one the utility window was given, by message. They
// wrap: a mark is compared with the last one taken by their signed difference.
dword posted[MARK_KINDS] = {FIRST_NUMBER, FIRST_NUMBER, FIRST_NUMBER};
dword lastTaken[MARK_KINDS] = {FIRST_NUMBER, FIRST_NUMBER, FIRST_NUMBER};

int KindOf(UINT message)
{
    for (int i = 0; i < MARK_KINDS; i++)
        if (markMessages[i] == message)
            return i;
    return -1;
}

}

// The number goes in lParam: the system converts the wParam of a character message between code
// page and UTF-16 (Wine keeps 16 bits of it), never its lParam.
QueueMark::QueueMark(UINT message) : message_(message), number_(++posted[KindOf(message)])
{
    posted_ = PostMessageA(UtilityWindow(), message, 0, LPARAM(number_)) != 0;
}

bool QueueMark::Taken() const
{
    return int(lastTaken[KindOf(message_)] - number_) >= 0;
}

bool QueueMark::Is(const MSG& msg) const
{
    return msg.hwnd == UtilityWindow() && msg.message == message_ && dword(msg.lParam) == number_;
}

bool NoteQueueMark(UINT message, LPARAM number)
{
    int kind = KindOf(message);
    if (kind < 0)
        return false;
    if (int(dword(number) - lastTaken[kind]) > 0)
        lastTaken[kind] = dword(number);
    return true;
}

}
