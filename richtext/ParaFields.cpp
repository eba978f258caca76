// The field kinds and the evaluation of field runs.
#include "Paragraph.h"

namespace Jov {

// Built on the first call, so types registered during static initialization find it ready.
HashMap<int, RichFieldType*>& RichFieldTypeRegistry()
{
    static HashMap<int, RichFieldType*> registry;
    return registry;
}

// Keeps the address alone, so type has to outlive the evaluations that use it.
void RegisterRichFieldType(int id, RichFieldType& type)
{
    RichFieldTypeRegistry().GetAdd(id, &type);
}

namespace {

// An id with no registered type gives false and leaves the run's earlier fieldRuns in place.
bool Evaluate(RichRun& r, const HashMap<String, Value>& vars)
{
    RichFieldType* const* type = RichFieldTypeRegistry().Lookup(r.fieldId);
    if (!type)
        return false;
    r.fieldRuns = (*type)->Evaluate(r.fieldParam, vars, r.format);
    return true;
}

}

void RichParagraph::AddField(int id, const String& param, const RichCharFormat& f)
{
    RichRun& r = AddRun(f);
    r.fieldId = id;
    r.fieldParam = param;
    Evaluate(r, HashMap<String, Value>());
}

bool RichParagraph::EvaluateFields(const HashMap<String, Value>& vars)
{
    bool any = false;
    for (RichRun& r : runs)
        if (r.IsField() && Evaluate(r, vars))
            any = true;
    // Layouts cached under the old key still show the fields' former runs.
    if (any)
        ClearCacheKey();
    return any;
}

}
