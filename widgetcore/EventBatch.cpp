#include "EventBatch.h"
#include "Win32Layer.h"

namespace Jov {

namespace {

const UINT markMessages[] = {BATCH_MARK_MESSAGE, WM_CHAR, WM_SYSCHAR};
const int  MARK_KINDS = int(sizeof(markMessages) / sizeof(markMessages[0]));

// Numbers of the marks posted and of the last one the utility window was given, by message. They
// wrap: a mark is compared with the last one taken by their signed difference.
dword posted[MARK_KINDS];
dword lastTaken[MARK_KINDS];

int KindOf(UINT message)
{
    for (int i = 0; i < MARK_KINDS; i++)
        if (markMessages[i] == message)
            return i;
    return -1;
}

}

QueueMark::QueueMark(UINT message) : message_(message), number_(++posted[KindOf(message)])
{
    posted_ = PostMessageA(UtilityWindow(), message, WPARAM(number_), 0) != 0;
}

bool QueueMark::Taken() const
{
    return int(lastTaken[KindOf(message_)] - number_) >= 0;
}

bool NoteQueueMark(UINT message, WPARAM number)
{
    int kind = KindOf(message);
    if (kind < 0)
        return false;
    if (int(dword(number) - lastTaken[kind]) > 0)
        lastTaken[kind] = dword(number);
    return true;
}

}
