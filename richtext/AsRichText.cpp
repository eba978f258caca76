// Plain text and single objects made into documents.
#include "Document.h"

#include "services/Language.h"

namespace Jov {

RichText AsRichText(const wchar* text, const RichParaFormat& format)
{
    RichText out;
    // With a null style id this is the default style the constructor added: its format is
    // replaced, its name stays.
    RichParaStyle& style = out.styles.GetAdd(format.styleId);
    style.format = format;
    style.format.verticalPosition = RichCharFormat::NORMAL;
    style.format.linkTarget = String();
    style.format.indexEntry = WString();
    style.format.labelText = String();
    style.format.languageCode = LNG_ENGLISH_US;
    const wchar* s = text ? text : L"";
    // The end test comes after the paragraph is added, so an empty text gives one empty paragraph,
    // and a text ending in LF gets an empty last one.
    for (;;) {
        WString line;
        // CR is dropped here, so CR LF counts as one line end.
        for (; *s && *s != '\n'; s++)
            if (*s == '\t' || *s >= 32)
                line += *s;
        RichParagraph para;
        para.format = format;
        if (!line.IsEmpty())
            para.AddText(line, format);
        out.CatPara(para);
        if (!*s++)
            break;
    }
    return out;
}

RichText AsRichText(const RichEmbed& object)
{
    RichText out;
    RichParagraph para;
    para.AddObject(object, RichCharFormat());
    out.CatPara(para);
    return out;
}

}
