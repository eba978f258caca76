#include "Framed.h"

#include "services/ConfigFile.h"
#include "services/FileStream.h"

namespace Jov {

static const int StartMarker = 0x61746164;   // "data"
static const int EndMarker = 0x00646E65;     // "end" and a zero byte

void CheckedSerialize(const Callback1<Stream&>& serialize, Stream& s, int version)
{
    int64 start = s.GetPos();
    s.SerializeMarker(StartMarker);
    if (version != INT_MIN)
        s.SerializeMarker(version);
    // Runs even after a failed check: on a stream in error it loads nothing.
    serialize(s);
    s.SerializeMarker(EndMarker);
    s.SerializeMarker(int(s.GetPos() - start));
}

bool Store(Callback1<Stream&> serialize, Stream& s, int version)
{
    s.SetStoring();
    CheckedSerialize(serialize, s, version);
    return s.IsOK();
}

bool Load(Callback1<Stream&> serialize, Stream& s, int version)
{
    StringStream backup;
    backup.SetStoring();
    serialize(backup);
    s.SetLoading();
    s.SetThrowing();
    try {
        CheckedSerialize(serialize, s, version);
        // A stream can fail without throwing (a read error of the medium, a failed version header,
        // an error it was already in): the object may be half loaded then, too.
        if (s.IsOK())
            return true;
    }
    catch (LoadingError&) {
    }
    backup.Seek(0);
    backup.SetLoading();
    serialize(backup);
    return false;
}

// For both file forms a null file name means the default configuration file.
bool StoreToFile(Callback1<Stream&> serialize, const char* file, int version)
{
    FileOut out(ConfigFileNameOrDefault(file));
    if (!out)
        return false;
    out.SetStoring();
    CheckedSerialize(serialize, out, version);
    out.Close();
    return out.IsOK();
}

bool LoadFromFile(Callback1<Stream&> serialize, const char* file, int version)
{
    FileIn in(ConfigFileNameOrDefault(file));
    if (!in)
        return false;
    return Load(serialize, in, version);
}

}
