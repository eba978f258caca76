// The face table: the process-wide list of font families that Font::face indexes, built once from the
// families Windows enumerates. Faces 0..6 are fixed (the standard face, then "Times New Roman",
// "Arial", "Courier New", "Symbol", "WingDings", "Tahoma"), so that stored fonts can name the common
// faces by number; every other family follows in enumeration order. Lookups outside the table give
// the empty name and no flags, never a read beyond it.
#pragma once

#include "foundation/String.h"
#include "foundation/Vector.h"

namespace Jov {

struct FontFace : Moveable<FontFace> {
    String name;    // the family name, converted from the system code page
    dword  flags;   // FIXED, SCALABLE, SYMBOL

    enum : dword {
        FIXED       = 0x01,   // fixed pitch
        SCALABLE    = 0x02,   // TrueType
        SYMBOL      = 0x10,   // symbol or OEM character set
    };

    FontFace() : flags(0) {}
    FontFace(const String& name, dword flags) : name(name), flags(flags) {}
};

// The table, built on first use.
const Vector<FontFace>& GetFontFaceTable();
int    FaceCount();
// "STDFONT" for 0, the entry's name inside the table, the empty String outside.
String FaceNameAt(int face);
// The entry's flags; 0 outside the table.
dword  FaceFlagsAt(int face);
// 0 for "STDFONT"; else the first face 1.. with exactly this name; else the first whose name is equal
// after both keep only their letters and digits, lowered (see ReduceFaceName); else 0.
int    FindFaceIndex(const String& name);

// The name with ASCII letters lowered, other ASCII characters but digits dropped, and bytes from 0x80
// kept, so that names in other scripts still compare by their own text.
String ReduceFaceName(const String& name);

// One family as the system reports it, in the system code page.
struct FontFamilyInfo : Moveable<FontFamilyInfo> {
    String rawName;
    byte   pitchAndFamily;
    byte   charSet;
    bool   trueType;
};

// The families the system reports for one family name, or all of them for a null name.
typedef void (*FontFamilySource)(const char* family, Vector<FontFamilyInfo>& families);
// The system's own source: EnumFontFamiliesA on a "DISPLAY" information context.
void EnumerateSystemFontFamilies(const char* family, Vector<FontFamilyInfo>& families);

// Builds the table from a source: "STDFONT", the six fixed faces, then every family. A fixed face the
// source lacks is replaced by "Arial" (entered under its own name, so the later faces move up); with
// "Arial" missing too the process stops with "Missing font " and the face's name.
Vector<FontFace> BuildFontFaceTable(FontFamilySource source);

}
