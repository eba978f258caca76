// DataDrawer: a renderer of typed binary data into pixels, made by a factory registered under the
// data's id, which Draw::EmitData asks for. Large renderings on targets that take them in bands are
// rendered band by band, top to bottom, so that no buffer of the whole area is needed. No renderer
// is registered by the library itself.
#pragma once

#include "draw/PixelBuffer.h"
#include "foundation/Maps.h"
#include "foundation/String.h"

namespace Jov {

class DataDrawer {
public:
    typedef DataDrawer* (*Factory)();

    // Prepares rendering of the data into cx by cy pixels.
    virtual void Open(const String& data, int cx, int cy) = 0;
    // Fills the next band of rows; the band's height is the rows still wanted from it.
    virtual void Render(PixelBuffer& band) = 0;
    virtual ~DataDrawer() {}

    // Appends the pair; a repeated id adds an entry that is never found.
    static void        Register(const char* id, Factory factory);
    // A new renderer from the first factory registered under the id (the caller deletes it), or null.
    static DataDrawer* Create(const String& id);
    // Id to factory, built on first use.
    static HashMap<String, Factory>& Registry();
};

}
