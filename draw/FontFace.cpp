// The face table: built once from a family source, then read only through bounds-checked lookups.
#include "FontFace.h"

#include "foundation/CharClass.h"
#include "foundation/CodePage.h"
#include "foundation/Maps.h"
#include "foundation/TextSplit.h"
#include "foundation/Panic.h"

namespace Jov {

namespace {

// In face order 1..6: stored fonts name these faces by number.
const char* const fixedFaces[] = {
    "Times New Roman", "Arial", "Courier New", "Symbol", "WingDings", "Tahoma",
};

// National variants that older Windows versions enumerate beside the families they belong to.
const char nationalVariants[] =
    "Courier New CE;Courier New CYR;Courier New Greek;Courier New TUR;Courier New Baltic;"
    "Arial CE;Arial CYR;Arial Greek;Arial TUR;Arial Baltic;Arial CE;"
    "Times New Roman CE;Times New Roman CYR;Times New Roman Greek;Times New Roman TUR;"
    "Times New Roman Baltic;Times New Roman CE";

bool IsNationalVariant(const String& name)
{
    static const Vector<String> variants = SplitByChar(nationalVariants, ';', true);
    return FindInVector(variants, name) >= 0;
}

// Entries keyed by the raw family name; their insertion order is the table's order.
class FaceTableBuilder {
public:
    FaceTableBuilder() { faces_.Add("STDFONT", FontFace("STDFONT", 0)); }

    // Enters the family; false stops the enumeration (a named lookup found its family).
    bool Step(const FontFamilyInfo& f, const char* lookingFor)
    {
        if (lookingFor && CompareNoCase(f.rawName, lookingFor) != 0)
            return true;
        if (f.rawName.StartsWith("@"))   // the vertical form of an East Asian family
            return true;
        String name = FromSystemCodePage(f.rawName);
        if (IsNationalVariant(name))
            return true;
        FontFace& face = faces_.GetAdd(f.rawName, FontFace(String(), FontFace::SCALABLE));
        face.name = name;
        if ((f.pitchAndFamily & 3) == 1)   // FIXED_PITCH
            face.flags |= FontFace::FIXED;
        if (!f.trueType)
            face.flags &= ~dword(FontFace::SCALABLE);
        if (f.charSet == 255 || f.charSet == 2)   // OEM_CHARSET, SYMBOL_CHARSET
            face.flags |= FontFace::SYMBOL;
        return lookingFor == nullptr;
    }

    // True when the source reports the family.
    bool LookUp(FontFamilySource source, const char* name)
    {
        Vector<FontFamilyInfo> families;
        source(name, families);
        for (const FontFamilyInfo& f : families)
            if (!Step(f, name))
                return true;
        return false;
    }

    void EnterAll(FontFamilySource source)
    {
        Vector<FontFamilyInfo> families;
        source(nullptr, families);
        for (const FontFamilyInfo& f : families)
            Step(f, nullptr);
    }

    Vector<FontFace> Table() const { return Vector<FontFace>(faces_.GetValues(), 0); }

private:
    HashMap<String, FontFace> faces_;
};

}

Vector<FontFace> BuildFontFaceTable(FontFamilySource source)
{
    FaceTableBuilder builder;
    for (const char* name : fixedFaces) {
        if (builder.LookUp(source, name) || builder.LookUp(source, "Arial"))
            continue;
        String message = "Missing font ";
        message << name;
        Panic(message);
    }
    builder.EnterAll(source);
    return builder.Table();
}

const Vector<FontFace>& GetFontFaceTable()
{
    static const Vector<FontFace> table = BuildFontFaceTable(EnumerateSystemFontFamilies);
    return table;
}

int FaceCount()
{
    return GetFontFaceTable().GetCount();
}

String FaceNameAt(int face)
{
    if (face == 0)
        return "STDFONT";
    const Vector<FontFace>& table = GetFontFaceTable();
    return face > 0 && face < table.GetCount() ? table[face].name : String();
}

dword FaceFlagsAt(int face)
{
    const Vector<FontFace>& table = GetFontFaceTable();
    return face >= 0 && face < table.GetCount() ? table[face].flags : 0;
}

String ReduceFaceName(const String& name)
{
    String reduced;
    for (int i = 0; i < name.GetLength(); i++) {
        int b = byte(name[i]);
        if (b >= 0x80 || IsAlNum(b))
            reduced.AppendChar(b >= 'A' && b <= 'Z' ? b + ('a' - 'A') : b);
    }
    return reduced;
}

int FindFaceIndex(const String& name)
{
    if (name == "STDFONT")
        return 0;
    const Vector<FontFace>& table = GetFontFaceTable();
    for (int i = 1; i < table.GetCount(); i++)
        if (table[i].name == name)
            return i;
    // An empty reduction (a name of punctuation only) would match every other such name.
    String reduced = ReduceFaceName(name);
    if (reduced.IsEmpty())
        return 0;
    for (int i = 1; i < table.GetCount(); i++)
        if (ReduceFaceName(table[i].name) == reduced)
            return i;
    return 0;
}

}
