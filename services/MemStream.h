// The streams that sit on no file. StringStream reads a String or builds one (how objects serialize
// to text); MemStream and MemReadStream work on a caller's block; SizeStream only counts,
// CompareStream checks what is written against another stream; OutStream batches output for a
// filter (Crc32Stream, TeeStream); NilStream swallows everything; Cout and Cerr are the console.
// Unlike std::stringstream a StringStream hands its text over without a copy where it can and
// switches lazily between a read window over the String and a write window over a builder.
#pragma once

#include "Stream.h"

#include "foundation/StringBuilder.h"

namespace Jov {

class StringStream : public Stream {
public:
    // Storing: Serialize writes.
    StringStream()                          { OpenForWriting(); }
    // Loading: Serialize reads the text.
    StringStream(const String& data)        { OpenForReading(data); }

    void   OpenForWriting();
    // Shares the String; writing later copies it first, so the caller's text never changes.
    void   OpenForReading(const String& data);
    // The text written so far; the stream stays usable, in read mode, at the same position.
    String GetText()                        { SetReadMode(); return data_; }
    operator String()                       { return GetText(); }
    // Room for n more bytes without growth.
    void   Reserve(int n);
    void   SetReadMode();
    void   SetWriteMode();

    void     PutByteSlow(int c) override;
    int      PeekByteSlow() override;
    int      GetByteSlow() override;
    void     PutBytesSlow(const void* data, unsigned size) override;
    unsigned GetBytesSlow(void* data, unsigned size) override;
    // Seeking past the end extends the text with zero bytes.
    void     Seek(int64 pos) override;
    int64    GetSize() const override;
    void     SetSize(int64 size) override;
    bool     IsOpen() const override        { return true; }

private:
    String        data_;
    StringBuilder wdata_;       // in write mode its length is the room, the text is GetSize bytes
    bool          writemode_ = false;
    int           size_ = 0;    // the size when write mode began, raised by seeks and SetSize

    void ResetWindow(int offset);
    void GrowTo(int length);
};

// The caller's block, not owned; writing beyond it fails with ERR_WRITE and stores nothing. It
// starts in loading mode, as a block of data to read: Serialize stores into it after SetStoring.
class MemStream : public Stream {
public:
    MemStream() {}
    MemStream(void* data, int size)         { Create(data, size); }
    void Create(void* data, int size);

    void     PutBytesSlow(const void* data, unsigned size) override;
    unsigned GetBytesSlow(void* data, unsigned size) override;
    void     Seek(int64 pos) override;
    int64    GetSize() const override       { return rdlim_ - buffer_; }
    bool     IsOpen() const override        { return true; }
};

// A const block: its write window is empty, so every write fails with ERR_WRITE.
class MemReadStream : public MemStream {
public:
    MemReadStream() {}
    MemReadStream(const void* data, int size) { Create(data, size); }
    void Create(const void* data, int size);
};

// Counts the bytes written; GetSize is the highest position reached.
class SizeStream : public Stream {
public:
    SizeStream();

    void  PutByteSlow(int c) override;
    void  PutBytesSlow(const void* data, unsigned size) override;
    void  Seek(int64 pos) override;
    int64 GetSize() const override;
    void  SetSize(int64 size) override;
    bool  IsOpen() const override           { return true; }

private:
    int64 size_;
    byte  scratch_[128];
};

// Compares what is written with the bytes of another stream; the result is final after Close.
class CompareStream : public Stream {
public:
    CompareStream() {}
    CompareStream(Stream& other)            { Open(other); }

    void Open(Stream& other);
    bool IsEqual() const                    { return equal_; }

    void  PutByteSlow(int c) override;
    void  PutBytesSlow(const void* data, unsigned size) override;
    void  Seek(int64 pos) override;
    int64 GetSize() const override;
    void  SetSize(int64 size) override;
    void  Flush() override;
    void  Close() override;
    bool  IsOpen() const override           { return stream_; }

private:
    Stream* stream_ = nullptr;
    bool    equal_ = false;
    int64   size_ = 0;
    byte    h_[128];

    void Compare(const byte* data, int n, int64 at);
};

// Output-only filter base: small writes gather in 128 bytes, large blocks go straight to Emit.
class OutStream : public Stream {
public:
    OutStream();

    virtual void Emit(const void* data, unsigned size) = 0;

    void PutByteSlow(int c) override;
    void PutBytesSlow(const void* data, unsigned size) override;
    void Flush() override;
    bool IsOpen() const override            { return true; }

private:
    byte h_[128];
};

// The CRC-32 of zlib over everything written.
class Crc32Stream : public OutStream {
public:
    Crc32Stream();
    void     Emit(const void* data, unsigned size) override;
    unsigned GetResult()                    { Flush(); return crc_; }

private:
    unsigned crc_;
};

unsigned CRC32(const void* data, unsigned size);
unsigned CRC32(const String& s);

// Writes everything to two streams, the first one first.
class TeeStream : public OutStream {
public:
    TeeStream(Stream& first, Stream& second) : first_(&first), second_(&second) {}
    ~TeeStream()                            { Flush(); }
    void Emit(const void* data, unsigned size) override;
    void Close() override                   { Flush(); }

private:
    Stream* first_;
    Stream* second_;
};

// Reads nothing, accepts and forgets every write.
class NilStreamClass : public Stream {
public:
    void PutByteSlow(int /*c*/) override    {}
    int  PeekByteSlow() override            { return -1; }
    int  GetByteSlow() override             { return -1; }
    bool IsOpen() const override            { return true; }
};

Stream& NilStream();

// The process's standard output: every LF goes out as CR LF, CRs written are dropped.
class CoutStream : public Stream {
public:
    void PutByteSlow(int c) override;
    bool IsOpen() const override            { return true; }
};

// The process's standard error, byte for byte.
class CerrStream : public Stream {
public:
    void PutByteSlow(int c) override;
    bool IsOpen() const override            { return true; }
};

Stream& Cout();
Stream& Cerr();

// One line of the C run time's standard input without its LF (a CR stays); the void String at the
// end of the input when nothing was read.
String ReadStdIn();

}
