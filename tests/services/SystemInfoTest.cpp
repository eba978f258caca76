/*
 * Checks the version queries, the reader of module headers and export names, the loading of DLL
 * function tables, the processor flags, the events and the hook pointer. The version and cpuid
 * tests install a reader that answers from variables in this file and pass nullptr at the end,
 * because other tests here compare the same queries with the running system. The module tests
 * first read images built in memory, then modules that are really loaded. A call that ends the
 * process runs in a child, so that the test sees its exit code.
 */
#include "services/SystemInfo.h"

#include "services/SystemInfoInternal.h"
#include "support/Child.h"
#include "support/WaitLimit.h"

#include <gtest/gtest.h>

#include <cpuid.h>
#include <cstddef>
#include <cstring>

using namespace Jov;

namespace {

struct VersionCase { int major, minor; bool w2000, xp, vista, w7; };
// The rows lie on both sides of the limits 5.0, 5.1, 6.0 and 6.1. A minor number counts only when
// the major numbers are equal: 6.0 passes the 5.1 test although its minor number 0 is below 1.
const VersionCase versionCases[] = {
    { 4, 0,  false, false, false, false },
    { 5, 0,  true,  false, false, false },
    { 5, 1,  true,  true,  false, false },
    { 5, 2,  true,  true,  false, false },
    { 6, 0,  true,  true,  true,  false },
    { 6, 1,  true,  true,  true,  true  },
    { 6, 2,  true,  true,  true,  true  },
    { 10, 0, true,  true,  true,  true  },   // a later major version with minor 0 is still later
};

// The version the tests below put in front of the version tests.
VersionCase reported;

void ReadReportedCase(int& major, int& minor)
{
    major = reported.major;
    minor = reported.minor;
}

}

TEST(WindowsVersion, TestsFollowMajorAndMinorNumbers)
{
    SetVersionReader(ReadReportedCase);
    for (const VersionCase& c : versionCases) {
        // The reader is installed once, so the queries have to ask it again after this assignment.
        // A result kept from the 4.0 row would fail at 5.0, where IsWindows2000OrLater changes to
        // true.
        reported = c;
        EXPECT_EQ(IsWindows2000OrLater(), c.w2000) << c.major << "." << c.minor;
        EXPECT_EQ(IsWindowsXpOrLater(), c.xp) << c.major << "." << c.minor;
        EXPECT_EQ(IsWindowsVistaOrLater(), c.vista) << c.major << "." << c.minor;
        EXPECT_EQ(IsWindows7OrLater(), c.w7) << c.major << "." << c.minor;
    }
    SetVersionReader(nullptr);
}

TEST(WindowsVersion, RunningSystemIsNtFamilyAndAgreesWithItsReportedVersion)
{
    EXPECT_TRUE(IsWindowsNT());
    OSVERSIONINFOA info = {};
    // GetVersionExA tells by this size which structure it was given, so it has to be set before
    // the call. The version reported can depend on the program's manifest, which is why the
    // expected answers are derived from it.
    info.dwOSVersionInfoSize = sizeof(info);
    GetVersionExA(&info);
    int major = int(info.dwMajorVersion), minor = int(info.dwMinorVersion);
    EXPECT_EQ(IsWindows2000OrLater(), IsVersionAtLeast(major, minor, 5, 0));
    EXPECT_EQ(IsWindowsXpOrLater(), IsVersionAtLeast(major, minor, 5, 1));
    EXPECT_EQ(IsWindowsVistaOrLater(), IsVersionAtLeast(major, minor, 6, 0));
    EXPECT_EQ(IsWindows7OrLater(), IsVersionAtLeast(major, minor, 6, 1));
}

namespace {

// A module image built in memory with the native or the other PE optional header, two sections
// and an export table, to check the header walk and the export-name rules.
template <class NtHeaders, int Magic>
struct FakeImage {
    // Has to stay first: Module() passes the address of the object as the module base, and the DOS
    // header is read there. The offsets stored in the other headers count from the same address.
    IMAGE_DOS_HEADER       dos;
    NtHeaders              nt;
    IMAGE_SECTION_HEADER   sections[2];
    IMAGE_EXPORT_DIRECTORY exports;
    DWORD                  names[5];
    char                   text[128];

