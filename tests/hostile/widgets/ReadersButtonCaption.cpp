// "buttoncaption": a button, option or button option label from a translation file, plain or QTF
// (first byte 1), set with its '&' marker, assigned an access key, measured, and painted pushed and
// not into rectangles down to no width. Seeds are labels with the marker in every place it can
// stand. Every input is a valid label: the promise is no crash, no hang, a stored label no longer than
// the input, an access key inside the label, and sizes that are never negative.
#include "ReadersWidgets.h"

#include "widgets/Button.h"
#include "widgets/ButtonOption.h"
#include "widgets/Option.h"

#include "draw/ImageDraw.h"

#include <cstring>
#include <initializer_list>

namespace JovHostile {

using namespace Jov;

namespace {

void ButtonCaptionSeeds(Vector<String>& seeds)
{
    const char* labels[] = {
        "&OK", "Cancel", "&Calculate", "Sa&ve as", "x&", "&&x", "a&&&b", "&", "&&", "\1[* &Bold] label",
        "\1&", "Two\n&lines", "&\xc3\xa9t\xc3\xa9", "",
    };
    for (const char* l : labels)
        seeds.Add(l);
}

// The access key's position, when it has one, lies inside the label.
void CheckKey(int key, const String& label)
{
    if ((key >> 16) > label.GetLength())
        HostileFail("the access key points past the label");
}

void Paint(Ctrl& c, int cx)
{
    c.SetRect(0, 0, cx, 24);
    ImageDraw w(cx > 0 ? cx : 1, 24);
    c.Paint(w);
}

bool RunButtonCaption(const String& input)
{
    int length = int(strlen(input));
    Button button;
    Option option;
    ButtonOption toggle;
    button.SetLabel(input);
    option.SetLabel(input);
    toggle.SetLabel(input);
    if (button.GetLabel().GetLength() > length || toggle.GetLabel().GetLength() > length)
        HostileFail("the stored label grew");
    button.AssignAccessKeys(0);
    option.AssignAccessKeys(0);
    toggle.AssignAccessKeys(0);
    CheckKey(button.GetAccessKey(), button.GetLabel());
    CheckKey(option.GetAccessKey(), option.GetLabel());
    CheckKey(toggle.GetAccessKey(), toggle.GetLabel());
    Size min = option.GetMinSize();
    if (min.cx < 0 || min.cy < 0)
        HostileFail("a negative option size");
    for (int cx : {min.cx + 40, 12, 1, 0}) {
        Paint(button, cx);
        Paint(option, cx);
        Paint(toggle, cx);
        button.KeyPush();
        Paint(button, cx);
        button.EndPush();
    }
    return true;
}

const char* const buttonCaptionTokens[] = {"&", "&&", "\x01", "\n", "[", "]", "[*", "\b", "\xc3\xa9", nullptr};

}

void AddButtonCaptionReaders(Vector<Reader>& readers)
{
    readers.Add({"buttoncaption", ButtonCaptionSeeds, RunButtonCaption, buttonCaptionTokens, 1024});
}

}
