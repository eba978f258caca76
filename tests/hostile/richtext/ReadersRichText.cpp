// "rich-packed": the packed paragraph form read by RichParagraph::Unpack. Seeds are what Pack writes
// for generated paragraphs (formats, tab stops, numbering, labels, fields, objects, control
// characters); every input is unpacked against one style with one array of SEED_OBJECTS objects (the
// most any seed refers to). The result must stay inside the objects and the nesting bound, be usable
// as a paragraph, and be stable: packed, unpacked and packed again it gives the same bytes. (Its
// length may change once: a raw-byte escape that code 1 placed next to escaped text packs as its
// byte, and the bytes may then read back as one character.)
#include "ReadersRichText.h"
#include "ParagraphGenerator.h"

#include "richtext/Numbering.h"
#include "richtext/Paragraph.h"

namespace JovHostile {

using namespace Jov;

namespace {

const int SEED_OBJECTS = 6;
const int SEEDS = 40;

class HostileKind : public RichObjectType {
public:
    String GetTypeName(const Value&) override { return "hostile"; }
};

const OwningVector<RichEmbed>& SeedObjects()
{
    static HostileKind kind;
    static OwningVector<RichEmbed> objects;
    if (objects.IsEmpty())
        for (int i = 0; i < SEED_OBJECTS; i++)
            objects.Add(RichEmbed(&kind, Value(1000 + i), Size(3967, 3967)));
    return objects;
}

const RichParaFormat& HostileStyle()
{
    static RichParaFormat style = [] {
        RichParaFormat f;
        f.font = Font(3, Font::BOLD | Font::UNDERLINE, 120, 0);
        f.alignment = 3;
        f.tabWidth = 500;
        f.labelText = "style";
        f.levelStyle[0] = 1;
        return f;
    }();
    return style;
}

// Objects in the runs, fields included; false when a field nests deeper than the bound.
bool CountObjects(const OwningVector<RichRun>& runs, int depth, int& objects)
{
    for (const RichRun& r : runs) {
        if (r.IsObject())
            objects++;
        if (r.fieldId && (depth >= 32 || !CountObjects(r.fieldRuns, depth + 1, objects)))
            return false;
    }
    return true;
}

void Use(const RichParagraph& p)
{
    int length = p.GetLength();
    if (p.GetText().GetLength() != length)
        HostileFail("the paragraph's text and length disagree");
    int pos = length / 2;
    p.FindRun(pos);
    p.HasLabels();
    int counters[8] = { 1, 2, 3, 4, 5, 6, 7, 8 };
    RestartNumberCounters(counters, p.format);
    AdvanceNumberCounters(counters, p.format);
    FormatNumberLabel(counters, p.format);
    RichParagraph copy(p);
    copy.TrimLeft(1);
    copy.TrimRight(length / 3);
    copy.ApplyZoom(96, 600);
}

void RichPackedSeeds(Vector<String>& seeds)
{
    ParagraphGenerator g(20261212);
    for (int i = 0; i < SEEDS; i++) {
        RichParagraph p = g.Paragraph(SEED_OBJECTS);
        OwningVector<RichEmbed> objects;
        seeds.Add(p.Pack(HostileStyle(), objects));
    }
    RichParagraph deep;
    OwningVector<RichRun>* runs = &deep.runs;
    for (int i = 0; i < 34; i++) {
        RichRun& r = runs->AddNew();
        r.fieldId = i + 1;
        runs = &r.fieldRuns;
    }
    OwningVector<RichEmbed> objects;
    seeds.Add(deep.Pack(HostileStyle(), objects));
}

bool RunRichPacked(const String& input)
{
    const OwningVector<RichEmbed>& objects = SeedObjects();
    RichParagraph p;
    p.Unpack(input, objects, HostileStyle());
    int used = 0;
    if (!CountObjects(p.runs, 0, used))
        HostileFail("fields nest deeper than 32 levels");
    if (used > objects.GetCount())
        HostileFail("the paragraph holds more objects than the array");
    Use(p);
    OwningVector<RichEmbed> packedObjects;
    String packed = p.Pack(HostileStyle(), packedObjects);
    RichParagraph again;
    again.Unpack(packed, packedObjects, HostileStyle());
    OwningVector<RichEmbed> againObjects;
    if (again.Pack(HostileStyle(), againObjects) != packed)
        HostileFail("the unpacked paragraph packs to other bytes after another round");
    return true;
}

// The run codes, the 16-bit wide marker and lengths that run past the content.
const char* const packedTokens[] = {
    "\x03", "\x1F", "\x01", "\x0D", "\x1E\x02", "\x0B\x03", "\x02\xFF", "\x0A\x7F", "\x80",
    "\xFF\xFF\xFF\x7F", "\x03\x01\x01\x01\x01", "\xC3", nullptr,
};

}

void AddRichTextReaders(Vector<Reader>& readers)
{
    readers.Add({ "rich-packed", RichPackedSeeds, RunRichPacked, packedTokens, 256 });
    AddQtfReaders(readers);
    AddRichObjectReaders(readers);
    AddScrolledPaintReaders(readers);
    AddPaintBandReaders(readers);
}

}