    explicit FakeImage(bool with_exports)
    {
        // Everything not set below reads as zero. This pads the short section name and, without
        // exports, leaves the export directory entry at address 0.
        memset(this, 0, sizeof(*this));
        dos.e_magic = IMAGE_DOS_SIGNATURE;
        dos.e_lfanew = offsetof(FakeImage, nt);
        nt.Signature = IMAGE_NT_SIGNATURE;
        nt.FileHeader.NumberOfSections = 2;
        // The section table is found by adding this size to the start of the optional header, so
        // it has to fit NtHeaders: 224 bytes in the 32-bit form, 240 in the 64-bit form.
        nt.FileHeader.SizeOfOptionalHeader = sizeof(nt.OptionalHeader);
        nt.OptionalHeader.Magic = Magic;
        memcpy(sections[0].Name, ".text", 5);
        // All eight bytes are used, so no zero byte ends this name and it cannot be compared as an
        // ordinary C string.
        memcpy(sections[1].Name, "12345678", 8);
        if (!with_exports)
            return;
        nt.OptionalHeader.DataDirectory[0].VirtualAddress = offsetof(FakeImage, exports);
        // "AlphaEx" has to stand before "_Alpha@8": a lookup of "Alpha" that accepted any name
        // with this beginning would then stop at the wrong one.
        static const char* const exportNames[] = { "AlphaEx", "_Alpha@8", "Beta", "gamma@4", "_Delta" };
        char* p = text;
        for (int i = 0; i < 5; i++) {
            names[i] = DWORD(p - reinterpret_cast<char*>(this));
            strcpy(p, exportNames[i]);
            p += strlen(p) + 1;
        }
        exports.NumberOfNames = 5;
        exports.AddressOfNames = offsetof(FakeImage, names);
    }
    // The handle is the address of this object, so the object has to outlive each ModuleImage
    // opened on it.
    HMODULE Module() { return reinterpret_cast<HMODULE>(this); }
};

typedef FakeImage<IMAGE_NT_HEADERS32, IMAGE_NT_OPTIONAL_HDR32_MAGIC> FakeImage32;
typedef FakeImage<IMAGE_NT_HEADERS64, IMAGE_NT_OPTIONAL_HDR64_MAGIC> FakeImage64;

struct ExportCase { const char* name; bool case_sensitive; const char* found; };
const ExportCase exportCases[] = {
    { "Alpha",   true,  "_Alpha@8" },   // leading '_' and trailing '@n'; "AlphaEx" is skipped
    { "AlphaEx", true,  "AlphaEx"  },
    { "Beta",    true,  "Beta"     },
    { "Bet",     true,  nullptr    },
    { "gamma",   true,  "gamma@4"  },
    { "GAMMA",   true,  nullptr    },
    { "GAMMA",   false, "gamma@4"  },
    { "Delta",   true,  "_Delta"   },
    { "",        true,  nullptr    },
    { nullptr,   true,  nullptr    },
};

template <class Image>
void CheckFakeImage()
{
    Image image(true);
    ModuleImage m(image.Module());
    // Comparing addresses shows that the headers are read in place. A failed ASSERT leaves only
    // this function, so the other header width is still checked.
    ASSERT_EQ(m.GetNtHeaders(), reinterpret_cast<const byte*>(&image.nt));
    EXPECT_EQ(m.ExportCount(), 5);
    EXPECT_STREQ(m.ExportName(4), "_Delta");
    EXPECT_EQ(m.ExportName(5), nullptr);
    EXPECT_EQ(m.ExportName(-1), nullptr);
    for (const ExportCase& c : exportCases) {
        const char* e = m.FindExportName(c.name, c.case_sensitive);
        if (c.found)
            EXPECT_STREQ(e, c.found) << c.name;
        else
            EXPECT_EQ(e, nullptr) << (c.name ? c.name : "(null)");
    }
    EXPECT_EQ(m.FindSection(".text"), 0);
    EXPECT_EQ(m.FindSection("12345678"), 1);
    EXPECT_EQ(m.FindSection("1234567"), -1);
    EXPECT_EQ(m.FindSection(".tex"), -1);
}

}

