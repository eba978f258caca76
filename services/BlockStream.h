// BlockStream: a Stream over any random-access medium that reads, writes and resizes byte ranges at
// 64-bit offsets. It keeps one page of the medium in its buffer, writes a changed page back before
// another is loaded, and moves the whole pages of large transfers straight between the caller's memory
// and the medium. Unlike a stdio FILE there is one buffer for both directions and no separate
// read and write positions; bytes of a page that lie past the end of the medium read as zero.
#pragma once

#include "services/Stream.h"

namespace Jov {

class BlockStream : public Stream {
public:
    BlockStream();
    ~BlockStream() override;

    // Pages of the largest power of two not above size (at least 2); an open stream flushes and
    // keeps its position.
    void SetBufferSize(unsigned size);
    int  GetBufferSize() const       { return pagesize_; }

    void     PutByteSlow(int c) override;
    int      PeekByteSlow() override;
    int      GetByteSlow() override;
    void     PutBytesSlow(const void* data, unsigned size) override;
    unsigned GetBytesSlow(void* data, unsigned size) override;
    // A writable stream grows its medium to a position past the end; a read-only one stops at the end.
    void     Seek(int64 pos) override;
    int64    GetSize() const override;
    void     SetSize(int64 size) override;
    void     Flush() override;

protected:
    // The medium. ReadBlock returns the bytes read.
    virtual unsigned ReadBlock(int64 pos, void* data, unsigned size);
    virtual void     WriteBlock(int64 pos, const void* data, unsigned size);
    virtual void     SetMediumSize(int64 size);

    // Prepares the stream over a medium of size bytes that has just been opened: mode 0 reads,
    // 2 appends (starts at the end), any other writes; bits 0x70 are the opener's own.
    void OpenInit(unsigned mode, int64 size);
    // Back to the state of a closed stream: no page, window closed at the start of the buffer.
    void ResetWindow();

private:
    int   pagesize_;      // a power of two
    int64 pagemask_;      // ~(pagesize_ - 1)
    int64 pagepos_;       // medium offset of the page in the buffer; -1 when none is loaded
    bool  pagedirty_;     // the buffer holds bytes not yet written to the medium
    int64 streamsize_;    // the medium's size as far as the stream knows it

    void  MovePos(int64 p);
    bool  LoadPage();
    int   PageBytesFrom(int64 pagepos) const;
};

}
