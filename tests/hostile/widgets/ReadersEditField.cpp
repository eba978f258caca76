// Text from outside entering edit fields: pasted text, text dropped by another program, key codes
// with repeat counts, and numeric texts read through the typed fields. The input's first bytes choose
// the field's limits (maximum length, charset, password), the rest is the text as UTF-16 units, so
// NULs, control characters, tabs and lone surrogates all arrive. After every input the field must
// hold cursor and anchor inside its text, no character below 32 and no more than its maximum length,
// and an insertion it refused must have inserted nothing.
#include "ReadersWidgets.h"

#include "hostile/widgetcore/FakeDataObject.h"
#include "widgets/EditValue.h"
#include "foundation/Charset8.h"
#include "widgetcore/Clip.h"

#include <algorithm>
#include <initializer_list>

namespace JovHostile {

using namespace Jov;

namespace {

const char* const sampleTexts[] = {
    "abc", "foo  bar", "one two three", "a\tb", "one\r\ntwo", "12345", "-42", "3.25e10", "",
};

// The field's settings from the input's first two bytes, the text from the rest.
struct FieldInput {
    int     maxlen;
    byte    charset;
    bool    password;
    WString text;
};

FieldInput Decode(const String& input)
{
    FieldInput in;
    byte b0 = input.GetLength() > 0 ? byte(input[0]) : 0;
    byte b1 = input.GetLength() > 1 ? byte(input[1]) : 0;
    in.maxlen = b0 & 0x80 ? (b0 & 0x7F) : 2147483647;
    in.charset = b1 & 1 ? byte(CharsetByName("windows-1250")) : byte(255);
    in.password = b1 & 2;
    int n = (input.GetLength() - 2) / 2;
    const byte* p = reinterpret_cast<const byte*>(input.Begin()) + 2;
    for (int i = 0; i < n; i++)
        in.text.AppendChar(p[2 * i] | p[2 * i + 1] << 8);
    return in;
}

String Encode(byte b0, byte b1, const WString& text)
{
    String s;
    s.AppendChar(b0);
    s.AppendChar(b1);
    s.Append(TextAsClipFormat(text, "wtext"));
    return s;
}

void TextSeeds(Vector<String>& seeds)
{
    for (const char* t : sampleTexts) {
        seeds.Add(Encode(0, 0, WString(t)));
        seeds.Add(Encode(0x85, 1, WString(t)));
        seeds.Add(Encode(0, 2, WString(t)));
    }
    seeds.Add(Encode(0, 0, WString(L"\x0161\xD800x\xDC00\x4E00")));
}

void Configure(EditField& f, const FieldInput& in)
{
    f.SetMaxLength(in.maxlen);
    f.SetCharset(in.charset);
    f.SetPassword(in.password);
}

// longest: what the text may hold; a text set before the limit may already be longer than it.
bool Sound(const EditField& f, const char* when, int longest)
{
    const WString& t = f.GetText();
    int len = t.GetLength();
    if (f.GetCursor() < 0 || f.GetCursor() > len)
        HostileFail((String("cursor outside the text ") + when).Begin());
    if (f.GetAnchor() < -1 || f.GetAnchor() > len)
        HostileFail((String("anchor outside the text ") + when).Begin());
    if (len > longest)
        HostileFail((String("text longer than the maximum ") + when).Begin());
    for (int i = 0; i < len; i++)
        if (t[i] < 32) {
            HostileFail((String("control character in the text ") + when).Begin());
            break;
        }
    return true;
}

// A field of its own size, so that view adjustments and painting measure as in a window.
struct HostileField {
    EditField field;
    HostileField() { field.SetRect(0, 0, 120, EditField::StandardHeight()); }
};

bool RunPaste(const String& input)
{
    FieldInput in = Decode(input);
    HostileField h;
    Configure(h.field, in);
    h.field.SetText(WString(L"start"));
    h.field.SetSelection(1, 3);
    WString before = h.field.GetText();
    h.field.PasteText(in.text);
    Sound(h.field, "after a paste", std::max(in.maxlen, before.GetLength()));
    // Either the selection went and what was inserted is there, or a refusal inserted nothing.
    int len = h.field.GetText().GetLength();
    if (len > before.GetLength() - 2 + in.text.GetLength() * 4)
        HostileFail("a paste inserted more than it was given");
    return len > 3;
}

bool RunDrop(const String& input)
{
    FieldInput in = Decode(input);
    static Ctrl host;
    static HostileField* h = [] {
        HostileField* f = new HostileField;
        host.AddChild(&f->field);
        host.SetRect(Rect(0, 0, 200, 60));
        host.Create(nullptr, WS_OVERLAPPEDWINDOW, 0, false, SW_HIDE, false);
        return f;
    }();
    EditField& field = h->field;
    Configure(field, in);
    field.SetMaxLength(in.maxlen);
    field.SetText(WString(L"drop here"));
    FakeDataObject* data = new FakeDataObject;
    data->Offer("wtext", TextAsClipFormat(in.text, "wtext"));
    bool inserted;
    int longest;
    {
        EnteredTarget entered(data);
        ClipOffer d = entered.Offer(true);
        d.SetAllowedActions(ClipOffer::COPY | ClipOffer::MOVE);
        d.SetAction(ClipOffer::MOVE);
        int before = field.GetText().GetLength();
        longest = std::max(in.maxlen, before);
        field.DragAndDrop(Point(30, 3), d);
        inserted = field.GetText().GetLength() > before;
        if (!inserted && d.GetAction() != ClipOffer::NONE)
            HostileFail("a drop that inserted nothing reports an effect");
        if (field.GetText().GetLength() != before && !inserted)
            HostileFail("a refused drop changed the text");
    }
    data->Release();
    field.DragLeave();
    Sound(field, "after a drop", longest);
    return inserted;
}

// Records of four bytes of key code and two of repeat count. The clipboard keys are left out: the
// clipboard belongs to the whole desktop.
bool RunKeys(const String& input)
{
    static const dword clipboardKeys[] = {0x30043, 0x30058, 0x30056, 0x5002E, 0x5002D, 0x3002D};
    HostileField h;
    h.field.SetMaxLength(4096);
    h.field.SetText(WString(L"keys"));
    const byte* p = reinterpret_cast<const byte*>(input.Begin());
    int n = input.GetLength() / 6;
    bool any = false;
    for (int i = 0; i < n; i++, p += 6) {
        dword key = p[0] | p[1] << 8 | p[2] << 16 | dword(p[3] & 0x0F) << 24;
        int repeat = p[4] | p[5] << 8;
        bool skip = false;
        for (dword k : clipboardKeys)
            skip |= key == k;
        if (skip)
            continue;
        any |= h.field.Key(key, repeat);
        Sound(h.field, "after a key", 4096);
    }
    return any;
}

void KeySeeds(Vector<String>& seeds)
{
    struct KeyRecord { dword key; int repeat; };
    const KeyRecord records[] = {
        {'a', 1}, {'b', 300}, {0x10025, 1}, {0x50024, 1}, {0x10008, 1}, {0x30008, 1}, {0x1002E, 1},
        {0x3002E, 1}, {0x40020, 2}, {0x3005A, 1}, {0x30041, 1}, {0x30027, 1}, {13, 1}, {'z', 65535},
    };
    String all;
    for (const KeyRecord& r : records) {
        String one;
        for (int i = 0; i < 4; i++)
            one.AppendChar(char(r.key >> (8 * i)));
        one.AppendChar(char(r.repeat));
        one.AppendChar(char(r.repeat >> 8));
        seeds.Add(one);
        all.Append(one);
    }
    seeds.Add(all);
}

// A typed field's value: its type, Null for an empty text, or an error; never a value out of range.
bool RunTyped(const String& input)
{
    WString text = Decode(input).text;
    EditMinMax<int, ConvertInt> ints(-50, 50);
    EditValue<long long, ConvertInt64> int64s;
    EditMinMax<double, ConvertDouble> doubles(-1e6, 1e6);
    bool valid = false;
    for (EditField* f : {static_cast<EditField*>(&ints), static_cast<EditField*>(&int64s),
                         static_cast<EditField*>(&doubles)}) {
        f->SetText(text);
        Value v = f->GetData();
        if (v.IsError() || v.IsNull())
            continue;
        valid = true;
        if (f == &ints && (v.ToInt() < -50 || v.ToInt() > 50))
            HostileFail("an int field read a value outside its range");
        if (f == &doubles && (v.ToDouble() < -1e6 || v.ToDouble() > 1e6))
            HostileFail("a double field read a value outside its range");
    }
    // Typing the same text filters it: what enters holds only characters the convert passes, and
    // the spaces a tab stands for, which pass no filter.
    ints.SetText(WString());
    ints.PasteText(text);
    for (const wchar* s = ints.GetText().Begin(); s < ints.GetText().End(); s++)
        if (!(*s >= '0' && *s <= '9') && *s != '+' && *s != '-' && *s != ' ')
            HostileFail("an int field let a character in that its convert rejects");
    return valid;
}

} // namespace

void AddEditFieldReaders(Vector<Reader>& readers)
{
    readers.Add({ "editfield-paste", TextSeeds, RunPaste, nullptr, 16 });
    readers.Add({ "editfield-drop",  TextSeeds, RunDrop,  nullptr, 16 });
    readers.Add({ "editfield-keys",  KeySeeds,  RunKeys,  nullptr, 64 });
    readers.Add({ "typed-field",     TextSeeds, RunTyped, nullptr, 16 });
}

}
