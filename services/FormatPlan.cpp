// Templates read ahead: the reading records what the engine would do for each item, a use does it;
// and the plans of the templates formatted last.
#include "services/FormatPlan.h"

#include "foundation/StringBuilder.h"

#include <climits>
#include <cstring>
#include <new>

namespace Jov {

// Records the template as the engine reads it: the text and the missing-argument markers gather in
// the next step's text, each item closes a step.
class PlanReader : public TemplateReader {
public:
    PlanReader(OwningVector<FormatPlan::Step>& steps, const char* text, const int* types)
        : steps_(steps), start_(text), types_(types) {}

    void Text(const char* text, int length) override { text_.Append(text, length); }
    void MissingArgument(int cursor) override        { AppendMissingArgument(text_, cursor); }
    void Item(ItemText& t, int argument, const char*& s) override
    {
        FormatPlan::Step& step = steps_.AddNew();
        const char* before = s;
        PlanItem(t, types_[argument], s, step.plan);
        if (t.hasNullText && s != before)
            readable_ = false;
        step.text = String(text_);
        step.argument = argument;
        step.item = t;
        step.end = int(s - start_);
    }

    bool Finish()
    {
        steps_.AddNew().text = String(text_);
        return readable_;
    }

private:
    OwningVector<FormatPlan::Step>& steps_;
    const char*                     start_;
    const int*                      types_;
    StringBuilder                   text_;
    bool                            readable_ = true;
};

bool FormatPlan::Read(const char* text, const int* types, int count)
{
    RegisterStandardFormatters();
    steps_.Clear();
    count_ = count;
    registryCount_ = FormatterRegistryCount();
    if (strchr(text, '*'))
        return false;
    PlanReader reader(steps_, text, types);
    ReadTemplate(text, nullptr, count, reader);
    if (reader.Finish())
        return true;
    steps_.Clear();
    return false;
}

namespace {

// The texts between items are mostly a separator or a few words: one by one they cost less than a
// call of the run time's memcpy.
void AppendStepText(StringBuilder& out, const String& text)
{
    int n = text.GetLength();
    if (n > 16) {
        out.Append(text);
        return;
    }
    const char* s = text.Begin();
    for (int i = 0; i < n; i++)
        out.Append(s[i]);
}

const Value& ArgumentAt(const Value* const* args, int i) { return *args[i]; }
int          ArgumentAt(const int* args, int i)          { return args[i]; }

void FormatRest(StringBuilder& out, int language, const char* s, int cursor, const Value* const* args, int count)
{
    FormatTemplateRest(out, language, s, cursor, args, count);
}

void FormatRest(StringBuilder& out, int language, const char* s, int cursor, const int* args, int count)
{
    Vector<Value> values;
    Vector<const Value*> pointers;
    for (int i = 0; i < count; i++)
        values.Add(Value(args[i]));
    for (const Value& v : values)
        pointers.Add(&v);
    FormatTemplateRest(out, language, s, cursor, pointers.Begin(), count);
}

}

template <class Args>
void FormatPlan::AppendSteps(StringBuilder& out, int language, Args args, const char* text) const
{
    for (const Step& step : steps_) {
        AppendStepText(out, step.text);
        if (step.argument < 0)
            continue;
        AppendItem(out, step.item, step.plan, ArgumentAt(args, step.argument), language);
        if (RegisteredDuring(step)) {
            FormatRest(out, language, text + step.end, step.argument + 1, args, count_);
            return;
        }
    }
}

void FormatPlan::Append(StringBuilder& out, int language, const Value* const* args, const char* text) const
{
    AppendSteps(out, language, args, text);
}

void FormatPlan::Append(StringBuilder& out, int language, const int* args, const char* text) const
{
    AppendSteps(out, language, args, text);
}

namespace {

const int REMEMBERED_SLOTS = 32;
const int REMEMBERED_ARGUMENTS = 20;
const int REMEMBERED_LENGTH = 512;

// A template by its address and argument types. The first use keeps a hash of its text, the second
// (the same hash) reads the plan and keeps the text itself, which every later use compares: a buffer
// may hold another template at the same address. A plan in use is not replaced by a formatter that
// formats a template of its own.
struct RememberedTemplate {
    const char* address = nullptr;
    int         count = 0;
    int         types[REMEMBERED_ARGUMENTS];
    unsigned    hash = 0;
    String      text;
    bool        tried = false;   // a reading was attempted for the text and the types
    bool        read = false;    // and plan holds it
    int         busy = 0;
    FormatPlan  plan;
};

bool SameAddressAndTypes(const RememberedTemplate& r, const char* text, const int* types, int count)
{
    if (r.address != text || r.count != count)
        return false;
    for (int i = 0; i < count; i++)
        if (r.types[i] != types[i])
            return false;
    return true;
}

// The stored text against the template, without a call of the run time: the texts are short.
bool SameText(const String& stored, const char* text)
{
    const char* s = stored.Begin();
    int length = stored.GetLength();
    for (int i = 0; i < length; i++)
        if (s[i] != text[i])
            return false;
    return text[length] == 0;
}

// A hash of the text, or 0 when it is longer than the texts kept.
unsigned TextHash(const char* text)
{
    unsigned h = 1;
    for (int i = 0; text[i]; i++) {
        if (i == REMEMBERED_LENGTH)
            return 0;
        h = h * 33 + byte(text[i]);
    }
    return h;
}

struct RememberedTemplates {
    RememberedTemplate slot[REMEMBERED_SLOTS];
};

// Built in static storage and never destroyed: destructors running at exit still format.
RememberedTemplates& Remembered()
{
    alignas(RememberedTemplates) static byte storage[sizeof(RememberedTemplates)];
    static RememberedTemplates* remembered = new (storage) RememberedTemplates;
    return *remembered;
}

struct BusyTemplate {
    RememberedTemplate& r;

    explicit BusyTemplate(RememberedTemplate& r) : r(r) { r.busy++; }
    ~BusyTemplate()                                     { r.busy--; }
};

}

bool FormatRemembered(StringBuilder& out, int language, const char* text, const Value* const* args, int count)
{
    if (count > REMEMBERED_ARGUMENTS)
        return false;
    int types[REMEMBERED_ARGUMENTS];
    uintptr_t h = uintptr_t(text) >> 2;
    for (int i = 0; i < count; i++) {
        types[i] = int(args[i]->TypeNumber());
        h = h * 31 + unsigned(types[i]);
    }
    RememberedTemplate& r = Remembered().slot[(h ^ h >> 11) % REMEMBERED_SLOTS];
    bool same = SameAddressAndTypes(r, text, types, count);
    if (same && r.tried && SameText(r.text, text)) {
        if (!r.plan.IsCurrent() && !r.busy)
            r.read = r.plan.Read(text, types, count);
        if (!r.read || !r.plan.IsCurrent())
            return false;
        BusyTemplate busy(r);
        r.plan.Append(out, language, args, text);
        return true;
    }
    if (r.busy)
        return false;
    unsigned hash = TextHash(text);
    if (same && !r.tried && hash && hash == r.hash) {
        r.tried = true;
        r.text = String(text);
        r.read = r.plan.Read(text, types, count);
        if (!r.read)
            return false;
        BusyTemplate busy(r);
        r.plan.Append(out, language, args, text);
        return true;
    }
    r.address = hash ? text : nullptr;
    r.count = count;
    memcpy(r.types, types, count * sizeof(int));
    r.hash = hash;
    r.tried = false;
    r.read = false;
    return false;
}

}
