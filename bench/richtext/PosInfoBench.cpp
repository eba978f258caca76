// What a keystroke's position query costs at the end of a long document: GetPosInfo at the end of
// 10^4 paragraphs, against the bare walk over the parts that finding the paragraph needs (the sum of
// the part lengths up to the last part) and against a walk that unpacks every paragraph (the plain
// text of the document). Beside them, the caret at the end of the laid-out document against one
// height walk of it: what a caret query costs once the layout is cached.
#include "Bench.h"

#include "richtext/Document.h"

namespace {

using namespace JovBench;
using namespace Jov;

const int PARAGRAPHS = 10000;

RichText LongDocument()
{
    RichText text;
    RichCharFormat bold;
    bold.font.flags = Font::BOLD;
    for (int i = 0; i < PARAGRAPHS; i++) {
        RichParagraph p;
        p.AddText(WString(L"A paragraph of a long text, "), RichCharFormat());
        p.AddText(WString(L"some of it bold, "), bold);
        p.AddText(WString(L"as a letter or a report would have it."), RichCharFormat());
        text.CatPara(p);
    }
    return text;
}

}

JOV_BENCH(posinfo)
{
    RichText text = LongDocument();
    int end = text.GetLength();
    const int QUERIES = 2000;
    double info = NsPerOp(QUERIES, [&] {
        for (int i = 0; i < QUERIES; i++)
            Keep(text.GetPosInfo(end - (i & 7), 9).chr);
    });
    double walk = NsPerOp(QUERIES, [&] {
        for (int i = 0; i < QUERIES; i++)
            Keep(text.GetPartPos(text.GetPartCount() - 1 - (i & 7)));
    });
    Report("GetPosInfo at the end of 10^4 paragraphs", info, "walk over the part lengths", walk);
    const int PLAIN = 20;
    double plain = NsPerOp(PLAIN, [&] {
        for (int i = 0; i < PLAIN; i++)
            Keep(text.GetPlainText(false).GetLength());
    });
    Report("GetPosInfo at the end of 10^4 paragraphs", info, "GetPlainText of the document", plain);
    Note("GetPosInfo: %.2f us per query", info / 1000);

    const Rect page(0, 0, 3968, 6144);
    text.GetHeight(page);
    double caret = NsPerOp(QUERIES, [&] {
        for (int i = 0; i < QUERIES; i++)
            Keep(text.GetCaret(end - (i & 7), page).top);
    });
    const int HEIGHTS = 20;
    double height = NsPerOp(HEIGHTS, [&] {
        for (int i = 0; i < HEIGHTS; i++)
            Keep(text.GetHeight(page).y);
    });
    Report("GetCaret at the end of 10^4 laid-out paragraphs", caret, "GetHeight of the document", height);
}
