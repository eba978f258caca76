// Paragraphs and styles made from a seed, for the packed form's tests and the hostile-input seeds:
// formats from a small palette (so neighbouring runs often share one), text with tabs, non-ASCII,
// control characters and raw-byte escapes, objects, fields nested a few levels, tab stops with empty
// entries, and header values that need the wide form. The texts never hold what the packed form
// cannot give back: no empty text run, no escape of a tab, no escaped byte that UTF-8 would join to
// its neighbour.
#pragma once

#include "richtext/Paragraph.h"

namespace JovHostile {

class ParagraphGenerator {
public:
    explicit ParagraphGenerator(unsigned seed) : state_(seed ? seed : 1) {}

    Jov::RichParaFormat Style();
    // Objects in the paragraph's runs (fields included) number at most maxObjects.
    Jov::RichParagraph  Paragraph(int maxObjects = 1000);

private:
    unsigned state_;

    unsigned Next();
    int      Below(int n)           { return int(Next() % unsigned(n)); }
    bool     Chance(int percent)    { return Below(100) < percent; }

    Jov::RichCharFormat CharFormat();
    Jov::WString        Text();
    void                Format(Jov::RichParaFormat& f);
    void                Runs(Jov::OwningVector<Jov::RichRun>& runs, int depth, int& objects);
};

}
