// The packed paragraph form: Pack and Unpack of 10^5 paragraphs of 80 characters with 0, 3 and 20
// format changes, against ToUtf8 and FromUtf8 of the same texts (the floor: the form is the text's
// UTF-8 with the changes between); and an unpack served from the unpack cache against a cold one.
#include "Bench.h"

#include "richtext/Paragraph.h"

#include "foundation/Utf8.h"

#include <cstdio>
#include <initializer_list>

namespace {

using namespace JovBench;
using namespace Jov;

const int PARAGRAPHS = 100000;
const int LENGTH = 80;

// 80 characters of words, a few of them accented, different per paragraph.
WString SampleText(int n)
{
    static const wchar_t* const words[] = {
        L"rich", L"text", L"para", L"graph", L"caf\xE9", L"packed", L"na\xEFve", L"form", L"run", L"zone",
    };
    WString text;
    for (int i = n; text.GetLength() < LENGTH; i = i * 7 + 3) {
        text += words[unsigned(i) % 10];
        text += L' ';
    }
    return text.Mid(0, LENGTH);
}

// changes + 1 runs of the text, alternating between the style's format and a bold, coloured one.
RichParagraph SampleParagraph(int n, int changes)
{
    RichCharFormat plain;
    RichCharFormat marked;
    marked.font.flags = Font::BOLD;
    marked.inkColor = Color(200, 0, 0);
    WString text = SampleText(n);
    RichParagraph p;
    for (int r = 0; r <= changes; r++) {
        int from = r * LENGTH / (changes + 1);
        int to = (r + 1) * LENGTH / (changes + 1);
        p.AddText(text.Mid(from, to - from), r & 1 ? marked : plain);
    }
    return p;
}

void PackAndUnpack(int changes)
{
    Vector<RichParagraph*> paragraphs;
    Vector<WString> texts;
    for (int i = 0; i < PARAGRAPHS; i++) {
        paragraphs.Add(new RichParagraph(SampleParagraph(i, changes)));
        texts.Add(SampleText(i));
    }
    const RichParaFormat style;
    Vector<String> packed;
    packed.Resize(PARAGRAPHS);
    OwningVector<RichEmbed> objects;
    double pack = NsPerOp(PARAGRAPHS, [&] {
        for (int i = 0; i < PARAGRAPHS; i++)
            packed[i] = paragraphs[i]->Pack(style, objects);
    });
    Vector<String> utf8;
    utf8.Resize(PARAGRAPHS);
    double toUtf8 = NsPerOp(PARAGRAPHS, [&] {
        for (int i = 0; i < PARAGRAPHS; i++)
            utf8[i] = ToUtf8(texts[i]);
    });
    char operation[64];
    snprintf(operation, sizeof(operation), "Pack, %d format changes", changes);
    Report(operation, pack, "ToUtf8", toUtf8);

    RichParagraph back;
    double unpack = NsPerOp(PARAGRAPHS, [&] {
        for (int i = 0; i < PARAGRAPHS; i++)
            back.Unpack(packed[i], objects, style);
    });
    WString wide;
    double fromUtf8 = NsPerOp(PARAGRAPHS, [&] {
        for (int i = 0; i < PARAGRAPHS; i++)
            wide = FromUtf8(utf8[i]);
    });
    snprintf(operation, sizeof(operation), "Unpack, %d format changes", changes);
    Report(operation, unpack, "FromUtf8", fromUtf8);
    RequireWork(back.GetLength() == LENGTH && back.runs.GetCount() == changes + 1,
                "the round trip gave the paragraph back");
    for (RichParagraph* p : paragraphs)
        delete p;
}

}

JOV_BENCH(packedparagraph)
{
    Note("%d paragraphs of %d characters; per paragraph below", PARAGRAPHS, LENGTH);
    for (int changes : { 0, 3, 20 })
        PackAndUnpack(changes);

    // The same stored paragraph unpacked again and again, as layout, paint and caret queries do: with
    // its serial as the key every unpack after the first takes the copy the last one left. The cache
    // is left as the groups before left it: in a full run it is full of their paragraphs.
    const RichParaFormat style;
    OwningVector<RichEmbed> objects;
    String content = SampleParagraph(1, 3).Pack(style, objects);
    int entries = UnpackedParagraphCache().GetCount();
    double cold = NsPerOp(PARAGRAPHS, [&] {
        for (int i = 0; i < PARAGRAPHS; i++) {
            RichParagraph p;
            p.Unpack(content, objects, style);
            Keep(p);
        }
    });
    double cached = NsPerOp(PARAGRAPHS, [&] {
        for (int i = 0; i < PARAGRAPHS; i++) {
            RichParagraph p;
            p.SetCacheKey(12345, 0);
            p.Unpack(content, objects, style);
            Keep(p);
        }
    });
    // Served with no content at all: only the cache can give the runs.
    RichParagraph served;
    served.SetCacheKey(12345, 0);
    served.Unpack(String(), objects, style);
    RequireWork(served.runs.GetCount() == 4, "the unpack cache served the paragraph");
    served.cacheKey = 0;
    Report("Unpack served by the unpack cache, 3 changes", cached, "cold Unpack", cold);
    Note("the cache held %d entries of earlier work", entries);
    UnpackedParagraphCache().Clear();
}
