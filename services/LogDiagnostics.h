// Diagnostic tools that write to the logs: Win32 error texts, hex dumps of memory, and two
// instruments, TimingMeter (milliseconds spent between Start and End, nesting aware) and HitCounter
// (how often a place was passed). Both instruments report to the standard or debug log when they are
// destroyed, typically at the end of the process.
#pragma once

#include "foundation/String.h"
#include "foundation/Types.h"

namespace Jov {

class Stream;

// The system's one-line text for the Win32 error code; its "%08x" form when the system has none.
String GetErrorMessage(int code);
String GetLastErrorMessage();

// A heading, then rows of 16 bytes (offset, address, hexadecimal cells, characters) of at most
// maxsize bytes; an unreadable block is reported instead of read.
void HexDump(Stream& out, const void* p, int size, int maxsize);
// Dumps the block to the debug log, then panics with caption.
void PanicWithDump(const char* caption, const void* p, int size);

// "%5.2f" of the time in ns, us, ms or s (with a trailing blank), whichever is the largest below it.
String FormatSeconds(double s);

class TimingMeter {
public:
    explicit TimingMeter(const char* name);
    // Writes Dump and a line end to the standard log.
    ~TimingMeter();

    void   Start();
    void   End();
    // "TIMING name: total - average (measured total / calls), min, max, nesting".
    String Dump() const;

private:
    const char* name_;
    int         callCount_;
    int64       total_;        // milliseconds
    int         minimum_;
    int         maximum_;
    int         nesting_;
    int         maxNesting_;
    int         hitCount_;
    dword       start_;        // timeGetTime at the outermost Start
    bool        calibration_;

    struct CalibrationTag {};
    explicit TimingMeter(CalibrationTag);
    void Init(const char* name);
    friend const TimingMeter& TimingCalibration();
};

// The meter that measured the cost of a Start/End pair for 200 ms at its first use.
const TimingMeter& TimingCalibration();

class HitCounter {
public:
    explicit HitCounter(const char* name) : name_(name ? name : ""), count_(0) {}
    // Writes "HITCOUNT name: hit count = N" and a line end to the debug log.
    ~HitCounter();

    HitCounter& operator++()     { count_++; return *this; }
    int         GetCount() const { return count_; }

private:
    const char* name_;
    int         count_;
};

}
