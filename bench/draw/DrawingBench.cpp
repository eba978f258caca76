// Recorded drawings: replaying a recording of 10^5 primitives (rectangles, lines, polygons, text) at
// identity and scaled into a target that only counts its slot calls, against the same public calls
// made directly on that target (the decoding cost; the GDI comparison belongs to the GDI target);
// and recording those calls into DrawingDraw, against writing the same bytes straight into a
// StringStream.
#include "Bench.h"

#include "draw/DrawingDraw.h"

using namespace Jov;

namespace {

// Both benchmarks divide their time by this count. It is a multiple of 4, so the switch on i & 3
// gives 25,000 primitives of each kind.
const int PRIMITIVES = 100000;
const Font benchFont(2, 0, 13, 0);
// Vertices are offsets from the primitive's place; the last one has x = -5, so a polygon placed at
// x = 0 reaches left of the 1000 x 1000 area.
const Point pentagon[] = { Point(0, 0), Point(20, 0), Point(25, 15), Point(10, 25), Point(-5, 15) };
const wchar* const label = L"Hello world";
// Must match the characters in label, and WritePrimitives stores it plus one in a single byte, so
// it has to stay below 255.
const int labelLength = 11;

// Draws nothing: the slots that change state or emit a primitive only add one to calls, so the
// time measured is that of reaching them. The clip slots and TestRectVisible answer true, so that
// a caller asking about visibility has no reason to skip a primitive. The two const queries are
// not counted.
class CountingDraw : public Draw {
public:
    long long calls = 0;

    int   GetTargetFlags() const override                            { return TargetScreen; }
    void  PushState() override                                       { calls++; }
    void  PopState() override                                        { calls++; }
    void  PushOffset(Point) override                                 { calls++; }
    bool  PushClip(const Rect&) override                             { calls++; return true; }
    bool  PushClipOffset(const Rect&) override                       { calls++; return true; }
    bool  ClipExclude(const Rect&) override                          { calls++; return true; }
    bool  ClipIntersect(const Rect&) override                        { calls++; return true; }
    bool  TestRectVisible(const Rect&) const override                { return true; }
    void  EmitRect(int, int, int, int, Color) override               { calls++; }
    void  EmitImage(int, int, int, int, const Image&, const Rect&, Color) override { calls++; }
    void  EmitLine(int, int, int, int, int, Color) override          { calls++; }
    void  EmitPolyPolyline(const Point*, int, const int*, int, int, Color, Color) override { calls++; }
    void  EmitPolyPolyPolygon(const Point*, int, const int*, int, const int*, int, Color, int, Color, uint64,
                              Color) override { calls++; }
    void  EmitArc(const Rect&, Point, Point, int, Color) override    { calls++; }
    void  EmitEllipse(const Rect&, Color, int, Color) override       { calls++; }
    void  EmitText(int, int, int, const wchar*, Font, Color, int, const int*) override { calls++; }
};

// Each primitive at its own place in a 1000 x 1000 area, in turn a rectangle, a line, a polygon and a
// text.
void PaintPrimitives(Draw& w)
{
    Point moved[5];
    for (int i = 0; i < PRIMITIVES; i++) {
        // The place follows from i alone, so every pass paints the same. For i = 30, x = 1110 %
        // 1000 = 110 and y = 1590 % 1000 = 590, and 30 & 3 = 2 picks a polygon. Places recur every
        // 1000 primitives.
        int x = i * 37 % 1000, y = i * 53 % 1000;
        switch (i & 3) {
        case 0:
            w.FillRect(x, y, 30, 20, Color(i & 255, 0, 0));
            break;
        case 1:
            w.PutLine(x, y, x + 40, y + 10, 1, Blue());
            break;
        case 2:
            for (int k = 0; k < 5; k++)
                moved[k] = Point(pentagon[k].x + x, pentagon[k].y + y);
            w.PutPolygon(moved, 5, Green(), 1, Black());
            break;
        default:
            w.PutText(x, y, label, benchFont, Black(), labelLength);
            break;
        }
    }
}

// The bytes DrawingDraw writes for PaintPrimitives, written with the stream's own calls.
void WritePrimitives(StringStream& s)
{
    static const int polygonCount = 5;
    for (int i = 0; i < PRIMITIVES; i++) {
        int x = i * 37 % 1000, y = i * 53 % 1000;
        switch (i & 3) {
        case 0:
            // Each kind's code goes out one higher than its constant. With five 32-bit values
            // after it, a rectangle takes 21 bytes.
            s.PutByte(DRAWING_RECT + 1);
            s.Put32LE(x);
            s.Put32LE(y);
            s.Put32LE(30);
            s.Put32LE(20);
            s.Put32LE(int(Color(i & 255, 0, 0).GetRaw()));
            break;
        case 1:
            s.PutByte(DRAWING_LINE + 1);
            s.Put32LE(x);
            s.Put32LE(y);
            // A line stores its absolute end point, where a rectangle stores its size.
            s.Put32LE(x + 40);
            s.Put32LE(y + 10);
            s.Put32LE(1);
            s.Put32LE(int(Blue().GetRaw()));
            break;
        case 2:
            s.PutByte(DRAWING_POLY_POLY_POLYGON + 1);
            s.PutByte(3);
            s.Put32LE(int(Green().GetRaw()));
            s.Put32LE(1);
            s.Put32LE(int(Black().GetRaw()));
            // These two zeros fill the 64-bit value in halves, and the -1 after them is the last
            // colour slot, for which PaintPrimitives passes nothing.
            s.Put32LE(0);
            s.Put32LE(0);
            s.Put32LE(-1);
            // Three counts precede the points, because a reader needs them to know how much
            // follows: 5 vertices, then one entry in each of the two count arrays written after
            // the points.
            s.Put32LE(polygonCount);
            s.Put32LE(1);
            s.Put32LE(1);
            for (int k = 0; k < 5; k++) {
                s.Put32LE(pentagon[k].x + x);
                s.Put32LE(pentagon[k].y + y);
            }
            s.Put32LE(polygonCount);
            s.Put32LE(polygonCount);
            break;
        default: {
            s.PutByte(DRAWING_TEXT + 1);
            s.Put32LE(x);
            s.Put32LE(y);
            s.Put32LE(0);
            // Serialize runs on a local copy, leaving the const benchFont alone.
            Font f = benchFont;
            f.Serialize(s);
            s.Put32LE(int(Black().GetRaw()));
            s.PutByte(labelLength + 1);
            s.PutByte(0xFF);
            s.PutChars16(label, labelLength);
            s.PutByte(0);
            break;
        }
        }
    }
}

}

