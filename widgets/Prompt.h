// The framework's message boxes: a modal window with an icon, a rich-text (QTF) message and up to
// three buttons, answering 1, 0 or -1 for the first, second and third button. Unlike the system's
// message box it lays itself out from the standard font, shows QTF with links, and answers plain
// letters as access keys. The Message* functions fix beep, icon and buttons for the common questions
// and caption every prompt with the application title.
#pragma once

#include "draw/Image.h"
#include "services/Callback.h"
#include "services/Exc.h"
#include "widgetcore/TopWindow.h"

namespace Jov {

class Button;

// The prompt's window: a plain letter works as its access key, and a lone button of an ok-cancel
// prompt answers Escape too.
class PromptDlgWnd__ : public TopWindow {
public:
    bool    escapePushesFirst = false;
    Button* firstButton = nullptr;

    bool HotKey(dword key) override;
};

// link runs with a clicked link's target. text1..text3 are the button labels ('&' marks an access
// key), null for no button; cx is the wanted width of the content, 0 for one fitted to the message.
int ShowPrompt(const Callback1<const String&>& link, const char* title, const Image& icon, const char* qtf,
               bool okcancel, const char* text1, const char* text2, const char* text3, int cx,
               const Image& image1, const Image& image2, const Image& image3);
int ShowPrompt(const Callback1<const String&>& link, const char* title, const Image& icon, const char* qtf,
               bool okcancel, const char* text1, const char* text2 = nullptr,
               const char* text3 = nullptr, int cx = 0);
int ShowPrompt(const char* title, const Image& icon, const char* qtf, bool okcancel, const char* text1,
               const char* text2 = nullptr, const char* text3 = nullptr, int cx = 0);
int ShowPrompt(const char* title, const Image& icon, const char* qtf, const char* text1,
               const char* text2 = nullptr, const char* text3 = nullptr, int cx = 0);

// Opens a web or mail link with the shell. Any other target (a program, a document, a share, another
// scheme) does nothing: a displayed document chooses its links, and they must not start programs.
void OpenInBrowser(const String& link);
// The test OpenInBrowser makes: the scheme is http, https or mailto, in any case.
bool IsBrowserLink(const String& link);

void MessageOk(const char* qtf);
void MessageExclamation(const char* qtf);
// The exception's text is shown literally.
void MessageException(const Exc& e);
int  MessageOkCancel(const char* qtf);
int  MessageYesNo(const char* qtf);
int  MessageYesNoCancel(const char* qtf);
int  MessageRetryCancel(const char* qtf);
int  MessageAbortRetry(const char* qtf);
int  MessageAbortRetryIgnore(const char* qtf);

// The display-error hook: an error value's message (or "Invalid data.") in an exclamation prompt,
// then true; false for any other value. Its text is plain: it is shown literally.
bool DisplayErrorPrompt(const Value& v);
// The text DisplayErrorPrompt shows for an error value, as QTF.
String DisplayErrorQtf(const Value& v);
// Makes DisplayErrorPrompt the program's display-error hook; the library's initialiser calls it.
void InstallDisplayErrorHook();

}
