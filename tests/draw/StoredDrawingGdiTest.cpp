// Stored drawings that once ended the process or stalled it for seconds when replayed into an image
// target: each replay runs in a child process with a time limit, so that a fault coming back fails
// this test alone. Replayed as they should be, each ends in well under a second.
#include "GdiTestSupport.h"

#include "draw/Drawing.h"
#include "hostile/draw/FaultDrawings.h"
#include "services/MemStream.h"
#include "support/Child.h"

#include <cstdlib>

using namespace Jov;
using namespace JovTest;

namespace {

void ReplayStored(const String& bytes, int times = 1)
{
    StringStream s(bytes);
    s.SetLoading();
    Drawing d;
    d.Serialize(s);
    if (s.IsError())
        exit(2);
    ImageDraw w(64, 64);
    for (int i = 0; i < times; i++)
        w.PutDrawing(0, 0, 64, 64, d);
}

}

TEST_CHILD(ReplayFarAdvanceText)
{
    ReplayStored(JovHostile::FarAdvanceTextDrawing());
}

TEST_CHILD(ReplayFarXorPolyline)
{
    ReplayStored(JovHostile::FarXorPolylineDrawing());
}

// Ten replays each, so that the fault shows within the time limit on a quiet machine too: one replay
// took 2 s there, of the polygon 6.5 s.
TEST_CHILD(ReplayFarWidePolyline)
{
    ReplayStored(JovHostile::FarWidePolylineDrawing(), 10);
}

TEST_CHILD(ReplayFarOutlinePolygon)
{
    ReplayStored(JovHostile::FarOutlinePolygonDrawing(), 10);
}

TEST_CHILD(ReplayHugeImage)
{
    ReplayStored(JovHostile::HugeImageDrawing());
}

// Text whose glyphs lie 4.4 x 10^8 dots away ended the process in the platform's path fill; an XOR
// polyline with a wide pen and far vertices took 18 s, a solid one a million dots long 2 s, a polygon
// outline ten million dots long 6.5 s; an image rescaled from a source rectangle beyond the int range
// never finished.
TEST(StoredDrawingGdi, ReplaysThatOnceEndedOrStalledTheProcessEndAtOnce)
{
    for (const char* name : { "ReplayFarAdvanceText", "ReplayFarXorPolyline", "ReplayFarWidePolyline",
                              "ReplayFarOutlinePolygon", "ReplayHugeImage" }) {
        ChildResult r = RunChild(name, 10000);
        EXPECT_EQ(r.exitCode, 0u) << name << "\n" << r.output;
    }
}
