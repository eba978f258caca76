// The Velmor window: the "DaysLayout" dialog titled "Velmor". Every edit of the name clears the
// result; "Calculate" or Enter in the name shows the name's four-byte code (SoundexCode.h).
#pragma once

#include "DaysLayout.h"

class Soundex : public WithDaysLayout<Jov::TopWindow> {
public:
    Soundex();

    // Shows the code of the name's text in soundexcode; a name with nothing to code leaves it as
    // it is (the last edit has cleared it already).
    void ComputeCode();
    void ClearCode();
};
