// The Velmor program's main function, which the framework's WinMain runs once the window layer is
// up: the dialog lives as long as its loop.
#include "Soundex.h"

#include "widgetcore/GuiMain.h"

void GuiAppMain()
{
    Soundex soundex;
    soundex.Run(false);
}
