// Laying a document of 10^4 paragraphs out on pages again after one paragraph in its middle was
// edited (GetHeight once more), against the cold layout of the same document: with one paragraph
// to break into lines again the rest is the walk over cached line heights.
#include "Bench.h"

#include "richtext/Document.h"

namespace {

using namespace JovBench;
using namespace Jov;

const int PARAGRAPHS = 10000;

WString Sentence(unsigned& state)
{
    WString text;
    for (int i = 0; i < 40; i++) {
        state = state * 1103515245 + 12345;
        int length = 2 + (state >> 16) % 9;
        for (int j = 0; j < length; j++) {
            state = state * 1103515245 + 12345;
            text.AppendChar('a' + (state >> 16) % 26);
        }
        text.AppendChar(' ');
    }
    return text;
}

}

JOV_BENCH(documentlayout)
{
    RichText doc;
    unsigned state = 77;
    for (int i = 0; i < PARAGRAPHS; i++) {
        RichParagraph p;
        p.AddText(Sentence(state), RichCharFormat());
        doc.CatPara(p, doc.GetStyles());
    }
    // Every cold layout is for another width, so no paragraph's lines are reused. The two sides cannot
    // take turns: a cold layout at another width would leave the edited one nothing to reuse.
    int width = 3000;
    PagePos end;
    double cold = NsPerOp(1, [&] { end = doc.GetHeight(Rect(0, 0, ++width, 6000)); });
    const Rect page(0, 0, width, 6000);
    doc.GetHeight(page);

    const int EDITS = 50;
    RichParagraph edited[2];
    edited[0].AddText(Sentence(state), RichCharFormat());
    edited[1].AddText(Sentence(state), RichCharFormat());
    int k = 0;
    double again = NsPerOp(EDITS, [&] {
        for (int i = 0; i < EDITS; i++) {
            doc.SetPara(PARAGRAPHS / 2, edited[k++ & 1], doc.GetStyles());
            end = doc.GetHeight(page);
        }
    });
    RequireWork(end.page > 0, "the layout filled pages");
    Note("%d paragraphs on %d pages: cold layout %.1f ms, after an edit %.1f us", PARAGRAPHS, end.page + 1,
         cold / 1e6, again / 1000);
    Report("GetHeight after editing one paragraph", again, "GetHeight of the cold document", cold);
}
