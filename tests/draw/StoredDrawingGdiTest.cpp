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

void ReplayStored(const String& bytes)
{
    StringStream s(bytes);
    s.SetLoading();
    Drawing d;
    d.Serialize(s);
    if (s.IsError())
        exit(2);
    ImageDraw w(64, 64);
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

TEST_CHILD(ReplayHugeImage)
{
    ReplayStored(JovHostile::HugeImageDrawing());
}

// Text whose glyphs lie 4.4 x 10^8 dots away ended the process in the platform's path fill; an XOR
// polyline with a wide pen and far vertices took 18 s; an image rescaled from a source rectangle
// beyond the int range never finished.
TEST(StoredDrawingGdi, ReplaysThatOnceEndedOrStalledTheProcessEndAtOnce)
{
    for (const char* name : { "ReplayFarAdvanceText", "ReplayFarXorPolyline", "ReplayHugeImage" }) {
        ChildResult r = RunChild(name, 10000);
        EXPECT_EQ(r.exitCode, 0u) << name << "\n" << r.output;
    }
}
