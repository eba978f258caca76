/*
 * Tests the crash dump in two ways. Some tests start a child process that installs the dump,
 * faults through a null pointer and leaves a crash file beside the executable; the parent then
 * checks the file's name, contents and printed output. The others call CrashFilter in this process
 * with an exception record they fill in themselves. Both read the file back through ParseCrashFile
 * and look for stackMarker in the saved stack bytes. The child tests expect exactly one crash file
 * per run, so files left from earlier runs must be removed first.
 */
#include "services/CrashDump.h"

#include "foundation/Panic.h"

#include "support/Child.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <io.h>
#include <iterator>
#include <string>
#include <vector>

using namespace Jov;

namespace {

// sizeof counts the terminating zero, so a copy takes 15 bytes for the 14 letters.
const char stackMarker[] = "JovStackMarker";

// Null because statics start as zero. The pointer itself is volatile, so the compiler has to load
// it at run time and cannot drop or replace the store as a known null write.
int* volatile nullTarget;

void Out(const char* text)
{
    // Writes straight to descriptor 1, past stdio's buffer, which would be lost when the process
    // dies in the fault.
    _write(1, text, (unsigned)strlen(text));
}

void BugLogToOut(const char* text)
{
    Out(text);
}

// Writes through a null pointer with a marker on its own stack frame; prints its own address first
// so that the parent can check the fault address against it.
__attribute__((noinline)) void FaultWithMarker()
{
    // Volatile makes the copy really happen on the stack, although only its first byte is read
    // afterwards.
    volatile char marker[sizeof(stackMarker)];
    for (size_t i = 0; i < sizeof(stackMarker); i++)
        marker[i] = stackMarker[i];
    char line[64];
    snprintf(line, sizeof(line), "<function %p>\n", (void*)&FaultWithMarker);
    Out(line);
    *nullTarget = marker[0];
}

// Installed before the crash filter, so CrashFilter hands the fault on to it. Ending the process
// here also keeps Wine from starting its debugger, which it does whatever the error mode says.
LONG WINAPI EndProcessQuietly(EXCEPTION_POINTERS*)
{
    Out("<previous filter>\n");
    // Windows then ends the process with the exception code as its exit code, which the parent
    // checks.
    return EXCEPTION_EXECUTE_HANDLER;
}

// msvcrt prints %p as upper-case hex digits, zero-padded to the width of a pointer.
std::string PointerText(uint64_t address)
{
    char text[32];
    // Two digits per byte: with 8-byte pointers 0x12345678 becomes 0x0000000012345678, with 4-byte
    // pointers it stays at 8 digits.
    snprintf(text, sizeof(text), "0x%0*llX", (int)(2 * sizeof(void*)), (unsigned long long)address);
    return text;
}

std::string ExePath()
{
    char exe[MAX_PATH];
    GetModuleFileNameA(nullptr, exe, MAX_PATH);
    return exe;
}

std::string Folder(const std::string& path)
{
    // Keeps the trailing backslash, so a file name can be appended directly. Without a backslash,
    // npos + 1 wraps to 0 and the result is empty.
    return path.substr(0, path.find_last_of('\\') + 1);
}

// The crash files this executable's children leave beside it, by full path.
std::vector<std::string> CrashFiles()
{
    std::vector<std::string> files;
    std::string exe = ExePath();
    WIN32_FIND_DATAA data;
    HANDLE find = FindFirstFileA((exe + ".*.crash").c_str(), &data);
    // No match is an ordinary result here and gives an empty list.
    if (find == INVALID_HANDLE_VALUE)
        return files;
    // FindFirstFileA has already filled in the first match, so the body runs before the next
    // search. cFileName holds no folder, hence the prefix.
    do
        files.push_back(Folder(exe) + data.cFileName);
    while (FindNextFileA(find, &data));
    FindClose(find);
    return files;
}

void RemoveCrashFiles()
{
    for (const std::string& file : CrashFiles())
        DeleteFileA(file.c_str());
}

std::string ReadFile(const std::string& path)
{
    // Binary mode keeps the bytes as written. A file that cannot be opened reads as an empty
    // string, which later fails the version check.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Reads a little-endian field and moves the position past it. The value starts as zero, so a
// 4-byte field leaves the upper half zero. When too few bytes remain, it returns all ones and
// leaves the position alone.
uint64_t ReadField(const std::string& data, size_t& at, size_t size)
{
    uint64_t value = 0;
    if (at + size > data.size())
        return ~(uint64_t)0;
    memcpy(&value, data.data() + at, size);
    at += size;
    return value;
}

// Checks the name "<exe>.YYYY-MM-DD-hh-mm-ss<suffix>.crash".
void ExpectCrashName(const std::string& path, const std::string& suffix)
{
    std::string exe = ExePath() + ".";
    std::string tail = suffix + ".crash";
    // The stamp is 19 characters long. The assertion leaves this helper on a wrong length, so the
    // substr and index calls below stay within the path.
    ASSERT_EQ(path.size(), exe.size() + 19 + tail.size()) << path;
    EXPECT_EQ(path.compare(0, exe.size(), exe), 0) << path;
    EXPECT_EQ(path.substr(path.size() - tail.size()), tail) << path;
    std::string stamp = path.substr(exe.size(), 19);
    for (int i = 0; i < 19; i++)
        if (i == 4 || i == 7 || i == 10 || i == 13 || i == 16)
            EXPECT_EQ(stamp[i], '-') << stamp;
        else
            EXPECT_TRUE(isdigit((unsigned char)stamp[i])) << stamp;
}

// Pointer-sized fields are widened to 64 bits, so the same checks serve 32-bit and 64-bit builds.
// The count is kept as stored, apart from the number of parameters actually read.
struct CrashRecord {
    uint32_t version = 0, code = 0, count = 0;
    uint64_t address = 0;
    std::vector<uint64_t> parameters;
    std::string stack;
};

// The fields in the order written: version, code, address, count, parameters, then the stack.
// The address and the parameters are pointer-sized.
CrashRecord ParseCrashFile(const std::string& data)
{
    CrashRecord r;
    size_t at = 0;
    r.version = (uint32_t)ReadField(data, at, 4);
    r.code = (uint32_t)ReadField(data, at, 4);
    r.address = ReadField(data, at, sizeof(void*));
    r.count = (uint32_t)ReadField(data, at, 4);
    for (uint32_t i = 0; i < r.count && at < data.size(); i++)
        r.parameters.push_back(ReadField(data, at, sizeof(void*)));
    r.stack = data.substr(at < data.size() ? at : data.size());
    return r;
}

}

TEST_CHILD(CrashWithLongInfo)
{
    // Has to come before InstallCrashDump, or it would replace CrashFilter instead of being the
    // filter that CrashFilter hands on to.
    SetUnhandledExceptionFilter(EndProcessQuietly);
    SetBugLogWriter(BugLogToOut);
    InstallCrashDump("ABCDEFGHIJKLMNOPQRSTUVWXY");
    FaultWithMarker();
}

TEST_CHILD(CrashWithNullInfo)
{
    SetUnhandledExceptionFilter(EndProcessQuietly);
    InstallCrashDump(nullptr);
    FaultWithMarker();
}

TEST_CHILD(CrashWithEmptyInfo)
{
    SetUnhandledExceptionFilter(EndProcessQuietly);
    InstallCrashDump("");
    FaultWithMarker();
}

// With no filter before it, a second installation must not chain the filter to itself.
TEST_CHILD(CrashAfterInstallingTwice)
{
    // Clears whatever filter the process already had, so that the first installation finds none
    // and the second can only find the one from the first.
    SetUnhandledExceptionFilter(nullptr);
    InstallCrashDump("first");
    InstallCrashDump("second");
    FaultWithMarker();
}

// Removes files both before and after each test: before, because leftovers would break the count
// of one; after, because a failed assertion may leave a test before its own removal.
class CrashDumpChild : public testing::Test {
protected:
    void SetUp() override { RemoveCrashFiles(); }
    void TearDown() override { RemoveCrashFiles(); }
};

TEST_F(CrashDumpChild, FaultWritesCrashFileNamedAfterExecutableTimeAndInfo)
{
    struct Case { const char* child; const char* suffix; };
    const Case cases[] = {
        { "CrashWithLongInfo", ".ABCDEFGHIJKLMNOPQR" },   // the first 18 characters of 25
        { "CrashWithNullInfo", "" },
        { "CrashWithEmptyInfo", "" },
        { "CrashAfterInstallingTwice", ".second" },
    };
    for (const Case& c : cases) {
        JovTest::ChildResult r = JovTest::RunChild(c.child);
        EXPECT_EQ(r.exitCode, 0xC0000005u) << c.child << ": " << r.output;
        std::vector<std::string> files = CrashFiles();
        ASSERT_EQ(files.size(), 1u) << c.child << ": " << r.output;
        ExpectCrashName(files[0], c.suffix);
        // The next case counts files again and must start from none.
        RemoveCrashFiles();
    }
}

TEST_F(CrashDumpChild, CrashFileHoldsCodeAddressParametersAndStack)
{
    JovTest::ChildResult r = JovTest::RunChild("CrashWithLongInfo");
    void* function = nullptr;
    size_t at = r.output.find("<function ");
    ASSERT_NE(at, std::string::npos) << r.output;
    // The address comes from the child because the executable may be loaded elsewhere in that
    // process. If the scan fails, the pointer stays null and the upper bound below fails.
    sscanf(r.output.c_str() + at, "<function %p>", &function);
    std::vector<std::string> files = CrashFiles();
    ASSERT_EQ(files.size(), 1u) << r.output;

    CrashRecord crash = ParseCrashFile(ReadFile(files[0]));
    EXPECT_EQ(crash.version, 1u);
    EXPECT_EQ(crash.code, 0xC0000005u);
    // The faulting instruction lies inside FaultWithMarker, so its address must fall within 256
    // bytes of the function's start.
    EXPECT_GE(crash.address, (uint64_t)(uintptr_t)function);
    EXPECT_LT(crash.address, (uint64_t)(uintptr_t)function + 256);
    ASSERT_EQ(crash.count, 2u);
    ASSERT_EQ(crash.parameters.size(), 2u);
    EXPECT_EQ(crash.parameters[0], 1u);   // a write
    EXPECT_EQ(crash.parameters[1], 0u);   // at address 0
    EXPECT_NE(crash.stack.find(stackMarker), std::string::npos);

    std::string line = " code: 0xC0000005  address: " + PointerText(crash.address);
    // Both later searches start here, which checks that the previous filter ran after the crash
    // line was logged. If the line is missing, they fail as well.
    size_t crashLine = r.output.find("CRASH: ");
    EXPECT_NE(crashLine, std::string::npos) << r.output;
    EXPECT_NE(r.output.find(line, crashLine), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("<previous filter>", crashLine), std::string::npos) << r.output;
}

// CrashFilter called directly, with a record made up by the test, into a file of the test's own.
class CrashFilterFile : public testing::Test {
protected:
    std::string path_;
    EXCEPTION_RECORD record_ = {};
    CONTEXT context_ = {};
    // Points at the two members above, so whatever a test changes in them is what CrashFilter
    // sees.
    EXCEPTION_POINTERS pointers_ = { &record_, &context_ };

