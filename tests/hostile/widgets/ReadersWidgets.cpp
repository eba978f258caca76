#include "ReadersWidgets.h"

#include "draw/Look.h"

namespace JovHostile {

void AddWidgetsReaders(Jov::Vector<Reader>& readers)
{
    // Widgets paint their looks through the look chain, which a program's look set-up fills. Filled
    // here, every reader paints its widgets' looks as in a program, alone as after any other reader.
    Jov::RegisterLookFunction(Jov::StandardLookFunction);
    AddCaptionReaders(readers);
    AddButtonOptionReaders(readers);
    AddEditFieldReaders(readers);
    AddButtonCaptionReaders(readers);
    AddRichTextViewReaders(readers);
    AddSpinReaders(readers);
    AddTabsProgressReaders(readers);
    AddRecentFilesReaders(readers);
    AddSkinThemeReaders(readers);
    AddStatusTextReaders(readers);
    AddPrintJobReaders(readers);
    AddArrayCtrlReaders(readers);
    AddArrayInputReaders(readers);
    // The pop-up reader keeps an open pop-up between inputs, which later readers' heap bounds would
    // count: it runs last.
    AddHeaderReaders(readers);
}

}
