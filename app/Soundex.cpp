#include "Soundex.h"

#include "SoundexCode.h"

using namespace Jov;

Soundex::Soundex()
{
    ApplyLayout(*this, "Velmor");
    computebutton.OnAction = MakeCallback(this, &Soundex::ComputeCode);
    name.OnAction = MakeCallback(this, &Soundex::ClearCode);
    name.OnEnter = MakeCallback(this, &Soundex::ComputeCode);
}

void Soundex::ClearCode()
{
    soundexcode.SetText("");
}

void Soundex::ComputeCode()
{
    // The field's text in the default charset (UTF-8 unless a program sets another).
    String code = ComputeSoundexCode(name.GetData().ToString());
    if (!code.IsEmpty())
        soundexcode.SetText(code);
}
