// What the theme tests compare with: uxtheme reached without the code under test (its own exports and
// handles), parts it draws into a DIB over a given ground, the first pixel where two images differ,
// a fixture that starts every test with no theme data kept, and a count of the DrawThemeBackground
// calls the framework makes through its function table.
#pragma once

#include "GdiTestSupport.h"

#include "draw/Theme.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace JovTest {

struct Uxtheme {
    HMODULE module = LoadLibraryA("uxtheme.dll");
    HTHEME  (WINAPI* open)(HWND, LPCWSTR);
    HRESULT (WINAPI* draw)(HTHEME, HDC, int, int, const RECT*, const RECT*);
    HRESULT (WINAPI* partSize)(HTHEME, HDC, int, int, RECT*, int, SIZE*);
    HRESULT (WINAPI* contentRect)(HTHEME, HDC, int, int, const RECT*, RECT*);
    HRESULT (WINAPI* color)(HTHEME, int, int, int, COLORREF*);
    HRESULT (WINAPI* integer)(HTHEME, int, int, int, int*);
    HRESULT (WINAPI* boolean)(HTHEME, int, int, int, BOOL*);
    BOOL    (WINAPI* defined)(HTHEME, int, int);

    template <class F>
    void Bind(F& f, const char* name)
    {
        f = reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(module, name)));
    }
    Uxtheme()
    {
        Bind(open, "OpenThemeData");
        Bind(draw, "DrawThemeBackground");
        Bind(partSize, "GetThemePartSize");
        Bind(contentRect, "GetThemeBackgroundContentRect");
        Bind(color, "GetThemeColor");
        Bind(integer, "GetThemeInt");
        Bind(boolean, "GetThemeBool");
        Bind(defined, "IsThemePartDefined");
    }
    // Opened once per class: under Wine an open costs a quarter of a millisecond, and the handles
    // are never closed.
    HTHEME Theme(int widget)
    {
        HTHEME& theme = themes_[widget];
        if (!theme)
            theme = open(nullptr, Jov::WString(Jov::ThemeClassNames[widget]).Begin());
        return theme;
    }

private:
    HTHEME themes_[Jov::THEME_CLASS_COUNT] = {};
};

inline Uxtheme& Direct()
{
    static Uxtheme ux;
    return ux;
}

// The context the direct paints go to, kept and grown as needed: under Wine the first drawing on a
// fresh context costs ten times what a later one does.
inline DibContext& DirectContext(Jov::Size size)
{
    static std::unique_ptr<DibContext> dib;
    if (!dib || dib->cx < size.cx || dib->cy < size.cy) {
        Jov::Size grown(std::max(size.cx, dib ? dib->cx : 0), std::max(size.cy, dib ? dib->cy : 0));
        dib.reset();
        dib = std::make_unique<DibContext>(grown.cx, grown.cy);
    }
    return *dib;
}

// The opaque ground with the part drawn at r by uxtheme (clipped to clip when given), in a DIB.
inline Jov::Image DrawDirectlyOn(const Jov::Image& ground, int widget, int part, int state, const Jov::Rect& r,
                                 const Jov::Rect* clip = nullptr)
{
    Jov::Size size = ground.GetSize();
    DibContext& dib = DirectContext(size);
    for (int y = 0; y < size.cy; y++)
        std::copy_n(ground[y], size.cx, dib.bits + y * dib.cx);
    if (clip)
        IntersectClipRect(dib.dc, clip->left, clip->top, clip->right, clip->bottom);
    RECT rect = { r.left, r.top, r.right, r.bottom };
    Direct().draw(Direct().Theme(widget), dib.dc, part, state, &rect, nullptr);
    SelectClipRgn(dib.dc, nullptr);
    GdiFlush();
    Jov::PixelBuffer b(size);
    for (int y = 0; y < size.cy; y++)
        for (int x = 0; x < size.cx; x++) {
            b[y][x] = dib.bits[y * dib.cx + x];
            b[y][x].a = 255;
        }
    return Jov::Image(b);
}

inline Jov::Image DrawDirectly(int widget, int part, int state, Jov::Size size, Jov::Color paper,
                               const Jov::Rect& r, const Jov::Rect* clip = nullptr)
{
    return DrawDirectlyOn(SolidImage(size.cx, size.cy, Opaque(paper)), widget, part, state, r, clip);
}

inline Jov::Image DrawDirectly(int widget, int part, int state, Jov::Size size, Jov::Color paper)
{
    return DrawDirectly(widget, part, state, size, paper, Jov::Rect(Jov::Point(0, 0), size));
}

// "same", or the first pixel where the images differ.
inline std::string Difference(const Jov::Image& a, const Jov::Image& b)
{
    if (a.GetSize() != b.GetSize())
        return "sizes " + std::to_string(a.GetWidth()) + "x" + std::to_string(a.GetHeight()) + " and " +
               std::to_string(b.GetWidth()) + "x" + std::to_string(b.GetHeight());
    for (int y = 0; y < a.GetHeight(); y++)
        for (int x = 0; x < a.GetWidth(); x++)
            if (a[y][x] != b[y][x])
                return "at " + std::to_string(x) + ", " + std::to_string(y) + ": " + PixelText(a[y][x]) + " and " +
                       PixelText(b[y][x]);
    return "same";
}

inline Jov::Value ThemeLook(int widget, int part, int state, int clip = 0, int content_margins = 0)
{
    return Jov::WrapAsValue(Jov::XpElement(widget, part, state, clip, content_margins));
}

// Theme handles, element caches and part images start empty in every test, as after a change of the
// Windows theme, and are left empty.
class FreshTheme : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Direct().module && Direct().Theme(0)) << "Wine's theme is expected to be active";
        Jov::ResetThemeHandles();
    }
    void TearDown() override { Jov::ResetThemeHandles(); }
};

// Counts the DrawThemeBackground calls made through the framework's function table while it lives.
class ScopedThemeDrawCount {
public:
    ScopedThemeDrawCount()
    {
        Jov::ThemeFunctions& f = Jov::GetThemeFunctions();
        original = f.DrawThemeBackground;
        count = 0;
        f.DrawThemeBackground = Counted;
    }
    ~ScopedThemeDrawCount() { Jov::GetThemeFunctions().DrawThemeBackground = original; }

    static inline int count = 0;

private:
    static inline HRESULT (WINAPI* original)(HTHEME, HDC, int, int, const RECT*, const RECT*) = nullptr;

    static HRESULT WINAPI Counted(HTHEME theme, HDC hdc, int part, int state, const RECT* rect, const RECT* clip)
    {
        count++;
        return original(theme, hdc, part, state, rect, clip);
    }
};

}
