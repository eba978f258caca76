// The widget library's start-up registrations. Nothing in a program refers to this object, so the
// library's link options ask for the symbol below by name, which keeps it in every program.
#include "widgets/WidgetTranslations.h"

namespace Jov {

namespace {

bool RegisterWidgetLibrary()
{
    RegisterWidgetTextTranslations();
    return true;
}

} // namespace

} // namespace Jov

extern "C" const bool JovWidgetsRegistered = Jov::RegisterWidgetLibrary();
