// Documents made from a seed for the QTF readers' hostile seeds: styles (the default style among
// them, with a look of its own), paragraphs of the paragraph generator under present and missing
// styles, tables with spans, cell and table formats and nested tables, objects with binary and
// textual data, fields of a registered kind and values outside what QTF can say.
#pragma once

#include "ParagraphGenerator.h"

#include "richtext/Document.h"

namespace JovHostile {

// The names under which the generated objects and fields are registered.
extern const char* const QTF_TEXTUAL_KIND;
extern const char* const QTF_FIELD_KIND;

// The id of the field kind, which shows its parameter; the first call registers both kinds.
int QtfFieldKindId();
// A field of the registered kind in QTF, with param (QTF text, escaped by the caller) as parameter.
Jov::String HostileFieldQtf(const char* param);

class QtfDocumentGenerator {
public:
    explicit QtfDocumentGenerator(unsigned seed) : paragraphs_(seed), state_(seed ? seed : 1) {}

    Jov::RichText Document();

private:
    ParagraphGenerator paragraphs_;
    unsigned           state_;

    unsigned Next();
    int      Below(int n)           { return int(Next() % unsigned(n)); }
    bool     Chance(int percent)    { return Below(100) < percent; }

    Jov::RichParagraph Paragraph(const Jov::Vector<Jov::Uuid>& styles);
    Jov::RichTable     Table(const Jov::RichStyles& styles, const Jov::Vector<Jov::Uuid>& ids, int depth);
    void               Body(Jov::RichTxt& body, const Jov::RichStyles& styles, const Jov::Vector<Jov::Uuid>& ids,
                            int depth);
};

}
