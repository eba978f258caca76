// Sections: error texts; hex dumps; time texts; the timing meter; the hit counter.
#include "LogDiagnostics.h"

#include "Log.h"
#include "foundation/CodePage.h"
#include "foundation/NumberFormat.h"
#include "foundation/Panic.h"

#include <windows.h>
#include <mmsystem.h>
#include <cstdarg>
#include <cstdio>

namespace Jov {

// --- Error texts ---

String GetErrorMessage(int code)
{
    char buffer[2048];
    DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, DWORD(code), 0,
                             buffer, sizeof(buffer), nullptr);
    // FormatMessageA returns the length without the terminator, or 0 on failure. The hexadecimal
    // fallback has no blanks or percent signs, so it passes through the loop below unchanged.
    if (n == 0 || n >= sizeof(buffer))
        _snprintf(buffer, sizeof(buffer), "%08x", unsigned(code));
    else
        buffer[n] = '\0';
    // Line breaks and runs of blanks become one blank; an insert mark "%1" would mean nothing here.
    String text;
    for (const char* s = buffer; *s;) {
        // The byte cast keeps ANSI letters above 127 from comparing as negative and being taken
        // for blanks. Leading blanks vanish because text is still empty.
        if (byte(*s) < '!') {
            while (*s && byte(*s) < '!')
                s++;
            if (!text.IsEmpty())
                text += ' ';
            continue;
        }
        if (s[0] == '%' && s[1] >= '0' && s[1] <= '9') {
            text += "<###>";
            s += 2;
            continue;
        }
        text += *s++;
    }
    // System texts end in a line break, which the loop has turned into one blank: "Access is
    // denied.\r\n" ends up as "Access is denied."
    int length = text.GetLength();
    while (length > 0 && text[length - 1] == ' ')
        length--;
    text.Truncate(length);
    return FromSystemCodePage(text);
}

// Call this straight after the failed call, since a later Win32 call may replace the thread's
// error code.
String GetLastErrorMessage()
{
    return GetErrorMessage(int(GetLastError()));
}

// --- Hex dumps ---

static void PutFormatted(Stream& out, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    out.PutString(VPrintfToString(format, args));
    va_end(args);
}

void HexDump(Stream& out, const void* p, int size, int maxsize)
{
    PutFormatted(out, "Memory at %p, size 0x%X = %d\n", p, size, size);
    // The sign is tested first because the cast would turn -1 into a huge size. The whole block is
    // probed, not just the maxsize bytes shown.
    if (size < 0 || IsBadReadPtr(p, UINT_PTR(size))) {
        out.PutText("   <MEMORY ACCESS VIOLATION>\n");
        return;
    }
    const byte* bytes = static_cast<const byte*>(p);
    int n = size < maxsize ? size : maxsize;
    for (int offset = 0; offset < n; offset += 16) {
        PutFormatted(out, "%+6d 0x%08IX ", offset, uintptr_t(bytes + offset));
        // A short last row is padded to keep the character column aligned: with 20 bytes, the
        // second row has 4 cells and 12 blank ones.
        for (int i = offset; i < offset + 16; i++) {
            if (i < n)
                PutFormatted(out, "%02X ", bytes[i]);
            else
                out.PutText("   ");
        }
        out.PutText("    ");
        for (int i = offset; i < offset + 16; i++)
            out.PutByte(i >= n ? ' ' : bytes[i] < 32 ? '.' : bytes[i]);
        out.PutByte('\n');
    }
}

void PanicWithDump(const char* caption, const void* p, int size)
{
    Stream& log = DebugLog();
    log.PutText("\n\n");
    log.PutText(caption);
    log.PutText("\n");
    log.PutText("\r\n");
    // At most four rows. Each ends in '\n', on which a LogStream flushes, so the dump is out
    // before Panic runs.
    HexDump(log, p, size, 64);
    Panic(caption);
}

// --- Time texts ---

String FormatSeconds(double s)
{
    // The unit follows the unrounded value: 0.0005 gives "500.00 us", 0 gives " 0.00 ns".
    if (s < 1e-6)
        return PrintfToString("%5.2f ns", s * 1e9);
    if (s < 0.001)
        return PrintfToString("%5.2f us", s * 1e6);
    if (s < 1)
        return PrintfToString("%5.2f ms", s * 1000);
    return PrintfToString("%5.2f s ", s);
}

