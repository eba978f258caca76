// The recorded-drawing readers: a stored Drawing is loaded, then replayed at identity and scaled into
// the recorder, into NilDraw and into a target that follows nested drawings and counts its states;
// a stored Painting is loaded. Seeds are recordings of every opcode, with the objects in the values,
// inline in the bytes, and nested, and the drawings that once ended or stalled a replay into a GDI
// target.
#include "ReadersDrawInternal.h"
#include "FaultDrawings.h"

#include "draw/DrawingDraw.h"
#include "draw/NilDraw.h"
#include "foundation/NumberFormat.h"

#include <initializer_list>

namespace JovHostile {

using namespace Jov;

// The closing nullptr marks the end of the list, since the extern declaration carries no length.
const char* const drawingTokens[] = {
    "\x02", "\x03", "\x05", "\x08", "\x0C", "\x0F", "\x11", "\x12", "\x13", "\xFF", "\xFF\xFF\xFF\x7F",
    "\x01\x80", nullptr,
};

namespace {

// The first component runs 0, 40, 80 up to 200 over the six pixels, so no two are alike and the
// byte cast never wraps.
Image SmallImage()
{
    PixelBuffer b(3, 2);
    for (int i = 0; i < b.GetPixelCount(); i++)
        b.Pixels()[i] = Pixel{ byte(40 * i), 10, 20, 255 };
    return Image(b);
}

// The data mixes an int with a colour, and the size has a fraction. LoadPainting also uses this
// painting as the state a failed load must leave alone.
Painting SamplePainting()
{
    Painting p;
    p.commands = "M 0 0 L 10 10 Z";
    p.data.Add(Value(3));
    p.data.Add(Red());
    p.size = Sizef(10, 12.5);
    return p;
}

// The counts split the six points into two runs of three and must add up to the point count passed
// with them. The five advances match the five characters of "Hello".
const Point zigzag[] = { Point(0, 0), Point(30, 5), Point(10, 40), Point(60, 45), Point(20, 20), Point(25, 30) };
const int zigzagCounts[] = { 3, 3 };
const int advances[] = { 6, 7, 8, 9, 10 };

// Every slot the recorder writes, with one object of each kind in the values.
Drawing EveryOpcode(const Drawing& nested)
{
    DrawingDraw w(64, 48);
    // Save, MoveOrigin, ClipTo and ClipAndMove are paired with the four Restore calls at the end.
    // ExcludeRect and IntersectRect narrow the current state and need no Restore, so adding or
    // dropping an opening call here means changing the Restore calls too.
    w.Save();
    w.MoveOrigin(2, 3);
    w.ClipTo(1, 1, 50, 40);
    w.ClipAndMove(2, 2, 40, 30);
    w.ExcludeRect(5, 5, 2, 2);
    w.IntersectRect(0, 0, 60, 40);
    w.FillRect(1, 2, 30, 20, Red());
    w.PutImage(4, 4, 12, 8, SmallImage(), Rect(1, 0, 3, 2), Blue());
    w.PutDrawing(10, 10, 20, 15, nested);
    w.PutLine(0, 0, 63, 47, 3, Green());
    w.PutEllipse(Rect(5, 5, 40, 30), Yellow(), 2, Black());
    w.EmitText(3, 4, 0, L"Hello", Font(2, Font::BOLD, 12, 0), Black(), 5, advances);
    // This text passes no advances where the one before passes five, so both forms are recorded.
    w.EmitText(3, 30, 900, L"Up", Font(3, 0, 0, 0), Blue(), 2, nullptr);
    w.PutArc(Rect(0, 0, 30, 30), Point(30, 15), Point(15, 0), 1, Red());
    w.PutPolyPolyline(zigzag, 6, zigzagCounts, 2, 2, Red(), Null);
    // A negative outline width stands for a styled pen: by the table in the far-shape reader's
    // MakePen, -3 picks index 2, the dashed one.
    w.PutPolygonWithHoles(zigzag, 6, zigzagCounts, 2, Green(), -3, Black(), 0x55AA55AA55AA55AAull, Null);
    w.PutData(Rect(1, 1, 9, 9), "abc", "kind");
    w.PutPainting(0, 0, 64, 48, SamplePainting());
    w.Restore();
    w.Restore();
    w.Restore();
    w.Restore();
    return w.GetResult();
}

Drawing Simple()
{
    DrawingDraw w(10, 10);
    w.FillRect(0, 0, 10, 10, Blue());
    w.PutLine(0, 0, 9, 9, 1, Red());
    return w.GetResult();
}

// Coordinates are stored as fixed four-byte integers, unlike the opcodes, which go through
// PutPacked.
void PutInts(Stream& s, std::initializer_list<int> v)
{
    for (int x : v)
        s.Put32LE(x);
}

void PutPacked(Stream& s, int v)
{
    s.SerializePackedInt(v);
}

// The objects inline, in their own stored forms, as a drawing with empty values has them.
Drawing Inline()
{
    // A StringStream stores until SetLoading is called, so the same Serialize calls write here and
    // read in the loaders.
    StringStream s;
    PutPacked(s, DRAWING_IMAGE);
    // For an image the target rectangle comes before the object, and the source rectangle and
    // colour follow it.
    PutInts(s, { 1, 2, 6, 4 });
    Image img = SmallImage();
    img.Serialize(s);
    PutInts(s, { 0, 0, 3, 2, -1 });
    // Here the object comes first and its rectangle after it, the reverse of the image above; the
    // painting below has this order too.
    PutPacked(s, DRAWING_DRAWING);
    Drawing inner = Simple();
    inner.Serialize(s);
    PutInts(s, { 5, 5, 25, 25 });
    PutPacked(s, DRAWING_DATA);
    PutInts(s, { 1, 1, 4, 4 });
    String id = "kind", data = "payload";
    s.SerializeString(id);
    s.SerializeString(data);
    PutPacked(s, DRAWING_PAINTING);
    Painting p = SamplePainting();
    p.Serialize(s);
    PutInts(s, { 0, 0, 32, 24 });
    Drawing d;
    // No recorder fills in the size here, and RunDrawing takes it as the rectangle of its identity
    // replay.
    d.size = Size(32, 24);
    d.data = s.GetText();
    return d;
}

String Stored(Drawing d)
{
    StringStream s;
    d.Serialize(s);
    return s.GetText();
}

// What a loaded drawing shows, to compare the loads through both stream windows.
String DrawingText(const Drawing& d)
{
    // Only the lengths of the bytes and values are written out; the hash is what lets LoadBoth
    // notice differing contents of equal length.
    String text = ToTextOf(d);
    text << " " << d.data.GetLength() << " " << d.values.GetCount() << " " << FormatUnsigned(d.GetHashValue());
    return text;
}

// The drawing starts out filled rather than empty, so that a load which clears or half fills it
// before failing is noticed. The size is compared separately, so the check does not depend on
// whether the comparison operator covers it.
bool LoadDrawing(Stream& s, String& text)
{
    Drawing before = Simple();
    Drawing d = before;
    d.Serialize(s);
    if (s.IsError()) {
        if (d != before || d.size != before.size)
            HostileFail("a failed drawing load changed the drawing");
        return false;
    }
    text = DrawingText(d);
    return true;
}

// A target that draws nothing but keeps its state depth and follows nested drawings, as every target
// that inherits Draw's replay does.
class DepthDraw : public Draw {
public:
    int depth = 0;
    // The lowest depth a pop has reached. It reveals a replay that pops its caller's state and
    // pushes another, which the final depth alone would hide.
    int lowest = 0;

