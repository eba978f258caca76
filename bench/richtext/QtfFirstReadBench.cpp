// The first reading of a long QTF table in a process against the later readings of the same text: a
// loan register of 5,002 rows (a header, 5,000 loans and a total) in six columns, read in fresh
// processes (this program started again for the group alone), so that no group run before reaches
// the heap. The first document takes its memory from the system and the later ones reuse what the
// heap kept, so only the first pays the first touch of fresh pages, which costs 20 to 120 us a page
// on the machines measured (natively too). The group shows it three ways:
//   the first reading against the later ones;
//   the first's excess over the later ones against the first touch of as many kilobytes taken from
//   VirtualAlloc, a plain loop with no framework code;
//   the first reading after blocks of the heap were allocated, touched and released (the heap then
//   holds memory already touched) against the later ones.
#include "Bench.h"

#include "richtext/QtfParser.h"

#include "foundation/Heap.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace JovBench;
using namespace Jov;

const int LOANS = 5000;
const char* const WARM_HEAP = "--warm-heap";

// The register as a program writes it: a title, then the table with its header row repeated on
// every page, one row per loan and a total row.
std::string LoanRegister()
{
    std::string qtf = "[A2 Loan register&]{{1:4:2:2:2:1 h1 [* No.]:: [* Borrower]:: [* Date]:: "
                      "[> [* Amount]]:: [> [* Rate]]:: [* Paid]";
    char row[160];
    for (int i = 1; i <= LOANS; i++) {
        snprintf(row, sizeof(row), ":: %d:: Borrower number %d:: 2026-%02d-%02d:: [> %d.%02d]:: [> %d.%d %%]:: %s",
                 i, i, 1 + i % 12, 1 + i % 28, 1000 + i * 7, i % 100, 3 + i % 5, i % 10, i % 3 ? "yes" : "no");
        qtf += row;
    }
    return qtf + ":: :: [* Total]:: :: [> [* 35087500.00]]:: :: }}";
}

int TableRows(const RichText& text)
{
    return text.GetPartCount() == 2 && text.IsTable(1) ? text.GetTable(1).GetRows() : 0;
}

// Allocates blocks until the heap took 16 MB from the system, writes every byte of them and releases
// them all: the heap keeps those pages for the next requests. The reading's blocks are small ones
// (cells, paragraphs, texts) with a few of the medium sizes, and so are these.
void TouchHeapMemory()
{
    std::vector<void*> blocks;
    blocks.reserve(1 << 18);
    int start = GetHeapKilobytes();
    unsigned seed = 1;
    while (GetHeapKilobytes() - start < 16384) {
        seed = seed * 1103515245 + 12345;
        size_t n = seed % 32 ? 16 + (seed >> 16) % 560 : 600 + (seed >> 16) % 8000;
        void* p = AllocMemory(n);
        memset(p, 1, n);
        blocks.push_back(p);
    }
    for (void* p : blocks)
        ReleaseMemory(p);
}

// The first touch of kilobytes of fresh memory from the system, one write a page, in nanoseconds.
double FirstTouchNs(int kilobytes)
{
    size_t bytes = size_t(kilobytes) * 1024;
    double start = Seconds();
    byte* p = static_cast<byte*>(VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
    RequireWork(p != nullptr, "VirtualAlloc gave the memory");
    for (size_t i = 0; i < bytes; i += 4096)
        p[i] = 1;
    double ns = (Seconds() - start) * 1e9;
    Keep(p[bytes / 2]);
    VirtualFree(p, 0, MEM_RELEASE);
    return ns;
}

void ReadInThisProcess()
{
    std::string qtf = LoanRegister();
    bool warm = HasArgument(WARM_HEAP);
    if (warm)
        TouchHeapMemory();
    int before = GetHeapKilobytes();
    int rows = 0;
    double start = Seconds();
    rows = TableRows(ParseQtf(qtf.c_str()));
    double first = (Seconds() - start) * 1e9;
    int taken = GetHeapKilobytes() - before;
    RequireWork(rows == LOANS + 2, "the first reading gave the table's rows");
    rows = 0;
    double later = NsPerOp(1, [&] { rows = TableRows(ParseQtf(qtf.c_str())); });
    RequireWork(rows == LOANS + 2, "the later readings gave the table's rows");
    if (warm) {
        Note("heap touched before: the first reading took %d KB more from the system", taken);
        Report("first ParseQtf, heap memory touched before", first, "later ParseQtf", later);
        return;
    }
    RequireWork(taken > 0, "the first reading took memory from the system");
    double touch = FirstTouchNs(taken);
    Note("%d KB of QTF; the first reading took %d KB from the system, the later ones none: "
         "%.1f us of its excess a page, a fresh page of VirtualAlloc %.1f us",
         int(qtf.size() / 1024), taken, (first - later) / 1000 / (taken / 4), touch / 1000 / (taken / 4));
    Report("first ParseQtf of a 5,002-row table", first, "later ParseQtf", later);
    Report("the first's excess over the later ones", first - later, "first touch, as many KB", touch);
}

}

JOV_BENCH(qtffirstread)
{
    if (InFreshProcess()) {
        ReadInThisProcess();
        return;
    }
    for (int i = 0; i < 3; i++)
        RequireWork(RunInFreshProcess("qtffirstread") >= 3, "a fresh process read the table and printed its rows");
    RequireWork(RunInFreshProcess("qtffirstread", WARM_HEAP) >= 2,
                "a fresh process with the heap touched before read the table and printed its rows");
}