// --- The timing meter ---

void TimingMeter::Init(const char* name)
{
    // Only the pointer is kept, so the name must outlive the meter, whose destructor still prints
    // it.
    name_ = name ? name : "";
    callCount_ = 0;
    total_ = 0;
    minimum_ = 0;
    maximum_ = 0;
    nesting_ = 0;
    maxNesting_ = 0;
    hitCount_ = 0;
    start_ = 0;
    // One request for 1 ms timer resolution serves every meter of the process.
    static bool periodSet;
    if (!periodSet) {
        periodSet = true;
        timeBeginPeriod(1);
    }
}

TimingMeter::TimingMeter(const char* name)
    : calibration_(false)
{
    // Making the calibration meter first means it is destroyed after any static meter, whose
    // destructor reads it through Dump. The first meter made also pays for the 200 ms measurement.
    TimingCalibration();
    Init(name);
}

// Leaves out the TimingCalibration call, which would re-enter the initialisation of the static
// meter being built here.
TimingMeter::TimingMeter(CalibrationTag)
    : calibration_(true)
{
    Init("");
}

TimingMeter::~TimingMeter()
{
    if (calibration_)
        return;
    LogStream& log = StandardLog();
    log.PutString(Dump());
    log.PutText("\r\n");
}

void TimingMeter::Start()
{
    if (++nesting_ == 1)
        start_ = timeGetTime();
    if (nesting_ > maxNesting_)
        maxNesting_ = nesting_;
}

void TimingMeter::End()
{
    // Counts every End, while callCount_ counts outermost pairs only: Start, Start, End, End gives
    // 2 hits, 1 call and a nesting of 2.
    hitCount_++;
    if (--nesting_ != 0)
        return;
    // Unsigned subtraction stays right when the millisecond clock wraps: from 0xFFFFFFF0 to 0x10
    // is 32 ms.
    int t = int(timeGetTime() - start_);
    total_ += t;
    if (callCount_ == 0 || t < minimum_)
        minimum_ = t;
    if (callCount_ == 0 || t > maximum_)
        maximum_ = t;
    callCount_++;
}

const TimingMeter& TimingCalibration()
{
    static TimingMeter meter{ TimingMeter::CalibrationTag() };
    static bool measured;
    if (!measured) {
        measured = true;
        DWORD begin = GetTickCount();
        // Most pairs measure 0 ms and a few catch a clock tick, so only the average over very many
        // pairs says anything.
        while (GetTickCount() - begin < 200) {
            meter.Start();
            meter.End();
        }
    }
    return meter;
}

String TimingMeter::Dump() const
{
    String text = PrintfToString("TIMING %-15s: ", name_);
    if (callCount_ == 0)
        return text + "No active hit";
    const TimingMeter& calibration = TimingCalibration();
    // Both averages are in seconds, as FormatSeconds expects: 500 ms over 100 calls is 0.005
    // before the overhead is taken off.
    double overhead = calibration.callCount_ ? double(calibration.total_) / calibration.callCount_ / 1000 : 0;
    double average = double(total_) / callCount_ / 1000 - overhead;
    if (average < 0)
        average = 0;
    // This total is corrected for the overhead; the one in parentheses is as measured.
    text += FormatSeconds(average * callCount_);
    text += " - ";
    text += FormatSeconds(average);
    text += " (";
    text += FormatSeconds(double(total_) / 1000);
    text += " / ";
    text += PrintfToString("%d )", callCount_);
    text += ", min: ";
    text += FormatSeconds(minimum_ / 1000.0);
    text += ", max: ";
    text += FormatSeconds(maximum_ / 1000.0);
    text += PrintfToString(", nesting: %d - %d", maxNesting_, hitCount_);
    return text;
}

// --- The hit counter ---

HitCounter::~HitCounter()
{
    // A stream given to SetDebugLog must still exist when the counter is destroyed.
    Stream& log = DebugLog();
    log.PutText("HITCOUNT ");
    log.PutText(name_);
    log.PutText(": hit count = ");
    log.PutString(PrintfToString("%d", count_));
    log.PutText("\r\n");
}

}
