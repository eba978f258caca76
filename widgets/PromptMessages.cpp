// The message functions: each a fixed row of beep, icon, buttons and button images over ShowPrompt.
#include "widgets/Prompt.h"

#include "draw/CtrlImg.h"
#include "draw/LookVars.h"
#include "richtext/QtfText.h"
#include "services/Translate.h"
#include "widgetcore/PlatformHelpers.h"

namespace Jov {

namespace {

// One row of the table. A label left out is null and means no button; an image left out is null
// and means no picture. Beep, icon and images are functions, called when the prompt is shown, so a
// row holds no image made at program start.
struct MessageKind {
    void (*beep)();
    Image (*icon)();
    const char* text[3];
    Image (*image[2])();
    bool okcancel;
};

const MessageKind okKind = {BeepInformation, CtrlImg::information, {"OK"}, {}, true};
const MessageKind exclamationKind = {BeepExclamation, CtrlImg::exclamation, {"OK"}, {}, true};
const MessageKind okCancelKind = {BeepQuestion, CtrlImg::question, {"OK", "Cancel"}, {}, true};
const MessageKind yesNoKind = {BeepQuestion, CtrlImg::question, {"&Yes", "&No"},
                               {LookYesButtonImage, LookNoButtonImage}, false};
const MessageKind yesNoCancelKind = {BeepQuestion, CtrlImg::question, {"&Yes", "&No", "Cancel"},
                                     {LookYesButtonImage, LookNoButtonImage}, true};
const MessageKind retryCancelKind = {BeepExclamation, CtrlImg::exclamation, {"&Retry", "Cancel"},
                                     {LookRetryButtonImage, nullptr}, true};
// Answers follow the order of the labels, so here 1 means Abort and 0 means Retry, while in the
// retry-cancel row above 1 means Retry. Reordering labels changes what callers receive.
const MessageKind abortRetryKind = {BeepExclamation, CtrlImg::exclamation, {"&Abort", "&Retry"},
                                    {LookAbortButtonImage, LookRetryButtonImage}, false};
const MessageKind abortRetryIgnoreKind = {BeepExclamation, CtrlImg::exclamation,
                                          {"&Abort", "&Retry", "&Ignore"},
                                          {LookAbortButtonImage, LookRetryButtonImage}, false};

// Null is passed on untranslated because ShowPrompt reads it as no button. Translating here, at
// each call, lets the tables keep the source texts.
const char* TranslatedOrNull(const char* text)
{
    return text ? Translate(text) : nullptr;
}

Image ImageOrEmpty(Image (*image)())
{
    return image ? image() : Image();
}

int Show(const MessageKind& kind, const char* qtf)
{
    // The beep must come first: ShowPrompt is modal and returns only with the answer.
    kind.beep();
    String title = Ctrl::AppTitle();
    return ShowPrompt(MakeCallback(OpenInBrowser), title, kind.icon(), qtf, kind.okcancel,
                      TranslatedOrNull(kind.text[0]), TranslatedOrNull(kind.text[1]),
                      TranslatedOrNull(kind.text[2]), 0, ImageOrEmpty(kind.image[0]),
                      ImageOrEmpty(kind.image[1]), Image());
}

}

// With a single button there is no choice to report, so the answer is dropped. The text is read as
// QTF; plain text has to be escaped first, as MessageException does.
void MessageOk(const char* qtf)                { Show(okKind, qtf); }
void MessageExclamation(const char* qtf)       { Show(exclamationKind, qtf); }
void MessageException(const Exc& e)            { Show(exclamationKind, QtfEscape(e)); }
int  MessageOkCancel(const char* qtf)          { return Show(okCancelKind, qtf); }
int  MessageYesNo(const char* qtf)             { return Show(yesNoKind, qtf); }
int  MessageYesNoCancel(const char* qtf)       { return Show(yesNoCancelKind, qtf); }
int  MessageRetryCancel(const char* qtf)       { return Show(retryCancelKind, qtf); }
int  MessageAbortRetry(const char* qtf)        { return Show(abortRetryKind, qtf); }
int  MessageAbortRetryIgnore(const char* qtf)  { return Show(abortRetryIgnoreKind, qtf); }

}
