// WM_GETMINMAXINFO: the sizes a user may drag the window to follow the control's minimum and maximum
// sizes, within the work area of the window's monitor. Only the two track sizes are written; the
// other fields stay as Windows filled them.
#include "WndProc.h"

#include <algorithm>

namespace Jov {

static Size Smaller(Size a, Size b)
{
    return Size(std::min(a.cx, b.cx), std::min(a.cy, b.cy));
}

void ComputeTrackSizes(const Rect& workArea, const Rect& overlappedFrame, const Rect& frame,
                       Size minSize, Size maxSize, Size& minTrack, Size& maxTrack)
{
    Rect area(workArea.left - overlappedFrame.left, workArea.top - overlappedFrame.top,
              workArea.right - overlappedFrame.right, workArea.bottom - overlappedFrame.bottom);
    Size areaSize = area.GetSize();
    Size border(frame.right - frame.left, frame.bottom - frame.top);
    minTrack = Smaller(areaSize, minSize) + border;
    maxTrack = Smaller(areaSize, maxSize) + border;
}

// The frame of a client area (0, 0, 0, 0): negative left and top, positive right and bottom.
static Rect FrameAround(DWORD style, DWORD exstyle)
{
    RECT r = {0, 0, 0, 0};
    AdjustWindowRectEx(&r, style, FALSE, exstyle);
    return Rect(r.left, r.top, r.right, r.bottom);
}

LRESULT WndProcRows::GetMinMaxInfo(WndMsg& m)
{
    MINMAXINFO* info = reinterpret_cast<MINMAXINFO*>(m.lParam);
    if (!info || !m.hwnd)
        return 0;
    RECT probe = {0, 0, 200, 200};
    AdjustWindowRect(&probe, WS_OVERLAPPEDWINDOW, FALSE);
    Rect overlapped(probe.left, probe.top, probe.right - 200, probe.bottom - 200);
    Rect frame = FrameAround(GetWindowLongW(m.hwnd, GWL_STYLE), GetWindowLongW(m.hwnd, GWL_EXSTYLE));
    Size minTrack, maxTrack;
    ComputeTrackSizes(m.ctrl.GetWorkArea(), overlapped, frame, m.ctrl.GetMinSize(),
                      m.ctrl.GetMaxSize(), minTrack, maxTrack);
    info->ptMinTrackSize.x = minTrack.cx;
    info->ptMinTrackSize.y = minTrack.cy;
    info->ptMaxTrackSize.x = maxTrack.cx;
    info->ptMaxTrackSize.y = maxTrack.cy;
    return 0;
}

}
