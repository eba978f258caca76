// The frame list of a control: attaching and detaching frames, each change followed by a layout and
// a repaint of the whole control. The list is never empty: NullFrame() fills it when nothing else
// is left.
#include "Ctrl.h"
#include "CtrlFrame.h"

#include <utility>

namespace Jov {

static Ctrl::Frame MakeFrame(CtrlFrame& f)
{
    return Ctrl::Frame(&f);
}

Ctrl& Ctrl::AddFrame(CtrlFrame& f)
{
    frames_.Add(MakeFrame(f));
    f.FrameAdd(*this);
    SyncGeometry(0);
    RefreshFrame();
    return *this;
}

// The stored views are emptied: every entry after the new one has another rectangle left inside it.
Ctrl& Ctrl::InsertFrame(int i, CtrlFrame& f)
{
    int n = frames_.Count();
    if (i < 0 || i > n)
        return *this;
    CompactVector<Frame> list;
    for (int j = 0; j <= n; j++) {
        if (j == i)
            list.Add(MakeFrame(f));
        if (j < n)
            list.Add(MakeFrame(*frames_[j].frame));
    }
    frames_ = std::move(list);
    f.FrameAdd(*this);
    SyncGeometry(0);
    RefreshFrame();
    return *this;
}

Ctrl& Ctrl::SetFrame(int i, CtrlFrame& f)
{
    if (i < 0)
        return *this;
    while (frames_.Count() <= i)
        frames_.Add(MakeFrame(NullFrame()));
    frames_[i].frame->FrameRemove();
    frames_[i].frame = &f;
    f.FrameAdd(*this);
    SyncGeometry(0);
    RefreshFrame();
    return *this;
}

Ctrl& Ctrl::RemoveFrame(int i)
{
    int n = frames_.Count();
    if (i < 0 || i >= n)
        return *this;
    CtrlFrame* removed = frames_[i].frame;
    CompactVector<Frame> list;
    for (int j = 0; j < n; j++)
        if (j != i)
            list.Add(frames_[j]);
    if (!list.Count())
        list.Add(MakeFrame(NullFrame()));
    frames_ = std::move(list);
    removed->FrameRemove();
    RefreshFrame();
    SyncGeometry(0);
    return *this;
}

Ctrl& Ctrl::RemoveFrame(CtrlFrame& f)
{
    return RemoveFrame(FindFrame(f));
}

// The frames are notified after the list holds NullFrame() alone, so a frame that changes the
// control while it leaves finds a consistent list.
Ctrl& Ctrl::ClearFrames()
{
    CompactVector<Frame> old = std::move(frames_);
    frames_.Add(MakeFrame(NullFrame()));
    for (int i = 0; i < old.Count(); i++)
        old[i].frame->FrameRemove();
    RefreshFrame();
    SyncGeometry(0);
    return *this;
}

int Ctrl::FindFrame(CtrlFrame& f) const
{
    for (int i = 0; i < frames_.Count(); i++)
        if (frames_[i].frame == &f)
            return i;
    return -1;
}

}
