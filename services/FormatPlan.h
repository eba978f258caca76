// FormatPlan: a Format template read ahead for arguments of given types. Reading finds each item's
// formatter and, for the standard number conversions, the conversion itself; a use then only writes
// the arguments' texts, and gives exactly what Format gives for the same template and arguments.
// Some templates cannot be read ahead: a '*' takes widths or positions from the argument values, and
// an item with a Null text that gives letters of its id back to the text reads on differently for
// a Null argument.
#pragma once

#include "foundation/OwningVector.h"
#include "services/FormatInternal.h"

namespace Jov {

class FormatPlan {
public:
    // Reads the template for count arguments of the types; false when it cannot be read ahead (the
    // plan is then left empty).
    bool Read(const char* text, const int* types, int count);
    // Whether the formatters found by the reading are still those the engine would find: a formatter
    // registered since may serve an item differently.
    bool IsCurrent() const { return registryCount_ == FormatterRegistryCount(); }
    // Appends the text for arguments of the types the plan was read for; text is the template it
    // was read from. A formatter that registers formatters changes what the items after it find: the
    // rest of the template is then read on as the engine reads it.
    void Append(StringBuilder& out, int language, const Value* const* args, const char* text) const;
    // The same for a plan read for INT_VALUE arguments only.
    void Append(StringBuilder& out, int language, const int* args, const char* text) const;

private:
    // The text before an item, then the item (argument -1 for the text after the last item) and
    // where the item ends in the template.
    struct Step {
        String   text;
        int      argument = -1;
        ItemText item;
        ItemPlan plan;
        int      end = 0;
    };

    OwningVector<Step> steps_;
    int                count_ = 0;
    int                registryCount_ = -1;

    // Whether the step's formatter registered formatters: the items after it may find others.
    bool RegisteredDuring(const Step& step) const { return step.plan.kind == ItemPlan::CALL && !IsCurrent(); }
    template <class Args>
    void AppendSteps(StringBuilder& out, int language, Args args, const char* text) const;

    friend class PlanReader;
};

// Appends the text of the template through the plan made of it when it was seen at the same address
// with the same text and argument types before; false (nothing appended) when there is none (yet).
// Formatting the same literal templates again and again is the common case: the plans of recent ones
// are kept, and a template is read ahead on its second use.
bool FormatRemembered(StringBuilder& out, int language, const char* text, const Value* const* args, int count);

}
