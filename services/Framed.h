// Objects stored in a checked block: a start marker, an optional version, what the object's
// Serialize writes, an end marker and the block size. Unlike plain serialization, a failed Load leaves
// the object as it was before the call. The object is reached through a Callback1<Stream&>; the forms
// for an object T bind its Serialize.
//
// What reading back finds is what changes the block's shape: a foreign file (no start marker), another
// version, a block cut short anywhere, and a changed length (of a text or a container), which makes the
// object read more or fewer bytes than were written, so that the end marker or the size does not match.
// The block holds no checksum: a changed byte that keeps every length (one letter of a text, a byte of
// a number, a flag) loads without error as what it now says, and bytes after the block are not read.
#pragma once

#include "services/Callback.h"
#include "services/MemStream.h"
#include "services/Stream.h"

#include <climits>

namespace Jov {

// Writes or reads one block around the callback's serialization; INT_MIN writes no version. A
// marker, version or size that differs when loading is a load error of the stream.
void CheckedSerialize(const Callback1<Stream&>& serialize, Stream& s, int version = INT_MIN);

// Clears the loading flag and stores the block; false when the stream is in error afterwards.
bool Store(Callback1<Stream&> serialize, Stream& s, int version = INT_MIN);
// Loads the block with the stream's loading and throw flags set (they stay set). When it fails, the
// object's state from before the call is restored and the result is false.
bool Load(Callback1<Stream&> serialize, Stream& s, int version = INT_MIN);
// The file is closed before the result is decided, so a failed final write is reported.
bool StoreToFile(Callback1<Stream&> serialize, const char* file, int version = INT_MIN);
bool LoadFromFile(Callback1<Stream&> serialize, const char* file, int version = INT_MIN);

template <class T>
void CallSerialize(Stream& s, T* x)
{
    x->Serialize(s);
}

template <class T>
Callback1<Stream&> SerializeCallback(T& x)
{
    return MakeCallback(&CallSerialize<T>, &x);
}

template <class T>
bool Store(T& x, Stream& s, int version = INT_MIN)
{
    return Store(SerializeCallback(x), s, version);
}

template <class T>
bool Load(T& x, Stream& s, int version = INT_MIN)
{
    return Load(SerializeCallback(x), s, version);
}

// The block without version as a String; the text written even when an error occurred.
template <class T>
String StoreToString(T& x)
{
    StringStream s;
    Store(x, s);
    return s.GetText();
}

template <class T>
bool LoadFromString(T& x, const String& data)
{
    StringStream s(data);
    return Load(x, s);
}

}
