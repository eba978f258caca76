// The binary loaders: Value and every standard rep, the checked block, the text forms of the stream,
// the counted containers, the hash index and the geometry forms. Seeds are what the library stores.
#include "Hostile.h"
#include "ReadersInternal.h"
#include "SlowStream.h"

#include "foundation/HashIndex.h"
#include "foundation/NumberFormat.h"
#include "foundation/Utf8.h"
#include "services/Date.h"
#include "services/Framed.h"
#include "services/MemStream.h"
#include "services/Uuid.h"
#include "services/ValueMap.h"
#include "services/ValueRep.h"

#include <initializer_list>

namespace JovHostile {

using namespace Jov;

namespace {

template <class T>
String Stored(T& x)
{
    StringStream s;
    x.Serialize(s);
    return s.GetText();
}

// One value of every type the registry loads, Nulls included, and nested containers.
Vector<Value> SampleValues()
{
    const Value plain[] = {
        0, -123456, int(Null), 2.5, -1e308, true, int64(1) << 40, String(), "short", String('x', 300),
        WString(L"wide \x20AC text"), Date(2026, 12, 12), Date(), Time(2026, 12, 12, 10, 44, 34),
        MakeRichValueRep(Uuid(1, 2, 3, 0xFFFFFFFF)), Point_<int>(3, -4), Size_<double>(1.5, 2), Rect_<int64>(1, 2, 3, 4),
        Rect_<int>(-1, -2, 30, 40), Point_<double>(0.5, -0.5), Size_<int>(7, 8),
    };
    Vector<Value> v;
    for (const Value& x : plain)
        v.Add(x);
    ValueArray inner;
    inner.Add(1);
    inner.Add("two");
    inner.Add(Value());
    ValueArray outer;
    outer.Add(inner);
    outer.Add(3.0);
    ValueMap map;
    map.Add("a", 1);
    map.Add(2, inner);
    map.Add("a", "duplicate key");
    map.Add(Value(Date(2000, 1, 1)), outer);
    v.Add(inner);
    v.Add(outer);
    v.Add(map);
    v.Add(ValueArray());
    v.Add(ValueMap());
    return v;
}

void ValueSeeds(Vector<String>& seeds)
{
    for (Value& v : SampleValues())
        seeds.Add(Stored(v));
}

void CheckedValueSeeds(Vector<String>& seeds)
{
    for (Value& v : SampleValues())
        seeds.Add(StoreToString(v));
}

// The value stored and loaded again; false when the stored form does not load.
bool StoreAndLoad(const Value& v, Value& again)
{
    Value stored = v;
    StringStream out;
    stored.Serialize(out);
    StringStream in(out.GetText());
    in.SetLoading();
    again.Serialize(in);
    return !in.IsError();
}

// Whether the value holds a font anywhere in its arrays and maps (walked without recursion: loaded
// values nest deeper than the stack goes). The Font type is there when the program links the
// drawing library.
bool HoldsFont(const Value& v)
{
    Vector<Value> left;
    left.Add(v);
    while (!left.IsEmpty()) {
        Value x = left.Pop();
        if (x.TypeNumber() == FONT_VALUE)
            return true;
        if (x.TypeNumber() == VALUEARRAY_VALUE) {
            ValueArray a(x);
            for (int i = 0; i < a.GetCount(); i++)
                left.Add(a[i]);
        }
        if (x.TypeNumber() == VALUEMAP_VALUE) {
            ValueMap m(x);
            for (int i = 0; i < m.GetCount(); i++) {
                left.Add(m.GetKey(i));
                left.Add(m.GetValue(i));
            }
        }
    }
    return false;
}

// A loaded value must be usable as any other: text, hash, comparison, and a store that loads again
// to the same text. A font whose face number lies beyond the face table reads with an empty name and
// stores by that name, so a value holding one may settle in its first round trip; from then on it
// keeps its text too (the draw group's readers check fonts themselves).
void ExerciseValue(const Value& v)
{
    String text = v.ToText();
    v.Hash();
    // Comparing walks the whole loaded structure; the result may be false (a NaN is unequal to itself).
    Value copy = v;
    (void)(copy == v);
    Value again;
    if (!StoreAndLoad(v, again)) {
        HostileFail("a loaded value does not load again after storing");
        return;
    }
    if (again.ToText() == text)
        return;
    if (!HoldsFont(v)) {
        HostileFail("a loaded value gives another text after storing and loading");
        return;
    }
    Value twice;
    if (!StoreAndLoad(again, twice) || twice.ToText() != again.ToText())
        HostileFail("a value holding a font does not settle in one round trip");
}

// Loads the input through a StringStream and again through a stream with a window of a few bytes.
// The load gives whether it succeeded and a text of what it loaded; both streams must give the same,
// and a successful load must end at the same position.
template <class Load>
bool LoadBoth(const String& input, Load load)
{
    StringStream fast(input);
    fast.SetLoading();
    String fastText;
    bool fastOk = load(fast, fastText);
    SlowStream slow(input, SlowWindowFor(input));
    String slowText;
    bool slowOk = load(slow, slowText);
    if (fastOk != slowOk)
        HostileFail("the load succeeds through one stream window and fails through another");
    else if (fastOk && (fastText != slowText || fast.GetPos() != slow.GetPos()))
        HostileFail("the load gives another result through a small stream window");
    return fastOk;
}

template <class T>
bool LoadValueLike(Stream& s, String& text)
{
    T v;
    v.Serialize(s);
    if (s.IsError())
        return false;
    ExerciseValue(v);
    text = Value(v).ToText();
    return true;
}

bool RunValue(const String& input)
{
    return LoadBoth(input, LoadValueLike<Value>);
}

// Arrays and maps nested deeper than any program builds, as the library stores them; splices of a
// seed with itself nest twice as deep.
void NestedSeeds(Vector<String>& seeds)
{
    Value array = 1;
    for (int i = 0; i < 6000; i++) {
        ValueArray a;
        a.Add(array);
        array = a;
    }
    seeds.Add(Stored(array));
    Value map = "leaf";
    for (int i = 0; i < 4000; i++) {
        ValueMap m;
        m.Add(i, map);
        map = m;
    }
    seeds.Add(Stored(map));
}

// Only what takes time in proportion to the depth: the text of a deep value costs its square.
bool RunNested(const String& input)
{
    StringStream s(input);
    s.SetLoading();
    Value v;
    v.Serialize(s);
    if (s.IsError())
        return false;
    v.Hash();
    StringStream out;
    v.Serialize(out);
    return true;
}

bool RunValueThrowing(const String& input)
{
    StringStream s(input);
    s.SetLoading();
    s.SetThrowing();
    Value v;
    try {
        v.Serialize(s);
    }
    catch (const LoadingError&) {
        if (!s.IsError())
            HostileFail("LoadingError thrown by a stream not in error");
        return false;
    }
    if (s.IsError())
        return false;
    ExerciseValue(v);
    return true;
}

bool RunValueChecked(const String& input)
{
    Value v("the value before the load");
    if (LoadFromString(v, input)) {
        ExerciseValue(v);
        return true;
    }
    if (v != Value("the value before the load"))
        HostileFail("a failed checked load changed the value");
    return false;
}

bool RunValueArray(const String& input)
{
    return LoadBoth(input, LoadValueLike<ValueArray>);
}

bool RunValueMap(const String& input)
{
    return LoadBoth(input, LoadValueLike<ValueMap>);
}

void ValueArraySeeds(Vector<String>& seeds)
{
    for (Value& v : SampleValues())
        if (v.TypeNumber() == VALUEARRAY_VALUE) {
            ValueArray a(v);
            seeds.Add(Stored(a));
        }
}

void ValueMapSeeds(Vector<String>& seeds)
{
    for (Value& v : SampleValues())
        if (v.TypeNumber() == VALUEMAP_VALUE) {
            ValueMap m(v);
            seeds.Add(Stored(m));
        }
}

// The text forms: lengths on both sides of the small form and of the compact count's byte widths.
const int textLengths[] = { 0, 1, 14, 15, 16, 31, 32, 254, 255, 256, 1000, 70000 };

String SampleText(int n)
{
    String s;
    for (int i = 0; i < n; i++)
        s += char(i % 7 == 0 ? ' ' : 'a' + i % 23);
    return s;
}

enum TextForm { PLAIN, WIDE, PACKED, PACKED_WIDE };

void SerializeForm(Stream& s, TextForm form, String& a, WString& w)
{
    switch (form) {
    case PLAIN:       s.SerializeString(a); break;
    case WIDE:        s.SerializeWString(w); break;
    case PACKED:      s.SerializePackedString(a); break;
    case PACKED_WIDE: s.SerializePackedWString(w); break;
    }
}

template <TextForm form>
void TextSeeds(Vector<String>& seeds)
{
    for (int n : textLengths) {
        String a = SampleText(n);
        WString w = WString(a);
        StringStream s;
        SerializeForm(s, form, a, w);
        seeds.Add(s.GetText());
    }
}

template <TextForm form>
bool LoadText(Stream& s, String& text)
{
    String a = "before";
    WString w = L"before";
    SerializeForm(s, form, a, w);
    if (s.IsError())
        return false;
    // A loaded text owns its characters up to its length.
    String copy = a;
    copy += '!';
    WString wcopy = w;
    wcopy.Append(L"!");
    text = form == PLAIN || form == PACKED ? a : ToUtf8(w);
    return true;
}

template <TextForm form>
bool RunText(const String& input)
{
    return LoadBoth(input, LoadText<form>);
}

// The stream's small forms in one record.
void SerializePrimitives(Stream& s, dword& compact, int& packed, Rect_<int>& small, bool (&flags)[8], int& version,
                         Point_<double>& p, Size_<int64>& z, Rect_<int>& r)
{
    s.SerializeCompact(compact);
    s.SerializePackedInt(packed);
    s.SerializeSmallInt(small);
    s.SerializeFlags(flags[0], flags[1], flags[2], flags[3], flags[4], flags[5], flags[6], flags[7]);
    version = s.SerializeTaggedVersion(version, 1, 3, "HOSTILE");
    s.SerializeMarker(0x12345678);
    p.Serialize(s);
    z.Serialize(s);
    r.Serialize(s);
}

void PrimitiveSeeds(Vector<String>& seeds)
{
    const dword compacts[] = { 0, 254, 255, 65535, 65536, 0xFFFFFFFF };
    for (dword c : compacts) {
        dword compact = c;
        int packed = -int(c);
        Rect_<int> small(int(c), -1, 127, -129);
        bool flags[8] = { true, false, true, true, false, false, true, bool(c & 1) };
        int version = 2;
        Point_<double> p(1.5, -2);
        Size_<int64> z(int64(c) << 20, -1);
        Rect_<int> r(1, 2, 3, int(c));
        StringStream s;
        SerializePrimitives(s, compact, packed, small, flags, version, p, z, r);
        seeds.Add(s.GetText());
    }
}

bool LoadPrimitives(Stream& s, String& text)
{
    dword compact = 0;
    int packed = 0;
    Rect_<int> small;
    bool flags[8] = {};
    int version = 2;
    Point_<double> p;
    Size_<int64> z;
    Rect_<int> r;
    SerializePrimitives(s, compact, packed, small, flags, version, p, z, r);
    if (s.IsError())
        return false;
    text << FormatUnsigned(compact) << " " << FormatInt(packed) << " " << small.ToString() << " "
         << FormatInt(version) << " " << p.ToString() << " " << z.ToString() << " " << r.ToString();
    for (bool f : flags)
        text += f ? '1' : '0';
    return true;
}

bool RunPrimitives(const String& input)
{
    bool ok = LoadBoth(input, LoadPrimitives);
    MemReadStream m(input.Begin(), input.GetLength());
    while (!m.IsEof()) {
        m.Get64BE();
        m.Get32LE();
        m.Get16BE();
        m.GetByteOrFail();
    }
    return ok;
}

// The counted containers, one after another; each keeps its old content when its load fails.
struct Containers {
    Vector<String> texts;
    Vector<dword>  words;
    Vector<Value>  values;
};

void SerializeContainers(Stream& s, Containers& c, bool (&ok)[3])
{
    SerializeContainer(s, c.texts);
    ok[0] = s.IsOK();
    SerializeContainer(s, c.words);
    ok[1] = s.IsOK();
    SerializeContainer(s, c.values);
    ok[2] = s.IsOK();
}

void ContainerSeeds(Vector<String>& seeds)
{
    for (int n : { 0, 1, 3, 40 }) {
        Containers c;
        for (int i = 0; i < n; i++) {
            c.texts.Add(SampleText(i * 3));
            c.words.Add(dword(i) * 0x01010101);
            c.values.Add(SampleValues()[i % 20]);
        }
        StringStream s;
        bool ok[3];
        SerializeContainers(s, c, ok);
        seeds.Add(s.GetText());
    }
}

bool LoadContainers(Stream& s, String& text)
{
    Containers c;
    c.texts.Add("old");
    c.words.Add(7);
    c.values.Add("old");
    bool ok[3];
    SerializeContainers(s, c, ok);
    if (!ok[0] && (c.texts.GetCount() != 1 || c.texts[0] != "old"))
        HostileFail("a failed container load changed Vector<String>");
    if (!ok[1] && (c.words.GetCount() != 1 || c.words[0] != 7))
        HostileFail("a failed container load changed Vector<dword>");
    if (!ok[2] && (c.values.GetCount() != 1 || c.values[0] != Value("old")))
        HostileFail("a failed container load changed Vector<Value>");
    for (const String& t : c.texts)
        text << t << "|";
    for (dword w : c.words)
        text << FormatUnsigned(w) << "|";
    for (const Value& v : c.values)
        text << v.ToText() << "|";
    return ok[2];
}

bool RunContainers(const String& input)
{
    return LoadBoth(input, LoadContainers);
}

void HashCoreSeeds(Vector<String>& seeds)
{
    for (int n : { 0, 1, 5, 100 }) {
        HashCore h;
        for (int i = 0; i < n; i++)
            h.Add(unsigned(i * 2654435761u) % (i % 3 ? 7u : 0xFFFFFFu));
        if (n > 3)
            h.Unlink(2);
        seeds.Add(Stored(h));
    }
}

// Every chain of a loaded index must end within the item count.
bool LoadHashCore(Stream& s, String& text)
{
    HashCore h;
    h.Add(1);
    h.Serialize(s);
    bool loaded = s.IsOK();
    int n = h.GetCount();
    for (int i = 0; i < n; i++) {
        text << FormatUnsigned(h.GetHash(i)) << " ";
        if (h.IsUnlinked(i))
            continue;
        int steps = 0;
        for (int j = h.Find(h.GetHash(i)); j >= 0; j = h.FindNext(j))
            if (++steps > n) {
                HostileFail("a chain of the loaded hash index does not end");
                return loaded;
            }
    }
    h.Add(12345);
    h.Find(12345);
    return loaded;
}

bool RunHashCore(const String& input)
{
    return LoadBoth(input, LoadHashCore);
}

const char* const lengthTokens[] = { "\xFF\xFF\xFF\xFF", "\xFF", "\xFE", "\x7F\xFF\xFF\xFF", "\x80", "\x00", nullptr };

}

void AddBinaryReaders(Vector<Reader>& readers)
{
    RegisterValueFactory<Uuid>();
    RegisterValueFactory<Point_<int>>();
    RegisterValueFactory<Point_<double>>();
    RegisterValueFactory<Point_<int64>>();
    RegisterValueFactory<Size_<int>>();
    RegisterValueFactory<Size_<double>>();
    RegisterValueFactory<Size_<int64>>();
    RegisterValueFactory<Rect_<int>>();
    RegisterValueFactory<Rect_<double>>();
    RegisterValueFactory<Rect_<int64>>();
    RegisterStandardValueTypes();

    readers.Add({ "value",          ValueSeeds,              RunValue,           lengthTokens, 64 });
    readers.Add({ "value-nested",   NestedSeeds,             RunNested,          lengthTokens, 64 });
    readers.Add({ "value-throwing", ValueSeeds,              RunValueThrowing,   lengthTokens, 64 });
    readers.Add({ "checked-block",  CheckedValueSeeds,       RunValueChecked,    lengthTokens, 64 });
    readers.Add({ "valuearray",     ValueArraySeeds,         RunValueArray,      lengthTokens, 64 });
    readers.Add({ "valuemap",       ValueMapSeeds,           RunValueMap,        lengthTokens, 64 });
    readers.Add({ "string",         TextSeeds<PLAIN>,        RunText<PLAIN>,     lengthTokens, 64 });
    readers.Add({ "wstring",        TextSeeds<WIDE>,         RunText<WIDE>,      lengthTokens, 64 });
    readers.Add({ "packed-string",  TextSeeds<PACKED>,       RunText<PACKED>,    lengthTokens, 1100 });
    readers.Add({ "packed-wstring", TextSeeds<PACKED_WIDE>,  RunText<PACKED_WIDE>, lengthTokens, 2200 });
    readers.Add({ "primitives",     PrimitiveSeeds,          RunPrimitives,      lengthTokens, 64 });
    readers.Add({ "containers",     ContainerSeeds,          RunContainers,      lengthTokens, 64 });
    readers.Add({ "hashindex",      HashCoreSeeds,           RunHashCore,        lengthTokens, 64 });
}

}
