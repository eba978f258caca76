// Fonts and text measuring against GDI, with the same font selected on one memory context for the
// baselines: measuring words from the glyph caches against GetTextExtentPoint32W; one character's
// width against GetCharABCWidthsW; the first measure of a font (handle, metrics and a page of 256
// glyphs read on the miss) against the same GDI calls made directly; a cached handle against creating
// and deleting one.
#include "Bench.h"

#include "draw/FontHandle.h"
#include "draw/FontMetrics.h"
#include "draw/TextMeasure.h"

#include "foundation/Vector.h"
#include "foundation/WString.h"

using namespace Jov;

namespace {

const Font benchFont(2, 0, 13, 0);

// Words of 2 to 11 lower-case letters from a fixed generator, as in running text.
Vector<WString> MakeWords(int count)
{
    Vector<WString> words;
    unsigned state = 12345;
    for (int i = 0; i < count; i++) {
        state = state * 1103515245 + 12345;
        int length = 2 + (state >> 16) % 10;
        WString w;
        for (int j = 0; j < length; j++) {
            state = state * 1103515245 + 12345;
            w.AppendChar('a' + (state >> 16) % 26);
        }
        words.Add(w);
    }
    return words;
}

// A memory context with the font's own handle selected, for the GDI baselines.
class SelectedDc {
public:
    explicit SelectedDc(Font f)
    {
        RealizeFont(f);
        dc_ = CreateCompatibleDC(nullptr);
        old_ = SelectObject(dc_, GetFontHandle(f, 0));
    }
    ~SelectedDc()
    {
        SelectObject(dc_, old_);
        DeleteDC(dc_);
    }
    HDC Dc() const { return dc_; }

private:
    HDC     dc_;
    HGDIOBJ old_;
};

typedef DWORD (WINAPI *GetGlyphIndicesFn)(HDC, LPCWSTR, int, LPWORD, DWORD);

}

JOV_BENCH(font_measure)
{
    const int WORDS = 100000;
    Vector<WString> words = MakeWords(1000);
    SelectedDc s(benchFont);
    for (const WString& w : words)
        MeasureText(w, benchFont);
    // Each pass sums the widths it measured.
    long long width = 0, gdiWidth = 0;
    JovBench::Timing t = JovBench::NsPerOpPair(WORDS, [&] {
        width = 0;
        for (int i = 0; i < WORDS; i++)
            width += MeasureText(words[i % 1000], benchFont).cx;
    }, [&] {
        gdiWidth = 0;
        for (int i = 0; i < WORDS; i++) {
            const WString& w = words[i % 1000];
            SIZE size;
            GetTextExtentPoint32W(s.Dc(), w.Begin(), w.GetLength(), &size);
            gdiWidth += size.cx;
        }
    });
    JovBench::RequireWork(width > 0 && gdiWidth > 0, "measuring words");
    JovBench::Report("MeasureText of a word (cached glyphs)", t.ns, "GetTextExtentPoint32W", t.baselineNs);
}

JOV_BENCH(font_glyph)
{
    const int CHARS = 1000000;
    SelectedDc s(benchFont);
    for (int ch = 'a'; ch <= 'z'; ch++)
        benchFont.CharWidth(ch);
    // Each pass sums the widths it found.
    long long sum = 0, gdiSum = 0;
    auto gdi = [&] {
        gdiSum = 0;
        for (int i = 0; i < CHARS; i++) {
            ABC abc;
            GetCharABCWidthsW(s.Dc(), 'a' + i % 26, 'a' + i % 26, &abc);
            gdiSum += abc.abcA + abc.abcB + abc.abcC;
        }
    };
    JovBench::Timing width = JovBench::NsPerOpPair(CHARS, [&] {
        sum = 0;
        for (int i = 0; i < CHARS; i++)
            sum += benchFont.CharWidth('a' + i % 26);
    }, gdi);
    JovBench::RequireWork(sum > 0 && gdiSum > 0, "character widths");
    JovBench::Timing metrics = JovBench::NsPerOpPair(CHARS, [&] {
        sum = 0;
        for (int i = 0; i < CHARS; i++)
            sum += GetGlyphMetrics(benchFont, 'a' + i % 26).advance;
    }, gdi);
    JovBench::RequireWork(sum > 0, "glyph metrics");
    JovBench::Report("Font::CharWidth (cache hit)", width.ns, "GetCharABCWidthsW", width.baselineNs);
    JovBench::Report("GetGlyphMetrics (cache hit)", metrics.ns, "GetCharABCWidthsW", metrics.baselineNs);
}