TEST(ModuleImage, ExportNamesMatchPlainAndDecoratedFormsWithBothHeaderWidths)
{
    CheckFakeImage<FakeImage32>();
    CheckFakeImage<FakeImage64>();
}

TEST(ModuleImage, ImageWithoutExportDirectoryAnswersEmpty)
{
    FakeImage64 image(false);
    ModuleImage m;
    ASSERT_TRUE(m.Open(image.Module()));
    EXPECT_EQ(m.ExportCount(), 0);
    EXPECT_EQ(m.ExportName(0), nullptr);
    EXPECT_EQ(m.FindExportName("Beta", true), nullptr);
}

TEST(ModuleImage, OpenRefusesNullAndMemoryThatIsNoImage)
{
    ModuleImage m;
    EXPECT_FALSE(m.Open(nullptr));
    char junk[512] = "NZ";
    EXPECT_FALSE(m.Open(reinterpret_cast<HMODULE>(junk)));
    FakeImage64 image(true);
    // The sum is 0x14550, whose low 16 bits still equal those of the signature, so comparing just
    // the two letters would accept it.
    image.nt.Signature = 0x4550 + 0x10000;   // "PE" followed by a nonzero byte
    EXPECT_FALSE(m.Open(image.Module()));
    EXPECT_EQ(m.ExportCount(), 0);
}

TEST(ModuleImage, ReadsLoadedModulesOfThisProcess)
{
    ModuleImage self(GetModuleHandleA(nullptr));
    ASSERT_NE(self.GetNtHeaders(), nullptr);
    EXPECT_GE(self.FindSection(".text"), 0);
    EXPECT_EQ(self.FindSection(".nosuch"), -1);
    ModuleImage kernel(GetModuleHandleA("kernel32.dll"));
    EXPECT_STREQ(kernel.FindExportName("GetTickCount", true), "GetTickCount");
    EXPECT_GT(kernel.ExportCount(), 100);
}

namespace {

// A leading '?' marks a function that may be missing, and a null pointer ends the list. The list
// below asks for a missing function without the mark, which makes the load fail.
const char* const tickNames[] = { "GetTickCount", "?JovNoSuchFunction", nullptr };
const char* const strictNames[] = { "GetTickCount", "JovNoSuchFunction", nullptr };

struct TickPointers {
    decltype(&::GetTickCount) GetTickCount;
    void (*Missing)();
};

}

TEST(DllLoading, OptionalFunctionMayBeMissingButMandatoryOneFailsTheLoad)
{
    Vector<void*> addresses;
    HMODULE m = LoadDllWithFunctions("kernel32.dll", tickNames, addresses);
    ASSERT_NE(m, nullptr);
    // The missing optional function keeps its place as a null entry, so the indexes of the
    // addresses still agree with those of the names.
    ASSERT_EQ(addresses.GetCount(), 2);
    EXPECT_EQ(addresses[0], reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "GetTickCount")));
    EXPECT_EQ(addresses[1], nullptr);
    UnloadLibrary(m);

    Vector<void*> strict;
    EXPECT_EQ(LoadDllWithFunctions("kernel32.dll", strictNames, strict), nullptr);
    EXPECT_EQ(LoadDllWithFunctions("JovNoSuchLibrary.dll", tickNames, strict), nullptr);
    EXPECT_EQ(LoadDllWithFunctions("", tickNames, strict), nullptr);
}

