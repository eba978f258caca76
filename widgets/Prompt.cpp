/*
 * Shows a modal message with an icon, formatted text and up to three buttons, and returns a number
 * for the button that ended it. The shorter ShowPrompt overloads fill in defaults and pass on to
 * the longest one, which builds the window from local controls. It sets the message text first,
 * because LayoutPrompt measures that document to find the window size and the rectangles. The
 * buttons are then wired and added, and the window is opened and run until a button or closing
 * breaks the loop.
 */
#include "widgets/Prompt.h"

#include "widgets/Button.h"
#include "widgets/ImageCtrl.h"
#include "widgets/PromptLayout.h"
#include "widgets/RichTextView.h"

#include "draw/LookVars.h"
#include "foundation/CharClass.h"

namespace Jov {

bool PromptDlgWnd__::HotKey(dword key)
{
    if (Ctrl::HotKey(key))
        return true;
    // Lets a plain letter act as a button's hot key without a modifier: 'y' is tried again as 'Y'
    // plus 0x90000, that is 0x90059.
    if (key < 128 && IsAlpha(int(key)))
        return Ctrl::HotKey(dword(ToUpper(int(key))) + 0x90000);
    // Reached only when no control has taken the key, so a button that handles Escape itself comes
    // first.
    if (key == Pusher::KEY_ESCAPE && escapePushesFirst && firstButton) {
        firstButton->PseudoPush();
        return true;
    }
    return false;
}

namespace {

bool AnyTopMostWindow()
{
    for (Ctrl* c : Ctrl::GetTopWindows()) {
        // The list holds Ctrl pointers, so an entry that is not a TopWindow is skipped.
        TopWindow* w = dynamic_cast<TopWindow*>(c);
        if (w && w->IsTopMost())
            return true;
    }
    return false;
}

// One button of the row, at r in a window cy high.
void PlacePromptButton(TopWindow& dlg, Button& b, const char* text, const Image& image, const Rect& r, int cy)
{
    // The layout measures from the top, while PlaceBottom takes the distance from the lower edge:
    // r.bottom of 110 in a window 120 high gives 10.
    b.PlaceBottom(cy - r.bottom, r.GetHeight()).PlaceLeft(r.left, r.GetWidth());
    dlg.AddChild(&b);
    b.SetLabel(text);
    if (!image.IsEmpty())
        b.SetImage(image);
}

}

int ShowPrompt(const Callback1<const String&>& link, const char* title, const Image& icon, const char* qtf,
               bool okcancel, const char* text1, const char* text2, const char* text3, int cx,
               const Image& image1, const Image& image2, const Image& image3)
{
    PromptDlgWnd__ dlg;
    ImageCtrl      iconCtrl;
    RichTextCtrl   message;
    Button         button[3];
    const char* const text[3] = {text1, text2, text3};
    const Image* const image[3] = {&image1, &image2, &image3};

    message.OnLink = link;
    message.SetQtf(String("[G1 ") + (qtf ? qtf : ""), GetRichTextScreenZoom());
    iconCtrl.SetImage(icon);
    iconCtrl.Transparent().WantFocus(false);

    PromptLayout l = LayoutPrompt(StandardPromptMetrics(), message.GetDocument(), icon.GetSize(), text, cx,
                                  LookSwapOkCancel());
    dlg.SetRect(0, 0, l.cx, l.cy);
    iconCtrl.PlaceTop(l.icon.top, l.icon.GetHeight()).PlaceLeft(l.icon.left, l.icon.GetWidth());
    message.PlaceTop(l.message.top, l.message.GetHeight()).PlaceRight(l.cx - l.message.right, l.message.GetWidth());
    dlg.AddChild(&iconCtrl);
    dlg.AddChild(&message);

    int n = 0;
    for (const char* t : text)
        n += t != nullptr;
    // The cancel role goes to the last button given, the third if present and otherwise the
    // second. A lone first button gets none, which is why escapePushesFirst is set for it below.
    if (okcancel) {
        button[0].MarkOk();
        if (text3)
            button[2].MarkCancel();
        else if (text2)
            button[1].MarkCancel();
    }
    dlg.escapePushesFirst = okcancel && n == 1;
    dlg.firstButton = &button[0];

    // The buttons join the window in the order they stand, so Tab walks them left to right.
    int order[3] = {0, 1, 2};
    // The first button moves to the end of the row, after the second and third.
    if (LookSwapOkCancel())
        order[0] = 1, order[1] = 2, order[2] = 0;
    // Indexed by button and not by place in the row, so swapping the order leaves the returned
    // numbers as they were.
    static const int result[3] = {1, 0, -1};
    for (int i : order) {
        if (!text[i])
            continue;
        button[i].OnAction = dlg.MakeBreakCallback(result[i]);
        PlacePromptButton(dlg, button[i], text[i], *image[i], l.button[i], l.cy);
    }
    // Closing the window answers like the third button when there is one, and otherwise 0, the
    // second button's number. With a single button, closing therefore gives 0 and pressing it
    // gives 1.
    dlg.OnClose = MakeCallback(static_cast<TopWindow*>(&dlg), &TopWindow::Break, text3 ? -1 : 0);

    dlg.OpenWithActiveOwner();
    // An ordinary window would open behind a topmost one, leaving the program waiting on a prompt
    // the user may not see.
    if (AnyTopMostWindow())
        dlg.SetTopMost(true, true);
    dlg.SetTitle(title ? title : "");
    return dlg.RunAppModal();
}

int ShowPrompt(const Callback1<const String&>& link, const char* title, const Image& icon, const char* qtf,
               bool okcancel, const char* text1, const char* text2, const char* text3, int cx)
{
    return ShowPrompt(link, title, icon, qtf, okcancel, text1, text2, text3, cx, Image(), Image(), Image());
}

int ShowPrompt(const char* title, const Image& icon, const char* qtf, bool okcancel, const char* text1,
               const char* text2, const char* text3, int cx)
{
    // Links in the message go to OpenInBrowser when the caller supplies no handler.
    return ShowPrompt(MakeCallback(OpenInBrowser), title, icon, qtf, okcancel, text1, text2, text3, cx);
}

int ShowPrompt(const char* title, const Image& icon, const char* qtf, const char* text1, const char* text2,
               const char* text3, int cx)
{
    return ShowPrompt(title, icon, qtf, true, text1, text2, text3, cx);
}

}