// Every measure asks for a font not seen before (a new width), so that its handle, its metrics and
// its first page of glyphs are all read; the baseline makes the same GDI calls itself.
JOV_BENCH(font_miss)
{
    const int FONTS = 200;
    static int nextWidth = 1;
    long long width = 0;
    auto framework = [&] {
        for (int i = 0; i < FONTS; i++)
            width += MeasureText(L"a", Font(2, 0, 13, nextWidth++)).cx;
    };
    GetGlyphIndicesFn glyphIndices = (GetGlyphIndicesFn)(void*)GetProcAddress(GetModuleHandleA("gdi32"),
                                                                               "GetGlyphIndicesW");
    HDC dc = CreateCompatibleDC(nullptr);
    long long gdiWidth = 0;
    auto gdi = [&] {
        for (int i = 0; i < FONTS; i++) {
            HFONT font = CreateFontA(-13, nextWidth++, 0, 0, 400, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, 0,
                                     DEFAULT_QUALITY, 0, "Arial");
            HGDIOBJ old = SelectObject(dc, font);
            TEXTMETRICA tm;
            GetTextMetricsA(dc, &tm);
            ABC o;
            GetCharABCWidthsA(dc, 'o', 'o', &o);
            ABC abc[256];
            GetCharABCWidthsW(dc, 0, 255, abc);
            wchar chars[256];
            WORD indices[256];
            for (int c = 0; c < 256; c++)
                chars[c] = wchar(c);
            glyphIndices(dc, chars, 256, indices, GGI_MARK_NONEXISTING_GLYPHS);
            SelectObject(dc, old);
            DeleteObject(font);
            gdiWidth += abc['o'].abcB;
        }
    };
    // The first fonts of a face cost the platform more (its files are opened and parsed): one round
    // of each before timing.
    framework();
    gdi();
    JovBench::Timing t = JovBench::NsPerOpPair(FONTS, framework, gdi);
    DeleteDC(dc);
    JovBench::RequireWork(width > 0 && gdiWidth > 0, "first measures of new fonts");
    JovBench::Report("first MeasureText of a font (all misses)", t.ns, "the same GDI calls", t.baselineNs);
}

JOV_BENCH(font_handle)
{
    const int HANDLES = 100000;
    Font realized = benchFont;
    RealizeFont(realized);
    GetFontHandle(realized, 0);
    LOGFONTW lf = {};
    lf.lfHeight = -13;
    lf.lfWeight = 400;
    lf.lfCharSet = DEFAULT_CHARSET;
    wcscpy(lf.lfFaceName, L"Arial");
    const int CREATED = 10000;
    // Each pass counts the handles it got.
    int handles = 0, created = 0;
    JovBench::Timing t = JovBench::NsPerOpPair(HANDLES, [&] {
        handles = 0;
        for (int i = 0; i < HANDLES; i++)
            handles += GetFontHandle(realized, 0) != nullptr;
    }, CREATED, [&] {
        created = 0;
        for (int i = 0; i < CREATED; i++) {
            HFONT font = CreateFontIndirectW(&lf);
            created += font != nullptr;
            DeleteObject(font);
        }
    });
    JovBench::RequireWork(handles == HANDLES && created == CREATED, "font handles");
    JovBench::Report("GetFontHandle (cache hit)", t.ns, "CreateFontIndirectW+DeleteObject", t.baselineNs);
}
