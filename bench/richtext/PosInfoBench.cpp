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
    // Each pass sums what its queries answered: positions at the end of the document are far from 0.
    long long sum = 0, baselineSum = 0;
    auto info = [&] {
        sum = 0;
        for (int i = 0; i < QUERIES; i++)
            sum += text.GetPosInfo(end - (i & 7), 9).chr;
    };
    Timing walk = NsPerOpPair(QUERIES, info, [&] {
        baselineSum = 0;
        for (int i = 0; i < QUERIES; i++)
            baselineSum += text.GetPartPos(text.GetPartCount() - 1 - (i & 7));
    });
    RequireWork(sum > 0 && baselineSum > 0, "GetPosInfo and the walk");
    Report("GetPosInfo at the end of 10^4 paragraphs", walk.ns, "walk over the part lengths", walk.baselineNs);
    const int PLAIN = 20;
    Timing plain = NsPerOpPair(QUERIES, info, PLAIN, [&] {
        baselineSum = 0;
        for (int i = 0; i < PLAIN; i++)
            baselineSum += text.GetPlainText(false).GetLength();
    });
    RequireWork(baselineSum > 0, "GetPlainText");
    Report("GetPosInfo at the end of 10^4 paragraphs", plain.ns, "GetPlainText of the document", plain.baselineNs);
    Note("GetPosInfo: %.2f us per query", walk.ns / 1000);

    const Rect page(0, 0, 3968, 6144);
    text.GetHeight(page);
    const int HEIGHTS = 20;
    Timing caret = NsPerOpPair(QUERIES, [&] {
        sum = 0;
        for (int i = 0; i < QUERIES; i++)
            sum += text.GetCaret(end - (i & 7), page).top;
    }, HEIGHTS, [&] {
        baselineSum = 0;
        for (int i = 0; i < HEIGHTS; i++)
            baselineSum += text.GetHeight(page).y;
    });
    RequireWork(sum > 0 && baselineSum > 0, "GetCaret and GetHeight");
    Report("GetCaret at the end of 10^4 laid-out paragraphs", caret.ns, "GetHeight of the document", caret.baselineNs);
}
