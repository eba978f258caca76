// The stream form of Font. Faces 0..3 are stored by number, every other face by name, because face
// numbers from 4 up depend on the fonts installed where the font was stored.
#include "Font.h"

#include "FontFace.h"

#include "services/Stream.h"

namespace Jov {

namespace {

// Streams of the first layout stored the faces 4, 5 and 6 under the codes that now mean 1, 2 and 3.
int FaceOfCode(int code)
{
    return code >= 4 && code <= 6 ? code - 3 : code;
}

}

void Font::Serialize(Stream& s)
{
    if (s.IsError())
        return;
    int version = 1;
    s.SerializePackedInt(version);
    if (s.IsStoring()) {
        int code = face <= 3 ? face : -1;
        s.SerializePackedInt(code);
        if (code < 0) {
            String name = FaceName();
            s.SerializeString(name);
        }
        s.SerializeScalar(flags);
        s.SerializeScalar(height);
        s.SerializeScalar(width);
        return;
    }
    Font loaded;
    bool byName = version <= 0;
    String name;
    if (!byName) {
        int code = 0;
        s.SerializePackedInt(code);
        if (s.IsError())
            return;
        if (code < -1 || code > 0xFFFF) {
            s.FailLoad();
            return;
        }
        byName = code == -1;
        loaded.face = word(FaceOfCode(code));
    }
    if (byName)
        s.SerializeString(name);
    s.SerializeScalar(loaded.flags);
    s.SerializeScalar(loaded.height);
    s.SerializeScalar(loaded.width);
    if (s.IsError())
        return;
    // The Null font stores an empty name and nothing else; it loads as itself, not as face 0.
    if (byName)
        loaded.face = name.IsEmpty() && loaded.flags == 0 && loaded.height == 0 && loaded.width == 0
                      ? word(NULL_FACE) : word(FindFaceIndex(name));
    *this = loaded;
}

}
