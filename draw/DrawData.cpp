// The renderer registry and the default Draw::EmitData: the data rendered in device units, whole or,
// on targets that take bands, in bands of 32 rows.
#include "DataDrawer.h"
#include "DrawInterface.h"

#include <algorithm>
#include <memory>

namespace Jov {

namespace {

const int WHOLE_RENDERING_MAX = 2048;
const int DATA_BAND_ROWS = 32;

}

HashMap<String, DataDrawer::Factory>& DataDrawer::Registry()
{
    static HashMap<String, Factory> registry;
    return registry;
}

void DataDrawer::Register(const char* id, Factory factory)
{
    Registry().Add(id, factory);
}

DataDrawer* DataDrawer::Create(const String& id)
{
    const Factory* factory = Registry().Lookup(id);
    return factory ? (*factory)() : nullptr;
}

void Draw::EmitData(int x, int y, int cx, int cy, const String& data, const char* id)
{
    // A rendering the target cannot show, found in 64 bits, is not made: a recorded drawing may place
    // one anywhere.
    Rect visible = GetVisibleRect();
    if (x >= visible.right || int64(x) + cx <= visible.left || y >= visible.bottom || int64(y) + cy <= visible.top)
        return;
    bool begun = !HasNativeUnits();
    if (begun) {
        BeginNativeUnits();
        ToNativeUnits(x, y);
        ToNativeUnits(cx, cy);
    }
    std::unique_ptr<DataDrawer> drawer(DataDrawer::Create(id));
    // A side that is not positive renders nothing: a recorded drawing may ask for any rectangle.
    if (drawer && cx > 0 && cy > 0) {
        drawer->Open(data, cx, cy);
        if ((cx <= WHOLE_RENDERING_MAX && cy <= WHOLE_RENDERING_MAX) || !(GetTargetFlags() & TargetBandedData)) {
            PixelBuffer b(cx, cy);
            drawer->Render(b);
            PutImage(x, y, Image(b));
        }
        else
            for (int done = 0; done < cy; done += DATA_BAND_ROWS) {
                PixelBuffer band(cx, std::min(DATA_BAND_ROWS, cy - done));
                drawer->Render(band);
                PutImageBand(*this, x, y + done, Image(band), 0);
            }
    }
    if (begun)
        EndNativeUnits();
}

}