    void SetUp() override
    {
        char folder[MAX_PATH];
        GetTempPathA(MAX_PATH, folder);
        path_ = std::string(folder) + "JovCrashFilterTest.crash";
        SetCrashFileName(path_.c_str());
        record_.ExceptionCode = EXCEPTION_ACCESS_VIOLATION;
        record_.ExceptionAddress = (void*)(uintptr_t)0x12345678;
    }
    // The file name and log writer are process-wide, so both are reset for the tests that follow.
    void TearDown() override
    {
        DeleteFileA(path_.c_str());
        SetCrashFileName(nullptr);
        SetBugLogWriter(nullptr);
    }
    void SetStackPointer(uintptr_t sp)
    {
#if defined(_WIN64)
        context_.Rsp = sp;
#else
        context_.Esp = sp;
#endif
    }
    // The high end of this thread's stack. The stack grows downwards, so the bytes from the stack
    // pointer up to here are those in use.
    static uintptr_t StackBase()
    {
        ULONG_PTR low, high;
        GetCurrentThreadStackLimits(&low, &high);
        return high;
    }
};

namespace {
// The writer receives nothing but the text, so the log is collected in a global that a test must
// clear first.
std::string bugLog;
void BugLogToString(const char* text)
{
    bugLog += text;
}
}

TEST_F(CrashFilterFile, WritesFieldsAndStackFromStackPointerToStackBase)
{
    volatile char marker[sizeof(stackMarker)];
    for (size_t i = 0; i < sizeof(stackMarker); i++)
        marker[i] = stackMarker[i];
    // With the marker as the stack pointer, the saved stack must begin with the marker's bytes and
    // its length is known exactly.
    SetStackPointer((uintptr_t)marker);
    record_.NumberParameters = 2;
    record_.ExceptionInformation[0] = 0;
    record_.ExceptionInformation[1] = (ULONG_PTR)0xABCDEF;
    bugLog.clear();
    SetBugLogWriter(BugLogToString);

    EXPECT_EQ(CrashFilter(&pointers_), EXCEPTION_CONTINUE_SEARCH);

    CrashRecord crash = ParseCrashFile(ReadFile(path_));
    EXPECT_EQ(crash.version, 1u);
    EXPECT_EQ(crash.code, 0xC0000005u);
    EXPECT_EQ(crash.address, 0x12345678u);
    ASSERT_EQ(crash.parameters.size(), 2u);
    EXPECT_EQ(crash.parameters[0], 0u);
    EXPECT_EQ(crash.parameters[1], 0xABCDEFu);
    EXPECT_EQ(crash.stack.size(), StackBase() - (uintptr_t)marker);
    EXPECT_EQ(crash.stack.compare(0, sizeof(stackMarker), stackMarker, sizeof(stackMarker)), 0);

    std::string tail = " code: 0xC0000005  address: " + PointerText(0x12345678) + "\r\n";
    EXPECT_EQ(bugLog.rfind("CRASH: ", 0), 0u) << bugLog;
    // The time varies, so only its length is checked, by way of a sample line; the start and end
    // of the line are compared exactly.
    EXPECT_EQ(bugLog.size(), strlen("CRASH: 2026-12-12 09:58:00") + tail.size()) << bugLog;
    EXPECT_EQ(bugLog.substr(bugLog.size() - tail.size()), tail) << bugLog;
}

TEST_F(CrashFilterFile, BadRecordsAreBoundedNotFollowed)
{
    record_.NumberParameters = 1000;                 // more than an exception record holds
    for (ULONG_PTR i = 0; i < EXCEPTION_MAXIMUM_PARAMETERS; i++)
        record_.ExceptionInformation[i] = i + 1;
    SetStackPointer(0x10);                           // not in this thread's stack

    CrashFilter(&pointers_);

    std::string data = ReadFile(path_);
    CrashRecord crash = ParseCrashFile(data);
    EXPECT_EQ(crash.count, (uint32_t)EXCEPTION_MAXIMUM_PARAMETERS);
    ASSERT_EQ(crash.parameters.size(), (size_t)EXCEPTION_MAXIMUM_PARAMETERS);
    // Slot i holds i + 1, so the last value equals the slot count only if the final slot was
    // written and nothing after it.
    EXPECT_EQ(crash.parameters.back(), (uint64_t)EXCEPTION_MAXIMUM_PARAMETERS);
    EXPECT_TRUE(crash.stack.empty());
}

TEST(SetCrashFileName, KeepsAtMost511Characters)
{
    std::string name(2000, 'n');
    // Index 510 is the 511th character, so a cut one place too early would lose the 'k'.
    name[510] = 'k';
    SetCrashFileName(name.c_str());
    EXPECT_EQ(std::string(GetCrashFileName()), name.substr(0, 511));
    SetCrashFileName(nullptr);
    EXPECT_STREQ(GetCrashFileName(), "");
}
