#include "LongTableGenerator.h"

#include "hostile/Mutate.h"

#include "services/Format.h"

namespace JovHostile {

using namespace Jov;

String LongTableDocument(uint64 seed)
{
    Random random(seed);
    auto pick = [&](const char* const* list, int n) { return list[random.Below(n)]; };
    // Thin lines stand a pixel above their place at a zoom below 1; a wide frame and grid, a header
    // repeated on pages, no lines at all.
    static const char* const tables[] = { "", "f4g1", "f1g1", "f60g20", "g0", "h1", "h2f2g2", "~", "B200A100" };
    static const char* const cells[] = { "@3", "|3", "|12", "-1", "l0/-100", "b0/-300", "H300", "=", "v", "@5|2" };
    // Texts whose paint stands outside their cell: lines above it, lines or a rule below its end.
    static const char* const reaching[] = { "[b-200H150 r]", "[a-400 y]", "[b-300 z]", "[H400 w]" };
    static const char* const words[] = { "x", "cell", "words", "7" };
    String qtf = Format("[a%d before&]{{1:1:1", random.Below(1500));
    qtf << pick(tables, 9);
    const int rows = 20 + random.Below(41);
    for (int i = 0; i < rows * 3; i++) {
        if (i)
            qtf << "::";
        qtf << "!";
        if (random.Below(8) == 0)
            qtf << pick(cells, 10);
        qtf << " " << (random.Below(12) == 0 ? pick(reaching, 4) : pick(words, 4));
    }
    return qtf << "}}&[ after]";
}

}
