// QTF documents of lines whose font size changes inside them, for the band readers' seeds: tabs struck
// through or underlined, with fill characters, in a font taller or smaller than the paragraph's own
// (whose metrics a tab takes while it is drawn in its run's font), and documents that begin far
// down, a few hundred dots above the int range's end or at a large power of two.
#pragma once

#include "hostile/Mutate.h"

namespace JovHostile {

class TabLineGenerator {
public:
    explicit TabLineGenerator(Jov::uint64 seed) : random_(seed) {}

    Jov::String Document();

private:
    Random random_;

    int         Below(int n)   { return random_.Below(n); }
    Jov::String FontSize();
    Jov::String TabStops();
    Jov::String Run();
    Jov::String Paragraph(const Jov::String& before);
};

// The generated documents and the texts where a band of such lines left out what the whole paint
// shows, or a paint far down never ended.
void TabLineSeeds(Jov::Vector<Jov::String>& seeds);

}
