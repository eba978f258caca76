// The native look of a top-level window: the Win32 styles computed from the style bits and the icon,
// the caption, the two icon handles and the urgent flashing. Every native step goes through
// CallInGuiThread, which runs it at once.
#include "TopWindow.h"
#include "PlatformHelpers.h"

#include "foundation/CodePage.h"

namespace Jov {

#if !defined(_WIN64)
static_assert(sizeof(FLASHWINFO) == 20, "the flashing record of 32-bit Windows");
#endif

static void DestroyIconHandle(HICON icon)
{
    if (icon)
        DestroyIcon(icon);
}

static void DestroyIconPair(HICON smallIcon, HICON largeIcon)
{
    Ctrl::CallInGuiThread(MakeCallback(&DestroyIconHandle, smallIcon));
    Ctrl::CallInGuiThread(MakeCallback(&DestroyIconHandle, largeIcon));
}

void TopWindow::SyncStyle()
{
    CallInGuiThread(MakeCallback(this, &TopWindow::SyncStyleNow));
}

// The boxes and the sizing frame come from their bits. A window with neither an icon nor a box looks
// like a dialog (a modal frame, a caption with only the close box); one with an icon or a box gets a
// plain caption with the system menu.
void TopWindow::ComputeStyles(dword& style, dword& exstyle) const
{
    style &= ~(WS_POPUP | WS_DLGFRAME | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
    style |= WS_CAPTION;
    if (clipchildren_)
        style |= WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    exstyle &= ~(WS_EX_DLGMODALFRAME | WS_EX_TOOLWINDOW);
    const struct {
        bool  on;
        dword style;
    } bits[] = {{minimizebox_, WS_MINIMIZEBOX}, {maximizebox_, WS_MAXIMIZEBOX}, {sizeable_, WS_THICKFRAME}};
    for (const auto& b : bits)
        if (b.on)
            style |= b.style;
    if (frameless_) {
        style &= ~WS_CAPTION;
        style |= WS_POPUP;
    }
    else if ((icon_.IsEmpty() && !minimizebox_ && !maximizebox_) || nosysmenu_) {
        style |= WS_POPUP | WS_CAPTION | WS_SYSMENU;
        exstyle |= WS_EX_DLGMODALFRAME;
        if (nosysmenu_)
            style &= ~WS_SYSMENU;
    }
    else
        style |= WS_SYSMENU;
    if (tool_)
        exstyle |= WS_EX_TOOLWINDOW;
}

// A full-screen window keeps the plain popup style it was made with. Each change of a style, a
// caption or an icon makes the system redo the window's frame (milliseconds under Wine), so only what
// differs from the window is written; the old icon handles are destroyed only after the window holds
// the new ones.
void TopWindow::SyncStyleNow()
{
    if (fullscreen_)
        return;
    HWND hwnd = GetHWND();
    dword oldstyle = style_, oldexstyle = exstyle_;
    if (hwnd) {
        oldstyle = style_ = GetWindowLongA(hwnd, GWL_STYLE);
        oldexstyle = exstyle_ = GetWindowLongA(hwnd, GWL_EXSTYLE);
    }
    ComputeStyles(style_, exstyle_);
    if (!hwnd) {
        DestroyIcons();
        return;
    }
    if (style_ != oldstyle)
        SetWindowLongA(hwnd, GWL_STYLE, LONG(style_));
    if (exstyle_ != oldexstyle)
        SetWindowLongA(hwnd, GWL_EXSTYLE, LONG(exstyle_));
    SyncCaption();
    if (urgent_) {
        if (IsForeground())
            urgent_ = false;
        FLASHWINFO flash = {sizeof(FLASHWINFO), hwnd, urgent_ ? DWORD(FLASHW_ALL | FLASHW_TIMERNOFG)
                                                              : DWORD(FLASHW_STOP), 0, 0};
        FlashWindowEx(&flash);
    }
    HICON oldSmall = ico_;
    HICON oldLarge = lico_;
    ico_ = ImageToHICON(icon_, false);
    lico_ = ImageToHICON(largeicon_, false);
    if (ico_ != oldSmall)
        SendMessageW(hwnd, WM_SETICON, ICON_SMALL, LPARAM(ico_));
    if (lico_ != oldLarge)
        SendMessageW(hwnd, WM_SETICON, ICON_BIG, LPARAM(lico_));
    DestroyIconPair(oldSmall, oldLarge);
}

void TopWindow::DestroyIcons()
{
    DestroyIconPair(ico_, lico_);
    ico_ = lico_ = nullptr;
}

void TopWindow::SyncCaption()
{
    CallInGuiThread(MakeCallback(this, &TopWindow::SyncCaptionNow));
}

// A window of the ANSI classes gets the title in the system code page. A window that shows the title
// already is left alone.
void TopWindow::SyncCaptionNow()
{
    HWND hwnd = GetHWND();
    if (!hwnd)
        return;
    if (IsWindowUnicode(hwnd)) {
        int n = GetWindowTextLengthW(hwnd);
        if (n == title_.GetLength()) {
            Vector<wchar> shown;
            shown.Resize(n + 1);
            if (GetWindowTextW(hwnd, shown.Begin(), n + 1) == n && WString(shown.Begin(), n) == title_)
                return;
        }
        SetWindowTextW(hwnd, title_.Begin());
    }
    else
        SetWindowTextA(hwnd, ToSystemCodePage(title_.ToNarrow()));
}

TopWindow& TopWindow::SetTitle(const char* title)
{
    return SetTitle(WString(title));
}

TopWindow& TopWindow::SetTitle(const WString& title)
{
    if (title != title_) {
        title_ = title;
        SyncCaption();
    }
    return *this;
}

TopWindow& TopWindow::SetMinimizeBox(bool b)
{
    minimizebox_ = b;
    SyncStyle();
    return *this;
}

TopWindow& TopWindow::SetMaximizeBox(bool b)
{
    maximizebox_ = b;
    SyncStyle();
    return *this;
}

TopWindow& TopWindow::SetSizeable(bool b)
{
    sizeable_ = b;
    SyncStyle();
    return *this;
}

TopWindow& TopWindow::SetToolWindow(bool b)
{
    tool_ = b;
    SyncStyle();
    return *this;
}

TopWindow& TopWindow::SetUrgent(bool b)
{
    urgent_ = b;
    SyncStyle();
    return *this;
}

TopWindow& TopWindow::SetNoSystemMenu(bool b)
{
    nosysmenu_ = b;
    SyncStyle();
    return *this;
}

TopWindow& TopWindow::SetFrameless(bool b)
{
    frameless_ = b;
    SyncStyle();
    return *this;
}

// The style is written as given; SyncStyle then puts back the bits the window's own flags decide.
TopWindow& TopWindow::SetStyle(dword style)
{
    style_ = style;
    if (HWND hwnd = GetHWND())
        SetWindowLongA(hwnd, GWL_STYLE, LONG(style));
    SyncStyle();
    return *this;
}

TopWindow& TopWindow::SetExStyle(dword exstyle)
{
    exstyle_ = exstyle;
    if (HWND hwnd = GetHWND())
        SetWindowLongA(hwnd, GWL_EXSTYLE, LONG(exstyle));
    SyncStyle();
    return *this;
}

TopWindow& TopWindow::SetTopMost(bool topmost, bool stay)
{
    if (IsOpen())
        SetWindowPos(GetHWND(), topmost ? HWND_TOPMOST : stay ? HWND_NOTOPMOST : HWND_BOTTOM, 0, 0, 0,
                     0, SWP_NOMOVE | SWP_NOSIZE);
    return SetExStyle(topmost ? exstyle_ | WS_EX_TOPMOST : exstyle_ & ~dword(WS_EX_TOPMOST));
}

bool TopWindow::IsTopMost() const
{
    return exstyle_ & WS_EX_TOPMOST;
}

// The same image again changes nothing: the icon handles are made anew only for a new image.
TopWindow& TopWindow::SetIcon(const Image& icon)
{
    if (!icon.SharesData(icon_)) {
        icon_ = icon;
        SyncStyle();
    }
    return *this;
}

TopWindow& TopWindow::SetLargeIcon(const Image& icon)
{
    if (!icon.SharesData(largeicon_)) {
        largeicon_ = icon;
        SyncStyle();
    }
    return *this;
}

TopWindow& TopWindow::SetIcons(const Image& smallIcon, const Image& largeIcon)
{
    if (!smallIcon.SharesData(icon_) || !largeIcon.SharesData(largeicon_)) {
        icon_ = smallIcon;
        largeicon_ = largeIcon;
        SyncStyle();
    }
    return *this;
}

}