TEST(DllLoading, ListFallsBackToNextNameAndKeepsTheOneThatLoaded)
{
    DllFunctions<TickPointers> table("JovNoSuchLibrary.dll;;kernel32.dll", tickNames);
    ASSERT_TRUE(table.Load());
    EXPECT_EQ(table.GetDllNames(), "kernel32.dll");
    ASSERT_NE(table.GetTickCount, nullptr);
    EXPECT_NE(table.GetTickCount(), 0u);
    EXPECT_EQ(table.Missing, nullptr);
    table.Free();
    EXPECT_EQ(table.GetModule(), nullptr);
    EXPECT_NE(table.GetTickCount, nullptr);   // the pointers keep their values
}

TEST(DllLoading, FailedTableIsNotRetriedUntilFreed)
{
    // The two names fail for different reasons: kernel32.dll loads but lacks JovNoSuchFunction,
    // and the other library does not exist. Although GetTickCount could be found in the first, its
    // pointer is not stored.
    DllFunctions<TickPointers> table("kernel32.dll;JovNoSuchLibrary.dll", strictNames);
    EXPECT_FALSE(table.Load());
    EXPECT_TRUE(table.IsTried());
    EXPECT_EQ(table.GetTickCount, nullptr);   // untouched when nothing loaded
    EXPECT_EQ(table.GetDllNames(), "kernel32.dll;JovNoSuchLibrary.dll");
    EXPECT_FALSE(table.Load());
    table.Free();
    EXPECT_FALSE(table.IsTried());
    EXPECT_FALSE(table.Load());
    EXPECT_TRUE(table.IsTried());
}

TEST_CHILD(LoadOrExitWithMissingDll)
{
    static const char* const names[] = { "GetTickCount", nullptr };
    DllFunctions<TickPointers> table("JovNoSuchLibrary.dll", names);
    table.LoadOrExit();
}

TEST(DllLoading, LoadOrExitEndsProcessWithStatusOne)
{
    EXPECT_EQ(JovTest::RunChild("LoadOrExitWithMissingDll").exitCode, 1u);
}

TEST(DllLoading, SystemTablesBindEveryFunction)
{
    DllFunctions<Kernel32WidePointers>& k = Kernel32WideFunctions();
    ASSERT_NE(k.GetModule(), nullptr);
    // Reads the table as a plain array of pointers, which needs the struct to hold function
    // pointers only. The cast to the base comes first so that the array starts at them, whatever
    // else DllFunctions contains.
    const void* const* p = reinterpret_cast<const void* const*>(static_cast<Kernel32WidePointers*>(&k));
    for (int i = 0; i < int(sizeof(Kernel32WidePointers) / sizeof(void*)); i++)
        EXPECT_NE(p[i], nullptr) << i;
    wchar buffer[MAX_PATH];
    EXPECT_GT(k.GetTempPathW(MAX_PATH, buffer), 0u);
    EXPECT_EQ(&Kernel32WideFunctions(), &k);
    EXPECT_NE(MprFunctions().WNetEnumResourceW, nullptr);
}

namespace {

// The cpuid answer the tests below put in front of the processor queries, and how often it was read.
unsigned fakeEcx, fakeEdx;
int      cpuidReads;

void ReadFakeCpuid(unsigned& ecx, unsigned& edx)
{
    ecx = fakeEcx;
    edx = fakeEdx;
    cpuidReads++;
}

struct CpuCase { unsigned ecx, edx; bool mmx, sse, sse2, sse3; };
const CpuCase cpuCases[] = {
    { 0, 0,        false, false, false, false },
    { 0, 1u << 23, true,  false, false, false },
    { 0, 1u << 25, false, true,  false, false },
    { 0, 1u << 26, false, false, true,  false },
    { 1, 0,        false, false, false, true  },
    // every other bit set
    { ~1u, ~((1u << 23) | (1u << 25) | (1u << 26)), false, false, false, false },
};

}