    int   GetTargetFlags() const override                            { return TargetScreen | TargetNativeUnits; }
    // Each kind of push adds exactly one, because a single PopState closes any of them.
    void  PushState() override                                       { depth++; }
    void  PopState() override                                        { if (--depth < lowest) lowest = depth; }
    void  PushOffset(Point) override                                 { depth++; }
    bool  PushClip(const Rect&) override                             { depth++; return true; }
    bool  PushClipOffset(const Rect&) override                       { depth++; return true; }
    bool  ClipExclude(const Rect&) override                          { return true; }
    bool  ClipIntersect(const Rect&) override                        { return true; }
    // No clip is kept, so every rectangle is reported visible whatever was pushed before.
    bool  TestRectVisible(const Rect&) const override                { return true; }
    void  EmitRect(int, int, int, int, Color) override               {}
    void  EmitImage(int, int, int, int, const Image&, const Rect&, Color) override {}
    void  EmitLine(int, int, int, int, int, Color) override          {}
    void  EmitPolyPolyline(const Point*, int, const int*, int, int, Color, Color) override {}
    void  EmitPolyPolyPolygon(const Point*, int, const int*, int, const int*, int, Color, int, Color, uint64,
                              Color) override {}
    void  EmitArc(const Rect&, Point, Point, int, Color) override    {}
    void  EmitEllipse(const Rect&, Color, int, Color) override       {}
    void  EmitText(int, int, int, const wchar*, Font, Color, int, const int*) override {}
    int   GetStateDepth() const override                             { return depth; }
};

// What the replay recorded reads back whole, and closes every state it opens.
void CheckRecordedReplay(DrawingDraw& w)
{
    Vector<DrawingCommand> commands;
    if (!ReadDrawingCommands(w.GetResult(), commands)) {
        HostileFail("a replay recorded bytes that do not read back");
        return;
    }
    // The count must end at zero and never fall below it on the way: a pop followed by a push
    // would end at zero, yet fails at the pop.
    int open = 0;
    for (const DrawingCommand& c : commands) {
        // This relies on the push opcodes being numbered without a gap between these two; one
        // numbered outside them would not be counted.
        if (c.opcode >= DRAWING_PUSH_STATE && c.opcode <= DRAWING_PUSH_CLIP_OFFSET)
            open++;
        else if (c.opcode == DRAWING_POP_STATE && --open < 0) {
            HostileFail("a replay popped a state it did not push");
            return;
        }
    }
    if (open)
        HostileFail("a replay left states open");
}

void Replay(const Drawing& d, const Rect& r)
{
    DrawingDraw recorder(64, 48);
    // The qualified name calls the base class replay directly, past any override in the recorder,
    // so the drawing's commands are run one by one. The NilDraw call below does the same.
    recorder.Draw::EmitDrawing(r, d);
    CheckRecordedReplay(recorder);
    NilDraw nil;
    nil.Draw::EmitDrawing(r, d);
    DepthDraw depth;
    // The replay starts one state deep, so that a stray pop has a state to take and shows up as
    // depth 0.
    depth.PushState();
    // Without this, lowest would still be 0 and the test below would report every replay.
    depth.lowest = depth.depth;
    depth.PutDrawing(r, d);
    if (depth.depth != 1 || depth.lowest < 1)
        HostileFail("a replay changed the state depth of its target");
}

// Storing leaves the drawing as it is, and what it stores loads back to the same size and bytes.
void CheckStoring(const Drawing& d)
{
    Drawing copy = d;
    String bytes = Stored(copy);
    if (copy != d || copy.size != d.size)
        HostileFail("storing a drawing changed it");
    StringStream in(bytes);
    in.SetLoading();
    Drawing again;
    again.Serialize(in);
    if (in.IsError())
        HostileFail("a loaded drawing does not load again after storing");
    else if (again.size != d.size || again.data != d.data || again.values.GetCount() != d.values.GetCount())
        HostileFail("a loaded drawing changes when stored and loaded again");
}

// The stored bytes also serve as the equality test for paintings in the checks below, covering
// whatever Serialize writes.
String StoredPainting(Painting p)
{
    StringStream s;
    p.Serialize(s);
    return s.GetText();
}

bool LoadPainting(Stream& s, String& text)
{
    Painting before = SamplePainting();
    Painting p = before;
    p.Serialize(s);
    if (s.IsError()) {
        if (StoredPainting(p) != StoredPainting(before))
            HostileFail("a failed painting load changed the painting");
        return false;
    }
    text = ToTextOf(p);
    text << " " << p.commands.GetLength() << " " << p.data.GetCount() << " " << FormatUnsigned(p.GetHashValue());
    return true;
}

// Stored and loaded twice: a value inside the data may settle on the first round trip (a font whose
// face lies beyond the table), never later.
void CheckPaintingRoundTrip(const Painting& p)
{
    Painting once, twice;
    StringStream first(StoredPainting(p));
    first.SetLoading();
    once.Serialize(first);
    // This stream is built from the painting just loaded, so it must come after the first load;
    // the comparison below is between the second and third storing, not with p itself.
    StringStream second(StoredPainting(once));
    second.SetLoading();
    twice.Serialize(second);
    if (first.IsError() || second.IsError())
        HostileFail("a loaded painting does not load again after storing");
    else if (StoredPainting(twice) != StoredPainting(once))
        HostileFail("a loaded painting changes when stored and loaded again");
}

}

Vector<Value> SampleDrawingValues()
{
    Vector<Value> v;
    v.Add(EveryOpcode(Simple()));
    v.Add(Inline());
    v.Add(Drawing());
    v.Add(SamplePainting());
    v.Add(Painting());
    return v;
}

void DrawingSeeds(Vector<String>& seeds)
{
    // Each pass wraps the previous drawing in a new one, so Simple ends up three levels down, and
    // four in the first seed, where EveryOpcode nests the result once more.
    Drawing nested = Simple();
    for (int i = 0; i < 3; i++) {
        DrawingDraw level(20, 20);
        level.PutDrawing(2, 2, 16, 16, nested);
        level.FillRect(0, 0, 4, 4, Red());
        nested = level.GetResult();
    }
    seeds.Add(Stored(EveryOpcode(nested)));
    seeds.Add(Stored(Inline()));
    seeds.Add(Stored(nested));
    seeds.Add(Stored(Simple()));
    seeds.Add(Stored(Drawing()));
    // These five are added as they come, without passing through Stored.
    seeds.Add(FarAdvanceTextDrawing());
    seeds.Add(FarXorPolylineDrawing());
    seeds.Add(FarWidePolylineDrawing());
    seeds.Add(FarOutlinePolygonDrawing());
    seeds.Add(HugeImageDrawing());
}

// Gives false for input that does not load, and true once a loaded drawing has been through all
// the checks.
bool RunDrawing(const String& input)
{
    if (!LoadBoth(input, LoadDrawing))
        return false;
    // LoadBoth hands out only a verdict, so the drawing is loaded again; the same bytes have just
    // loaded through the same kind of stream, so the error is not tested.
    StringStream s(input);
    s.SetLoading();
    Drawing d;
    d.Serialize(s);
    d.GetHashValue();
    ToTextOf(d);
    CheckStoring(d);
    Replay(d, Rect(Point(0, 0), d.size));
    // This rectangle is 64 by 48, moved by (3, 2): a 64 x 48 recording is only shifted, while the
    // 32 x 24 one from Inline is doubled in size.
    Replay(d, Rect(3, 2, 67, 50));
    return true;
}

void PaintingSeeds(Vector<String>& seeds)
{
    seeds.Add(StoredPainting(SamplePainting()));
    seeds.Add(StoredPainting(Painting()));
    // Two values are added to the sample's int and colour, so this seed carries an image and a
    // whole drawing inside the painting's data.
    Painting withImage = SamplePainting();
    withImage.data.Add(SmallImage());
    withImage.data.Add(Simple());
    seeds.Add(StoredPainting(withImage));
}

bool RunPainting(const String& input)
{
    if (!LoadBoth(input, LoadPainting))
        return false;
    StringStream s(input);
    s.SetLoading();
    Painting p;
    p.Serialize(s);
    // Wrapping the painting in a Value runs hashing and comparison through the generic type; both
    // are called for the work they do on loaded data, and their results are dropped.
    Value v = p;
    v.Hash();
    (void)(v == Value(p));
    CheckPaintingRoundTrip(p);
    return true;
}

}
