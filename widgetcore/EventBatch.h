// The bounds of one batch of the event loop. A batch takes only messages that waited when it began:
// the posted ones up to a mark it posts to the utility window, then the input and paint waiting, at
// most a bound of each, so that the timed callbacks, which run after every batch, wait for no more
// than that however fast another thread posts. A key press's characters, which its translation
// posts, are taken right after it, up to a mark of their own.
#pragma once

#include "foundation/Types.h"

#include <windows.h>

namespace Jov {

// The message of a batch's mark. The marks that end a press's characters are WM_CHAR and WM_SYSCHAR
// messages: a look for the characters finds them among those.
const UINT BATCH_MARK_MESSAGE = WM_APP + 1;

// A batch takes at most this many of the posted messages that waited when it began, and then at most
// this many of input and paint.
const int BATCH_BOUND = 100;

// A mark posted to the utility window, with its number in lParam. The thread's posted messages come
// in the order they were posted, so it comes after every message waiting then. Whatever loop takes it
// (a batch, one nested in a message it handles, or a loop of the system such as a menu's) dispatches
// it to the utility window, which notes its number: a mark taken means every mark of its message
// posted before it was taken too.
class QueueMark {
public:
    // message is BATCH_MARK_MESSAGE, WM_CHAR or WM_SYSCHAR.
    explicit QueueMark(UINT message);
    QueueMark(const QueueMark&) = delete;
    QueueMark& operator=(const QueueMark&) = delete;

    bool Posted() const { return posted_; }
    // Whether some loop has taken the mark.
    bool Taken() const;
    // Whether the message is this mark, for a loop that removes messages without dispatching them.
    bool Is(const MSG& msg) const;

private:
    UINT  message_;
    dword number_;
    bool  posted_;
};

// Called by the utility window for a mark it was given; false when the message is no mark.
bool NoteQueueMark(UINT message, LPARAM number);

}
