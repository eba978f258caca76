// Test targets for the drawing interface. LogDraw writes one line per slot call, keeps the state
// depth its pushes and pops make, and keeps the text calls whole; the replay, data and painting slots
// keep Draw's defaults, so what they do shows up as the slot calls they make. ByteWriter builds
// command bytes by hand, as the format table gives them.
#pragma once

#include "draw/DrawInterface.h"
#include "draw/Drawing.h"
#include "foundation/NumberFormat.h"
#include "foundation/Vector.h"
#include "services/MemStream.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace JovTest {

inline Jov::String ColorText(Jov::Color c)
{
    return Jov::IsNull(c) ? Jov::String("null") : Jov::ColorHtmlCode(c);
}

// Owns copies of what the call passed, since EmitText gets only pointers for the text and for dx.
struct TextCall : Jov::Moveable<TextCall> {
    Jov::Point        pos;
    int               angle;
    Jov::WString      text;
    Jov::Font         font;
    Jov::Color        ink;
    Jov::Vector<int>  dx;       // empty when the call passed none
};

// A test can set flags, clipResult and resolution before drawing, and read log, texts and the
// depths afterwards. The log is compared as text, so a change to the format of a line changes
// every string it is compared with.
class LogDraw : public Jov::Draw {
public:
    Jov::Vector<Jov::String> log;
    Jov::Vector<TextCall>    texts;
    int                      flags = Jov::TargetScreen;
    int                      depth = 0;
    int                      lowestDepth = 0;   // below 0: a pop without its push
    // Returned by every clip slot and by TestRectVisible; false plays a target on which nothing is
    // visible.
    bool                     clipResult = true;
    Jov::Size                resolution = Jov::Size(96, 96);

    int  GetTargetFlags() const override  { return flags; }
    void BeginPage() override             { Put("BeginPage"); }
    void FinishPage() override            { Put("FinishPage"); }
    void PushState() override             { Put("PushState"); depth++; }
    void PopState() override
    {
        Put("PopState");
        // Keeps the minimum: a pop at depth 0 gives -1 here, and a later push that brings depth
        // back to 0 does not hide it.
        if (--depth < lowestDepth)
            lowestDepth = depth;
    }
    void PushOffset(Jov::Point p) override { Put("PushOffset", p.x, p.y); depth++; }
    // The depth goes up even when the answer is false, so the caller owes a PopState either way.
    bool PushClip(const Jov::Rect& r) override       { PutRect("PushClip", r); depth++; return clipResult; }
    bool PushClipOffset(const Jov::Rect& r) override { PutRect("PushClipOffset", r); depth++; return clipResult; }
    bool ClipExclude(const Jov::Rect& r) override    { PutRect("ClipExclude", r); return clipResult; }
    bool ClipIntersect(const Jov::Rect& r) override  { PutRect("ClipIntersect", r); return clipResult; }
    bool TestRectVisible(const Jov::Rect& r) const override
    {
        // The interface makes this query const, yet it has to be logged. The cast is valid as long
        // as the LogDraw object itself is not declared const.
        const_cast<LogDraw*>(this)->PutRect("TestRectVisible", r);
        return clipResult;
    }
    void EmitRect(int x, int y, int cx, int cy, Jov::Color c) override
    {
        Put("Rect", x, y, cx, cy, ColorText(c));
    }
    void EmitImage(int x, int y, int cx, int cy, const Jov::Image& img, const Jov::Rect& src, Jov::Color c) override
    {
        // An 8 x 8 image drawn whole at (1, 2) with a Null colour gives "Image 1 2 8 8 8x8 src 0 0
        // 8 8 null".
        Jov::String line = Line("Image", x, y, cx, cy);
        line << " " << img.GetWidth() << "x" << img.GetHeight() << " src " << src.left << " " << src.top << " "
             << src.right << " " << src.bottom << " " << ColorText(c);
        log.Add(line);
    }
    void EmitLine(int x1, int y1, int x2, int y2, int width, Jov::Color c) override
    {
        Jov::String line = Line("Line", x1, y1, x2, y2);
        line << " " << width << " " << ColorText(c);
        log.Add(line);
    }
    void EmitPolyPolyline(const Jov::Point* v, int vc, const int* counts, int cc, int width, Jov::Color c,
                          Jov::Color doxor) override
    {
        // One line from (0, 0) to (5, 5) of width 1 gives "PolyPolyline 0,0 5,5 [2] 1 null null"
        // when both colours are Null.
        Jov::String line = "PolyPolyline" + Points(v, vc) + Ints(counts, cc);
        line << " " << width << " " << ColorText(c) << " " << ColorText(doxor);
        log.Add(line);
    }
    void EmitPolyPolyPolygon(const Jov::Point* v, int vc, const int* sub, int scc, const int* dis, int dcc,
                             Jov::Color fill, int width, Jov::Color outline, Jov::uint64 pattern,
                             Jov::Color doxor) override
    {
        Jov::String line = "PolyPolyPolygon" + Points(v, vc) + Ints(sub, scc) + Ints(dis, dcc);
        line << " " << ColorText(fill) << " " << width << " " << ColorText(outline) << " "
             << Jov::String(std::to_string(pattern).c_str()) << " " << ColorText(doxor);
        log.Add(line);
    }
    void EmitArc(const Jov::Rect& r, Jov::Point start, Jov::Point end, int width, Jov::Color c) override
    {
        Jov::String line = Line("Arc", r.left, r.top, r.right, r.bottom);
        line << " " << start.x << " " << start.y << " " << end.x << " " << end.y << " " << width << " "
             << ColorText(c);
        log.Add(line);
    }
    void EmitEllipse(const Jov::Rect& r, Jov::Color fill, int width, Jov::Color pen) override
    {
        Jov::String line = Line("Ellipse", r.left, r.top, r.right, r.bottom);
        line << " " << ColorText(fill) << " " << width << " " << ColorText(pen);
        log.Add(line);
    }
    void EmitText(int x, int y, int angle, const Jov::wchar* text, Jov::Font font, Jov::Color ink, int n,
                  const int* dx) override
    {
        // Only position, angle and length go into the log; text, font, ink and dx have to be
        // checked in texts, which gets one entry for each Text line, in the same order.
        Put("Text", x, y, angle, n);
        TextCall& t = texts.AddNew();
        t.pos = Jov::Point(x, y);
        t.angle = angle;
        // n decides the length, so the source needs no terminating zero.
        t.text = Jov::WString(text, n);
        t.font = font;
        t.ink = ink;
        if (dx)
            for (int i = 0; i < n; i++)
                t.dx.Add(dx[i]);
    }
    Jov::Size GetNativeResolution() const override { return resolution; }
    // The flag is set, not counted: after two calls a single EndNativeUnits clears it.
    void BeginNativeUnits() override      { Put("BeginNativeUnits"); flags |= Jov::TargetNativeUnits; }
    void EndNativeUnits() override        { Put("EndNativeUnits"); flags &= ~Jov::TargetNativeUnits; }
    int  GetStateDepth() const override   { return depth; }

