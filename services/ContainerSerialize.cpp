// The counted containers of the binary format for the foundation's own types: vectors of texts and
// of 32-bit words, and the stored hashes of a hash index. Each sits here, above the foundation, because
// it needs the stream.
#include "Stream.h"

#include "foundation/HashIndex.h"

namespace Jov {

// Each String takes at least its length byte.
void SerializeContainer(Stream& s, Vector<String>& v)
{
    StreamDetail::SerializeCounted(s, v, [](Stream& stream, String& x) { stream.SerializeString(x); });
}

void SerializeContainer(Stream& s, Vector<dword>& v)
{
    if (s.IsError())
        return;
    int n = v.GetCount();
    s.SerializePackedInt(n);
    if (s.IsError())
        return;
    if (s.IsStoring()) {
        s.PutBytes(v.Begin(), 4 * unsigned(n));
        return;
    }
    if (n < 0 || uint64(n) * 4 > uint64(s.GetRemaining() < 0 ? 0 : s.GetRemaining())) {
        s.FailLoad();
        return;
    }
    Vector<dword> loaded;
    loaded.Resize(n);
    if (s.GetBytes(loaded.Begin(), 4 * unsigned(n)) != 4 * unsigned(n)) {
        s.FailLoad();
        return;
    }
    v = loaded;
}

void HashCore::Serialize(Stream& s)
{
    if (s.IsError())
        return;
    dword version = 1;
    s.SerializeCompact(version);
    if (s.IsLoading())
        ClearIndex();
    // The index is rebuilt whatever the outcome, also when the load throws.
    try {
        SerializeContainer(s, hashes_);
    }
    catch (LoadingError&) {
        Reindex();
        throw;
    }
    Reindex();
}

}
