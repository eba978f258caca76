// Spin fields and MultiButtons against bare Win32: 100,000 Up keys sent to a focused EditIntSpin
// against the same keys sent to Wine's EDIT, the buddy of Wine's up-down control that steps it; and
// painting 1,000 MultiButtons with a value and
// two side buttons into a back buffer against DrawFrameControl of a combo-box button for each side
// button plus ExtTextOutW of the value on the buffer's device context.
#include "bench/widgetcore/WindowLayer.h"
#include "BaselineWindow.h"
#include "Bench.h"
#include "PaintedPixels.h"

#include "widgets/EditSpin.h"
#include "widgets/MultiButton.h"

#include "widgetcore/Win32Layer.h"

#include "draw/ImageDraw.h"
#include "foundation/NumberFormat.h"

#include <commctrl.h>

#include <memory>
#include <vector>

using namespace Jov;
using namespace JovBench;

namespace {

// The up-down class comes with the common controls, registered by their own initializer.
bool LoadUpDownClass()
{
    // Only the up-down class needs this; EDIT and STATIC are system classes that exist in every
    // process. The result is passed on so that spinKeys can stop before it creates the control.
    return InitCommonControlClasses(ICC_UPDOWN_CLASS);
}

}

JOV_BENCH(spinKeys)
{
    EnsureWindowLayer();
    const int n = 100000;
    Ctrl host;
    EditIntSpin field(1);
    host.AddChild(&field);
    field.SetRect(0, 0, 120, EditField::StandardHeight());
    host.SetRect(Rect(0, 0, 140, 40));
    host.Create(nullptr, WS_POPUP, 0, false, SW_SHOWNOACTIVATE, false);
    // The field has no window here: the keys go to the host's window and reach the field through
    // the focus. Without it the count checked below would fall short.
    field.SetFocus();
    HWND hwnd = host.GetHWND();
    double framework = NsPerOp(n, [&] {
        // The reset is inside the measured body, so a repeated run also starts from 0 and ends at
        // exactly n.
        field.SetData(0);
        for (int i = 0; i < n; i++)
            SendMessageW(hwnd, WM_KEYDOWN, VK_UP, 1);
    });
    RequireWork(field.GetData().ToInt() == n, "every Up key stepped the spin field");
    RequireWork(LoadUpDownClass(), "the up-down control's class is registered");
    HWND frame = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 60, 160, 30, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
    HWND edit = CreateWindowExW(0, L"EDIT", L"0", WS_CHILD | WS_VISIBLE, 0, 0, 120, 24, frame, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
    // UDS_ARROWKEYS lets the control take the arrow keys sent to its buddy, and UDS_SETBUDDYINT
    // writes each new position into the EDIT. UDS_ALIGNRIGHT places it at the buddy's right edge,
    // so it is created with no size.
    HWND updown = CreateWindowExW(0, UPDOWN_CLASSW, L"",
                                  WS_CHILD | WS_VISIBLE | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_ALIGNRIGHT,
                                  0, 0, 0, 0, frame, nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(updown, UDM_SETBUDDY, WPARAM(edit), 0);
    // The 32-bit message is needed: the older 16-bit range ends at 32,767, short of the 100,000
    // steps. A maximum above the minimum makes Up count upwards.
    SendMessageW(updown, UDM_SETRANGE32, 0, 0x7FFFFFFF);
    double native = NsPerOp(n, [&] {
        SendMessageW(updown, UDM_SETPOS32, 0, 0);
        for (int i = 0; i < n; i++)
            SendMessageW(edit, WM_KEYDOWN, VK_UP, 1);
    });
    RequireWork(int(SendMessageW(updown, UDM_GETPOS32, 0, 0)) == n, "every Up key stepped the up-down control");
    // The EDIT and the up-down are children of the frame and go with it.
    DestroyWindow(frame);
    Report("Up key to a focused spin field", framework, "Wine's EDIT, buddy of Wine's up-down", native);
}

JOV_BENCH(multiButtonPaint)
{
    EnsureWindowLayer();
    const int n = 1000;
    const Size cell(160, 24);
    // The sheet is 800 by 480 pixels with 100 cells, so the 1,000 buttons paint over each cell ten
    // times. Button 237 falls in column 237 % 5 = 2 and row 47 % 20 = 7, at (320, 168).
    const Size area(cell.cx * 5, cell.cy * 20);
    std::vector<std::unique_ptr<MultiButton>> list;
    std::vector<WString> values;
    for (int i = 0; i < n; i++) {
        list.emplace_back(new MultiButton);
        MultiButton& mb = *list.back();
        mb.AddButton();
        mb.AddButton().SetLabel("...");
        mb.SetRect(0, 0, cell.cx, cell.cy);
        String value = String("Value ") + FormatInt(i);
        mb.SetData(value);
        // Converted ahead of the timing, so the GDI side is not charged for it; values[i] is the
        // text of list[i].
        values.push_back(WString(value.Begin()));
    }
    int bw = MultiButton::DefaultStyle().standardWidth;
    ImageDraw buffer(area);
    double framework = NsPerOp(n, [&] {
        for (int i = 0; i < n; i++) {
            // Each button's rectangle starts at (0, 0), so the origin is moved to its cell.
            // Restore has to follow every MoveOrigin, or the next button would not start from the
            // sheet's corner.
            buffer.MoveOrigin(i % 5 * cell.cx, i / 5 % 20 * cell.cy);
            list[size_t(i)]->Paint(buffer);
            buffer.Restore();
        }
    });
    ImageDraw bare(area);
    HDC dc = bare.GetHandle();
    // Keeps ExtTextOutW from filling a background box behind the text.
    SetBkMode(dc, TRANSPARENT);
    HGDIOBJ font = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    double gdi = NsPerOp(n, [&] {
        for (int i = 0; i < n; i++) {
            int x = i % 5 * cell.cx, y = i / 5 % 20 * cell.cy;
            for (int b = 1; b <= 2; b++) {
                // b counts from the cell's right edge: with a width of 16, the first button spans
                // x + 144 to x + 160 and the second x + 128 to x + 144.
                RECT r = {x + cell.cx - b * bw, y, x + cell.cx - (b - 1) * bw, y + cell.cy};
                DrawFrameControl(dc, &r, DFC_SCROLL, DFCS_SCROLLCOMBOBOX);
            }
            const WString& t = values[size_t(i)];
            ExtTextOutW(dc, x + 4, y + 4, 0, nullptr, t.Begin(), UINT(t.GetLength()), nullptr);
        }
    });
    // Puts the original font back while the image's context still exists; the stock font needs no
    // deletion.
    SelectObject(dc, font);
    RequireWork(ShowsDrawing(buffer.GetHandle(), 0, 0, area.cx, area.cy), "the MultiButtons painted the buffer");
    RequireWork(ShowsDrawing(dc, 0, 0, area.cx, area.cy), "DrawFrameControl painted the buffer");
    Report("painting 1,000 MultiButtons with a value and two buttons", framework,
           "DrawFrameControl (combo button) x 2 + ExtTextOutW", gdi);
}