    // The lines joined by "; ", for comparing a whole sequence at once.
    std::string Joined() const
    {
        std::string s;
        for (const Jov::String& line : log)
            s += (s.empty() ? "" : "; ") + std::string(line.Begin());
        return s;
    }
    // Depths and flags stay as they are, so pushes and pops can still be checked for balance
    // across a Clear.
    void Clear()
    {
        log.Clear();
        texts.Clear();
    }

private:
    template <class... A>
    static Jov::String Line(const char* name, A... operands)
    {
        // Each operand is preceded by a space, left to right: PushOffset with 3 and 4 gives
        // "PushOffset 3 4", and a call without operands leaves the bare name.
        Jov::String line = name;
        ((line << " " << operands), ...);
        return line;
    }
    template <class... A>
    void Put(const char* name, A... operands) { log.Add(Line(name, operands...)); }
    // Logs the four edges, unlike EmitRect, which logs a position and a size: the rectangle (10,
    // 10, 30, 20) ends in 30 20 here and in 20 10 there.
    void PutRect(const char* name, const Jov::Rect& r) { Put(name, r.left, r.top, r.right, r.bottom); }
    static Jov::String Points(const Jov::Point* v, int n)
    {
        Jov::String s;
        for (int i = 0; i < n; i++)
            s << " " << v[i].x << "," << v[i].y;
        return s;
    }
    static Jov::String Ints(const int* v, int n)
    {
        Jov::String s = " [";
        for (int i = 0; i < n; i++)
            s << (i ? " " : "") << v[i];
        s << "]";
        return s;
    }
};

// Command bytes written by hand: ints, colours and points as 4-byte little-endian words, packed ints
// as one byte v + 1 (below 255) or 0xFF and four bytes.
class ByteWriter {
public:
    ByteWriter& Packed(int v)
    {
        // Unsigned arithmetic keeps v + 1 defined for the largest int. 0 becomes 01, 253 becomes
        // FE and -1 becomes 00; 254 gives 255, which no longer fits the short form, so it becomes
        // FF FF 00 00 00, the last four bytes holding v + 1 and not v.
        Jov::dword u = Jov::dword(v) + 1;
        if (u < 255)
            return Byte(int(u));
        Byte(0xFF);
        return Int(int(u));
    }
    ByteWriter& Byte(int b)             { s_.PutByte(b); return *this; }
    ByteWriter& Int(int v)              { s_.Put32LE(v); return *this; }
    // Writes no count; where the format needs one, the caller adds it first.
    ByteWriter& Ints(std::initializer_list<int> v) { for (int x : v) Int(x); return *this; }
    ByteWriter& Colour(Jov::Color c)    { return Int(int(c.GetRaw())); }
    ByteWriter& Pt(int x, int y)        { return Int(x).Int(y); }
    ByteWriter& Rc(int l, int t, int r, int b) { return Int(l).Int(t).Int(r).Int(b); }
    // Low byte first: 0x0102 gives 02 01 and then six zero bytes.
    ByteWriter& Quad(Jov::uint64 v)     { for (int i = 0; i < 8; i++) Byte(int(v >> (8 * i)) & 0xFF); return *this; }
    ByteWriter& Wide(const wchar_t* s)  { for (; *s; s++) s_.Put16LE(*s); return *this; }
    // Anything that serializes itself: fonts, images, drawings, paintings, Strings.
    template <class T>
    ByteWriter& Stored(T x)             { x.Serialize(s_); return *this; }
    ByteWriter& Text(Jov::String t)     { s_.SerializeString(t); return *this; }
    Jov::String Get()                   { return s_.GetText(); }

private:
    Jov::StringStream s_;
};

// The bytes as hex, for readable mismatches.
inline std::string Hex(const Jov::String& s)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string h;
    for (int i = 0; i < s.GetLength(); i++) {
        // char may be signed, and a byte such as 0xA1 would then shift to a negative index into
        // digits.
        Jov::byte b = Jov::byte(s[i]);
        h += digits[b >> 4];
        h += digits[b & 15];
        h += ' ';
    }
    return h;
}

// Puts hand-written command bytes straight into a Drawing. They are not checked here, so malformed
// data can be built as well.
inline Jov::Drawing MakeDrawing(Jov::Size size, const Jov::String& data, const Jov::ValueArray& values = Jov::ValueArray())
{
    Jov::Drawing d;
    d.size = size;
    d.data = data;
    d.values = values;
    return d;
}

}
