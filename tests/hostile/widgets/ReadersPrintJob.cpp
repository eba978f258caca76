// "printer record": what a printer driver or the user hands back through the printer dialog, taken
// from the input: the flags, the page fields in any order, the copies, a null or present device
// context, device mode and device-names block, and the device-names block's own bytes. The promise:
// no crash and no read outside the block; Start answers false, or true with exactly the pages the
// record asks for, never more than the page-list bound.
#include "ReadersWidgets.h"

#include "widgets/PrintJob.h"

#include <algorithm>
#include <cstring>

namespace JovHostile {

using namespace Jov;

namespace {

// The input's record: the layout of the fields, in bytes from the start.
enum { FLAGS = 0, FROM = 4, TO = 6, MIN_PAGE = 8, MAX_PAGE = 10, COPIES = 12, HANDLES = 14, NAMES = 15 };

const String* record;

dword Field(int at, int size)
{
    dword v = 0;
    for (int i = size - 1; i >= 0; i--)
        v = v * 256 + (at + i < record->GetLength() ? byte((*record)[at + i]) : 0);
    return v;
}

bool HandleBit(int bit)
{
    return !(Field(HANDLES, 1) & (1 << bit));
}

// The input's tail as a device-names block, exactly as long as the tail.
HGLOBAL NamesBlock()
{
    int n = std::max(record->GetLength() - NAMES, 0);
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, std::max(n, 1));
    if (char* p = static_cast<char*>(GlobalLock(h))) {
        memcpy(p, record->Begin() + std::min(int(NAMES), record->GetLength()), n);
        GlobalUnlock(h);
    }
    return h;
}

BOOL WINAPI RecordDialog(PRINTDLGA* pd)
{
    if (pd->Flags & PD_RETURNDEFAULT) {
        pd->hDevNames = HandleBit(0) ? NamesBlock() : nullptr;
        pd->hDevMode = HandleBit(1) ? GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, Field(COPIES, 1) * 4) : nullptr;
        return TRUE;
    }
    pd->Flags = Field(FLAGS, 4);
    pd->nFromPage = WORD(Field(FROM, 2));
    pd->nToPage = WORD(Field(TO, 2));
    pd->nMinPage = WORD(Field(MIN_PAGE, 2));
    pd->nMaxPage = WORD(Field(MAX_PAGE, 2));
    pd->nCopies = WORD(Field(COPIES, 2));
    pd->hDC = HandleBit(2) ? CreateCompatibleDC(nullptr) : nullptr;
    return TRUE;
}

HDC WINAPI RecordCreateDC(LPCSTR driver, LPCSTR device, LPCSTR, const DEVMODEA*)
{
    if (!driver || !device)
        HostileFail("a printer context asked for without names");
    volatile size_t n = strlen(driver) + strlen(device);
    (void)n;
    return CreateCompatibleDC(nullptr);
}

void RecordSeeds(Vector<String>& seeds)
{
    // flags, from, to, min, max, copies (little-endian), handles, then the names block.
    const char names[] = "\x08\0\x11\0\x11\0\0\0\0\0\0\0\0\0winspool\0Fake\0";
    String block(names, sizeof(names) - 1);
    const struct {
        dword flags;
        WORD  from, to, minPage, maxPage, copies;
        byte  handles;
    } records[] = {
        {0, 1, 1, 1, 3, 1, 0},
        {PD_COLLATE, 1, 1, 1, 2, 3, 0},
        {PD_PAGENUMS, 2, 5, 1, 9, 2, 0},
        {PD_PAGENUMS | PD_COLLATE, 9, 2, 1, 9, 4, 0},
        {PD_PAGENUMS, 1, 65535, 1, 1, 65535, 0},
        {0, 0, 0, 65535, 1, 0, 7},
        {0xFFFFFFFF, 1, 16, 1, 16, 1, 4},
    };
    for (const auto& r : records) {
        String s;
        for (int i = 0; i < 4; i++)
            s.AppendChar(byte(r.flags >> (8 * i)));
        for (WORD w : {r.from, r.to, r.minPage, r.maxPage, r.copies}) {
            s.AppendChar(byte(w));
            s.AppendChar(byte(w >> 8));
        }
        s.AppendChar(r.handles);
        seeds.Add(s + block);
    }
}

// The pages the record asks for, checked entry by entry against the list Start made.
void CheckPages(const PrintJob& job, int64 from, int64 to, int64 copies, bool collate)
{
    int64 n = std::max<int64>(to - from + 1, 0);
    if (job.pages.GetCount() != n * copies)
        HostileFail("a page list of the wrong length");
    for (int k = 0; k < job.pages.GetCount(); k++) {
        int64 want = from - 1 + (collate ? k % n : k / copies);
        if (job.pages[k] != want)
            HostileFail("a page out of its place");
    }
}

bool RunRecord(const String& input)
{
    record = &input;
    PrintDialogCalls saved = GetPrintDialogCalls();
    GetPrintDialogCalls().printDlg = RecordDialog;
    GetPrintDialogCalls().createDC = RecordCreateDC;
    bool valid;
    {
        PrintJob job("Hostile");
        job.SetPageRange(0, int(Field(MAX_PAGE, 2)) - 1);
        job.SetCurrentPage(int(Field(FROM, 2)) - 1);
        bool withNames = job.Start(false);
        if (withNames && !HandleBit(0))
            HostileFail("pages without a device-names block");
        valid = job.Execute();
        dword flags = Field(FLAGS, 4);
        bool chosen = flags & PD_PAGENUMS;
        int64 from = Field(chosen ? FROM : MIN_PAGE, 2), to = Field(chosen ? TO : MAX_PAGE, 2);
        int64 copies = Field(COPIES, 2);
        int64 entries = std::max<int64>(to - from + 1, 0) * copies;
        if (valid && (!HandleBit(2) || entries > MAX_PRINT_PAGE_ENTRIES))
            HostileFail("a start without a context or beyond the page-list bound");
        if (!valid && HandleBit(2) && entries <= MAX_PRINT_PAGE_ENTRIES)
            HostileFail("a sound record refused");
        if (valid)
            CheckPages(job, from, to, copies, flags & PD_COLLATE);
    }
    GetPrintDialogCalls() = saved;
    return valid;
}

const char* const recordTokens[] = {
    "\0\0", "\xff\xff", "\x01\x00", "\x00\x01", "\x02\x00\x08\x00", "\0", "winspool", "\x10\x27", nullptr,
};

} // namespace

// A page list of a million entries (4 MB) is within the promise, so the growth allowed per input
// byte is large: a record is about 15 bytes.
void AddPrintJobReaders(Vector<Reader>& readers)
{
    readers.Add({"printer record", RecordSeeds, RunRecord, recordTokens, 1 << 19});
}

}
