// "spinstep": a spin field's text, minimum, maximum and increment, one per line, typed or pasted
// text and program-given ranges alike. Each spin class takes them and steps up and down a few
// times. The promise: no crash, no hang, and a step that changes the text leaves a finite number
// inside a range whose minimum is at most its maximum.
// "multibuttonlabel": labels and tips of side buttons, one button per line, from programs and
// translations, placed, hit-tested across the control and painted: no crash, and button widths that
// are never negative whatever the labels' length.
#include "ReadersWidgets.h"

#include "widgets/EditSpin.h"
#include "widgets/MultiButton.h"

#include "draw/ImageDraw.h"
#include "foundation/NumberScan.h"
#include "foundation/Utf8.h"

#include <cmath>

namespace JovHostile {

using namespace Jov;

namespace {

Vector<String> Lines(const String& input)
{
    Vector<String> lines;
    int start = 0;
    for (;;) {
        int i = input.Find('\n', start);
        lines.Add(input.Mid(start, (i < 0 ? input.GetLength() : i) - start));
        if (i < 0)
            break;
        start = i + 1;
    }
    return lines;
}

void SpinSeeds(Vector<String>& seeds)
{
    const char* inputs[] = {
        "5\n0\n10\n3", "\n0\n10\n3", "2147483647\n-2147483647\n2147483647\n1000",
        "-9223372036854775807\n-9223372036854775807\n9223372036854775807\n9223372036854775807",
        "1.4999999\n0\n1\n0.5", "1e308\n-1e307\n1e307\n1e306", "inf\nnan\n-inf\n0", "5\n10\n0\n-3",
        "junk\n\n\n", "8589934592\n\n\n1",
    };
    for (const char* s : inputs)
        seeds.Add(s);
}

template <class Field, class T>
void StepField(Field& f, const String& text, T minval, T maxval, bool isdouble)
{
    f.SetText(FromUtf8(text));
    for (int i = 0; i < 6; i++) {
        WString before = f.GetText();
        i % 3 == 2 ? f.Dec() : f.Inc();
        if (f.GetText() == before)
            continue;
        Value v = f.GetData();
        double d = v.ToDouble();
        if (isdouble && !std::isfinite(d))
            HostileFail("a step left a value that is not finite");
        if (!IsNull(minval) && !IsNull(maxval) && minval <= maxval && !v.IsError()) {
            if (isdouble ? (d < double(minval) || d > double(maxval))
                         : (v.ToInt64() < int64(minval) || v.ToInt64() > int64(maxval)))
                HostileFail("a step left the range");
        }
    }
}

bool RunSpin(const String& input)
{
    Vector<String> l = Lines(input);
    while (l.GetCount() < 4)
        l.Add(String());
    int64 mn = ScanInt64(l[1]), mx = ScanInt64(l[2]), inc = ScanInt64(l[3]);
    auto toInt = [](int64 x) { return x < INT_MIN || x > INT_MAX ? int(INT_MIN) : int(x); };
    EditIntSpin i(toInt(mn), toInt(mx), toInt(inc));
    StepField(i, l[0], toInt(mn), toInt(mx), false);
    EditInt64Spin i64(mn, mx, inc);
    StepField(i64, l[0], mn, mx, false);
    double dmn = ScanDouble(l[1]), dmx = ScanDouble(l[2]), dinc = ScanDouble(l[3]);
    EditDoubleSpin d(dmn, dmx, IsNull(dinc) ? 1.0 : dinc);
    StepField(d, l[0], dmn, dmx, true);
    return true;
}

const char* const spinTokens[] = {"9223372036854775807", "-9223372036854775808", "2147483647", "-", "e308",
                                  "1e-320", "nan", "inf", "\n", ".", "0", nullptr};

void LabelSeeds(Vector<String>& seeds)
{
    seeds.Add("...\nDrop\tdown");
    seeds.Add(String('W', 4000) + "\n\x01\x02\x1b\n\n&x");
    seeds.Add("\xc3\xa9t\xc3\xa9\n\t\r\n" + String('x', 200));
}

bool RunLabels(const String& input)
{
    Vector<String> l = Lines(input);
    MultiButton mb;
    mb.SetRect(0, 0, 200, 24);
    for (int i = 0; i < l.GetCount() && i < 8; i++) {
        MultiButton::SideButton& b = mb.AddButton().SetLabel(l[i]).SetLeft(i % 2);
        b.SetTip(l[i]);
        if (i % 3 == 1)
            b.SetMonoImage();
    }
    for (int i = 0; i < mb.GetButtonCount(); i++) {
        int x, cx;
        mb.ButtonSpan(i, x, cx);
        if (cx < 0)
            HostileFail("a negative button width");
    }
    for (int px = 0; px < 200; px += 7) {
        int h = mb.HitButton(px);
        if (!IsNull(h) && (h < -1 || h >= mb.GetButtonCount()))
            HostileFail("a hit outside the button list");
        mb.MouseMove(Point(px, 5), 0);
    }
    ImageDraw w(200, 24);
    mb.Paint(w);
    return true;
}

const char* const labelTokens[] = {"\x01", "\n", "\t", "&", "\xc3\xa9", "\xff", nullptr};

}

void AddSpinReaders(Vector<Reader>& readers)
{
    readers.Add({"spinstep", SpinSeeds, RunSpin, spinTokens, 256});
    readers.Add({"multibuttonlabel", LabelSeeds, RunLabels, labelTokens, 1024});
}

}
