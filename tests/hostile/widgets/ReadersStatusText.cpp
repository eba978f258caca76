// "statustext": a status text from outside (a file name, a message of another program) shown in an
// information strip as its field, its temporary value and a field after a fixed one, and painted at
// widths down to none. Seeds include control characters and a text of a few megabytes. Every input
// is a valid text: the promise is no crash, no hang, and the text kept as given.
#include "ReadersWidgets.h"

#include "widgets/StatusBar.h"

#include "draw/ImageDraw.h"

#include <climits>
#include <initializer_list>

namespace JovHostile {

using namespace Jov;

namespace {

void StatusTextSeeds(Vector<String>& seeds)
{
    const char* texts[] = {
        "Ready", "", "Saved \"C:\\a b\\c.txt\"", "tab\there", "line\nbreak\r\n", "\x01\x02\x1b[0m\x7f",
        "\xc3\xa9t\xc3\xa9 \xe2\x80\xae right-to-left", "\xff\xfe\xfd",
    };
    for (const char* t : texts)
        seeds.Add(t);
    String big;
    for (int i = 0; i < 2 << 20; i++)
        big.AppendChar(i % 96 + 32);
    seeds.Add(big);
}

bool RunStatusText(const String& input)
{
    StatusBar bar;
    bar.Set(input);
    // An empty text is Null, which shows the default text.
    Value shown = input.IsEmpty() ? Value(bar.GetDefaultText()) : Value(input);
    if (bar.GetTab(0).value != shown)
        HostileFail("the status text changed");
    bar.SetTabValue(0, "Line 1", 60);
    bar.SetTabValue(1, input, INT_MAX);
    for (int cx : { 300, 0 }) {
        bar.SetRect(0, 0, cx, bar.GetHeight());
        ImageDraw w(cx > 0 ? cx : 1, bar.GetHeight());
        bar.Paint(w);
        bar.ShowTemporaryValue(input, 1000);
        bar.Paint(w);
        bar.EndTemporary();
    }
    return true;
}

const char* const statusTextTokens[] = { "\x01", "\n", "\t", "\r", "\x1b", "\xc3\xa9", "\xe2\x80\xae", nullptr };

}

void AddStatusTextReaders(Vector<Reader>& readers)
{
    readers.Add({ "statustext", StatusTextSeeds, RunStatusText, statusTextTokens, 64 });
}

}