JOV_BENCH(drawing_replay)
{
    DrawingDraw recorder(1000, 1000);
    PaintPrimitives(recorder);
    Drawing d = recorder.GetResult();
    CountingDraw target;
    PaintPrimitives(target);
    long long directCalls = target.calls;
    // Zeroed so that the direct pass is not included in the replay's count.
    target.calls = 0;
    target.PutDrawing(Rect(0, 0, 1000, 1000), d);
    long long replayCalls = target.calls;
    JovBench::RequireWork(directCalls >= PRIMITIVES && replayCalls >= PRIMITIVES, "the replay reached the target");
    auto direct = [&] { PaintPrimitives(target); };
    JovBench::Timing identity = JovBench::NsPerOpPair(PRIMITIVES, [&] { target.PutDrawing(Rect(0, 0, 1000, 1000), d); },
                                                      direct);
    // The recording is 1000 x 1000, so this target rectangle scales by 1.5 and 0.75: a 30 x 20
    // rectangle becomes 45 x 15. The baseline stays unscaled.
    JovBench::Timing scaled = JovBench::NsPerOpPair(PRIMITIVES, [&] { target.PutDrawing(Rect(0, 0, 1500, 750), d); },
                                                    direct);
    JovBench::Report("replay 10^5 primitives at identity", identity.ns, "direct calls", identity.baselineNs);
    JovBench::Report("replay 10^5 primitives scaled 1.5 x 0.75", scaled.ns, "direct calls", scaled.baselineNs);
    // Both counts were taken before the timing, since the timed passes keep adding to
    // target.calls.
    JovBench::Note("recording of %d bytes; %lld slot calls direct, %lld replayed (the clip and its pop)",
                   d.data.GetLength(), directCalls, replayCalls);
}

JOV_BENCH(drawing_record)
{
    String direct;
    Drawing recorded;
    // Construction and fetching the result are timed on both sides. The results go to outer
    // variables, so the last pass of each can be compared afterwards.
    JovBench::Timing t = JovBench::NsPerOpPair(PRIMITIVES, [&] {
        DrawingDraw w(1000, 1000);
        PaintPrimitives(w);
        recorded = w.GetResult();
    }, [&] {
        StringStream s;
        WritePrimitives(s);
        direct = s.GetText();
    });
    // Any change to PaintPrimitives or to the recorded format must be repeated in WritePrimitives,
    // or this comparison fails. The length test keeps two empty results from passing as equal.
    JovBench::RequireWork(recorded.data.GetLength() > 0 && recorded.data == direct,
                          "the baseline wrote the bytes of the recording");
    JovBench::Report("record 10^5 primitives into DrawingDraw", t.ns, "StringStream", t.baselineNs);
}