TEST(CpuFeatures, FlagsAreTheirCpuidBits)
{
    for (const CpuCase& c : cpuCases) {
        fakeEcx = c.ecx;
        fakeEdx = c.edx;
        // Installing the reader for each row also drops the flags kept from the row before.
        // Without it the second row would still show the zeros of the first.
        SetCpuidReader(ReadFakeCpuid);
        EXPECT_EQ(CpuHasMmx(), c.mmx) << std::hex << c.ecx << " " << c.edx;
        EXPECT_EQ(CpuHasSse(), c.sse) << std::hex << c.ecx << " " << c.edx;
        EXPECT_EQ(CpuHasSse2(), c.sse2) << std::hex << c.ecx << " " << c.edx;
        EXPECT_EQ(CpuHasSse3(), c.sse3) << std::hex << c.ecx << " " << c.edx;
    }
    SetCpuidReader(nullptr);
}

TEST(CpuFeatures, FirstQueryReadsOnceForAllFlags)
{
    fakeEcx = 1;
    fakeEdx = (1u << 23) | (1u << 25) | (1u << 26);
    cpuidReads = 0;
    SetCpuidReader(ReadFakeCpuid);
    EXPECT_TRUE(CpuHasSse2());
    EXPECT_TRUE(CpuHasMmx());
    EXPECT_TRUE(CpuHasSse());
    EXPECT_TRUE(CpuHasSse3());
    EXPECT_EQ(cpuidReads, 1);
    SetCpuidReader(nullptr);
}

TEST(CpuFeatures, AgreeWithTheProcessorAndTheSystem)
{
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    ASSERT_TRUE(__get_cpuid(1, &eax, &ebx, &ecx, &edx));
    EXPECT_EQ(CpuHasMmx(), bool((edx >> 23) & 1));
    EXPECT_EQ(CpuHasSse(), bool((edx >> 25) & 1));
    EXPECT_EQ(CpuHasSse2(), bool((edx >> 26) & 1));
    EXPECT_EQ(CpuHasSse3(), bool(ecx & 1));
    DWORD_PTR process = 0, system = 0;
    ASSERT_TRUE(GetProcessAffinityMask(GetCurrentProcess(), &process, &system));
    // The expected count is the number of set bits in the system mask, for example 8 for 0xFF. The
    // process mask is not used.
    EXPECT_EQ(CpuCoreCount(), __builtin_popcount(dword(system)));
}

TEST(SignalEvent, SignalledAutoResetEventSatisfiesOneWaitOnly)
{
    SignalEvent e;
    ASSERT_NE(e.GetHandle(), nullptr);
    // Wait returns true when the time ran out and false when the event came. With a limit of 0 it
    // looks without waiting.
    EXPECT_TRUE(e.Wait(0));
    e.Set();
    EXPECT_FALSE(e.Wait(0));
    EXPECT_TRUE(e.Wait(0));
}

namespace {

struct EventPair { SignalEvent go, done; };

DWORD WINAPI AnswerGo(void* p)
{
    EventPair* s = static_cast<EventPair*>(p);
    // The result becomes the exit code: 0 when go arrived, 1 when the wait timed out. done is set
    // in both cases, so the test does not wait in vain.
    bool timedOut = s->go.Wait(JovTest::WAIT_LIMIT_MS);
    s->done.Set();
    return timedOut;
}

}

TEST(SignalEvent, WakesAnotherThread)
{
    EventPair s;
    HANDLE thread = CreateThread(nullptr, 0, AnswerGo, &s, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    // The thread need not be waiting yet, since the event stays set until a wait takes it.
    s.go.Set();
    EXPECT_FALSE(s.done.Wait(JovTest::WAIT_LIMIT_MS)) << "the thread answered";
    // The thread uses s, which lives on this function's stack, so it has to end before the test
    // returns.
    JovTest::AwaitThread(thread, "the thread waiting for the event");
    DWORD code = 1;
    GetExitCodeThread(thread, &code);
    EXPECT_EQ(code, 0u);
    CloseHandle(thread);
}

TEST(GlobalHookPointer, KeepsWhatWasSet)
{
    int x;
    EXPECT_EQ(SetGlobalHookPointer(&x), &x);
    EXPECT_EQ(GlobalHookPointer(), &x);
    // x is a local variable, so its address must not stay behind in the global pointer.
    SetGlobalHookPointer(nullptr);
    EXPECT_EQ(GlobalHookPointer(), nullptr);
}
