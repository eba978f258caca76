// A read-only stream over a String that shows only a few bytes at a time, so that every read crosses
// window ends and goes through the slow operations that a file stream uses at its buffer edges. The
// readers compare what it gives with what a StringStream over the same bytes gives.
#pragma once

#include "services/Stream.h"

namespace JovHostile {

class SlowStream : public Jov::Stream {
public:
    SlowStream(const Jov::String& data, int window);

    int      PeekByteSlow() override;
    int      GetByteSlow() override;
    unsigned GetBytesSlow(void* data, unsigned size) override;
    void     Seek(Jov::int64 pos) override;
    Jov::int64 GetSize() const override   { return data_.GetLength(); }
    bool     IsOpen() const override       { return true; }

private:
    Jov::String data_;
    int         window_;

    // Moves the window to the current position; false at the end of the data.
    bool Refill();
    void WindowAt(Jov::int64 pos);
};

// The window size an input is read with: 1 to 7 bytes, chosen from the input itself.
inline int SlowWindowFor(const Jov::String& input) { return 1 + unsigned(input.GetLength() * 7 + 3) % 7; }

}
