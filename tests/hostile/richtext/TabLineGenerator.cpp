#include "TabLineGenerator.h"

#include "services/Format.h"

namespace JovHostile {

using namespace Jov;

String TabLineGenerator::FontSize()
{
    static const char* const sizes[] = { "0", "1", "2", "5", "+10", "+200", "+600", "+900", "+1203", "0" };
    return sizes[Below(10)];
}

// Stops with every fill and alignment inside a page a few hundred dots wide, so that tabs resolve to
// them rather than to the default positions.
String TabLineGenerator::TabStops()
{
    static const char* const alignments[] = { "", ">", "=" };
    static const char* const fills[] = { "", ".", "-", "_" };
    String stops;
    for (int n = Below(4); n > 0; n--)
        stops << "~" << alignments[Below(3)] << fills[Below(4)] << Format("%d", 20 + Below(400));
    return stops;
}

// One run in a format of its own: struck through, underlined, slanted or bold at any size, holding
// tabs among a few characters with and without descenders.
String TabLineGenerator::Run()
{
    static const char* const flags[] = { "-", "_", "/", "*" };
    static const char* const texts[] = { "x", "gjpqy", "a", "m", "words", "-|", "-|", "-|-|", " " };
    String run = "[";
    for (const char* f : flags)
        if (Below(3) == 0)
            run << f;
    run << FontSize() << " ";
    for (int n = 1 + Below(3); n > 0; n--)
        run << texts[Below(9)];
    return run + "]";
}

// The paragraph's own format (its font is what its tabs measure in) holds the runs; its last run is
// now and then left open, so that the paragraph ends in that run's format. Now and then a space after
// it leaves a gap, in which a band may lie above the next paragraph's tabs that reach up into it.
String TabLineGenerator::Paragraph(const String& before)
{
    const String after = Below(3) == 0 ? Format("a%d", 100 + Below(800)) : String();
    String p = "[" + FontSize() + TabStops() + after + before + " ";
    const int runs = 1 + Below(5);
    for (int i = 0; i < runs; i++) {
        String run = Run();
        if (i + 1 == runs && Below(3) == 0)
            run.Truncate(run.GetLength() - 1);
        p << run;
    }
    return p + "&]";
}

String TabLineGenerator::Document()
{
    static const char* const farDown[] = { "b2147483001", "b2147483600", "b2147483647", "b268435456", "b1073741824" };
    String qtf;
    const int paragraphs = 1 + Below(3);
    for (int i = 0; i < paragraphs; i++)
        qtf << Paragraph(i == 0 && Below(3) == 0 ? String(farDown[Below(5)]) : String());
    return qtf;
}

void TabLineSeeds(Vector<String>& seeds)
{
    const char* const found[] = {
        "[-+1203 a-|[0  ",
        "[2 m[_+900 [ ]gjpqy-|]t&",
        "[b2147483001 [",
        // A tab in a font taller than its line, below a gap: painted fresh, told a band in the gap.
        "[0a600 above&][-+1000 -|][0 x&][0 below",
    };
    for (const char* f : found)
        seeds.Add(f);
    for (uint64 seed = 1; seed <= 16; seed++)
        seeds.Add(TabLineGenerator(seed).Document());
}

}
