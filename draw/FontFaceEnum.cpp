// The system's font families, as GDI enumerates them on a "DISPLAY" information context.
#include "FontFace.h"

#include <windows.h>

#include <cstring>

namespace Jov {

namespace {

// Runs inside the EnumFontFamiliesA call, once for each font GDI reports; param carries the
// address of the caller's vector.
int CALLBACK CollectFamily(const LOGFONTA* logFont, const TEXTMETRICA*, DWORD fontType, LPARAM param)
{
    const LOGFONTA& lf = reinterpret_cast<const ENUMLOGFONTA*>(logFont)->elfLogFont;
    FontFamilyInfo& f = reinterpret_cast<Vector<FontFamilyInfo>*>(param)->AddNew();
    // A name filling all LF_FACESIZE bytes would have no terminator, so the length is bounded.
    f.rawName = String(lf.lfFaceName, int(strnlen(lf.lfFaceName, LF_FACESIZE)));
    f.pitchAndFamily = lf.lfPitchAndFamily;
    f.charSet = lf.lfCharSet;
    f.trueType = fontType & TRUETYPE_FONTTYPE;
    // Nonzero keeps the enumeration going; 0 would end it here.
    return 1;
}

}

void EnumerateSystemFontFamilies(const char* family, Vector<FontFamilyInfo>& families)
{
    HDC ic = CreateICA("DISPLAY", nullptr, nullptr, nullptr);
    EnumFontFamiliesA(ic, family, (FONTENUMPROCA)CollectFamily, LPARAM(&families));
    DeleteDC(ic);
}

}
