// Sections: version tests; the PE image view; DLL loading and the function tables; processor
// features; wait handles and events; the hook pointer.
#include "SystemInfo.h"
#include "SystemInfoInternal.h"

#include "foundation/CharClass.h"

#include <cpuid.h>
#include <cstdlib>
#include <cstring>

namespace Jov {

// --- Version tests ---

static OSVERSIONINFOA GetVersionRecord()
{
    OSVERSIONINFOA info;
    memset(&info, 0, sizeof(info));
    // GetVersionExA reads this size to tell which record layout the caller passed, so it must be
    // set before the call. The record is zeroed first, so a call that fills nothing in reads as
    // version 0.0.
    info.dwOSVersionInfoSize = sizeof(info);
    static_assert(sizeof(OSVERSIONINFOA) == 148, "the version record the system expects");
    GetVersionExA(&info);
    return info;
}

static void ReadSystemVersion(int& major, int& minor)
{
    OSVERSIONINFOA info = GetVersionRecord();
    major = int(info.dwMajorVersion);
    minor = int(info.dwMinorVersion);
}

// Never null, since SetVersionReader swaps null for ReadSystemVersion, so IsReportedVersionAtLeast
// calls it unchecked.
static void (*versionReader)(int& major, int& minor) = ReadSystemVersion;

void SetVersionReader(void (*reader)(int& major, int& minor))
{
    versionReader = reader ? reader : ReadSystemVersion;
}

bool IsVersionAtLeast(int major, int minor, int need_major, int need_minor)
{
    // The minor number counts only when the majors are equal: 6.0 passes a need of 5.1 although 0
    // < 1, while 5.0 fails it.
    return major > need_major || (major == need_major && minor >= need_minor);
}

static bool IsReportedVersionAtLeast(int need_major, int need_minor)
{
    int major = 0, minor = 0;
    versionReader(major, minor);
    return IsVersionAtLeast(major, minor, need_major, need_minor);
}

bool IsWindowsNT()
{
    // GetVersion sets the top bit on Windows outside the NT family. This asks the system directly,
    // so a reader set through SetVersionReader does not affect it.
    return (GetVersion() & 0x80000000u) == 0;
}

bool IsWindows2000OrLater()  { return IsReportedVersionAtLeast(5, 0); }
bool IsWindowsXpOrLater()    { return IsReportedVersionAtLeast(5, 1); }
bool IsWindowsVistaOrLater() { return IsReportedVersionAtLeast(6, 0); }
bool IsWindows7OrLater()     { return IsReportedVersionAtLeast(6, 1); }

// --- The PE image view ---

// Offsets from the "PE\0\0" signature: the 20-byte file header follows it, then the optional header,
// whose first data-directory entry (the exports) lies 96 bytes in for 32-bit images and 112 bytes in
// for 64-bit ones. The section headers follow the optional header.
static const int FileHeaderEnd = 4 + 20;

bool ModuleImage::Open(HMODULE module)
{
    base_ = reinterpret_cast<const byte*>(module);
    // Cleared before any check, so reopening on a module that fails leaves no headers or exports
    // of the earlier one, and FindSection and FindExportName answer -1 and null.
    nt_headers_ = nullptr;
    sections_ = nullptr;
    exports_ = nullptr;
    if (!base_ || IsBadReadPtr(base_, 64) || base_[0] != 'M' || base_[1] != 'Z')
        return false;
    // The header offset is the last field of the 64-byte DOS header probed above, at bytes 60 to
    // 63.
    int32_t offset;
    memcpy(&offset, base_ + 60, 4);
    const byte* nt = base_ + offset;
    if (IsBadReadPtr(nt, sizeof(IMAGE_NT_HEADERS32)) || memcmp(nt, "PE\0\0", 4) != 0)
        return false;
    word magic;
    memcpy(&magic, nt + FileHeaderEnd, 2);
    bool wide = magic == IMAGE_NT_OPTIONAL_HDR64_MAGIC;
    // The 32-bit size was probed first, enough to read the magic; the larger 64-bit headers need
    // their own probe before the directory entry is read.
    if (wide && IsBadReadPtr(nt, sizeof(IMAGE_NT_HEADERS64)))
        return false;
    int headers_size = wide ? sizeof(IMAGE_NT_HEADERS64) : sizeof(IMAGE_NT_HEADERS32);
    int directory = FileHeaderEnd + (wide ? 112 : 96);
    nt_headers_ = nt;
    // The section table starts 248 bytes after the signature in a 32-bit image and 264 bytes after
    // it in a 64-bit one.
    sections_ = reinterpret_cast<const IMAGE_SECTION_HEADER*>(nt + headers_size);
    dword export_address;
    memcpy(&export_address, nt + directory, 4);
    // The address is relative to the module's base. Zero means the module exports nothing:
    // exports_ stays null and Open still succeeds.
    if (export_address)
        exports_ = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base_ + export_address);
    return true;
}

int ModuleImage::ExportCount() const
{
    return exports_ ? int(exports_->NumberOfNames) : 0;
}

const char* ModuleImage::ExportName(int i) const
{
    if (i < 0 || i >= ExportCount())
        return nullptr;
    // Both the table and its entries are offsets from the base, so the base is added twice on the
    // way to the text.
    const dword* names = reinterpret_cast<const dword*>(base_ + exports_->AddressOfNames);
    return reinterpret_cast<const char*>(base_ + names[i]);
}

static bool SameBytes(const char* a, const char* b, int n, bool case_sensitive)
{
    return case_sensitive ? memcmp(a, b, n) == 0 : MemCompareNoCase(a, b, n) == 0;
}

// e is name, or name continued with '@'.
static bool MatchesDecorated(const char* e, const char* name, int n, bool case_sensitive)
{
    int en = int(strlen(e));
    // The length test comes first so that the comparison cannot run past the end of e. For the
    // name Foo, both Foo and Foo@8 match, but FooBar does not, because its fourth character is
    // neither the end nor '@'.
    if (en < n || !SameBytes(e, name, n, case_sensitive))
        return false;
    return en == n || e[n] == '@';
}

const char* ModuleImage::FindExportName(const char* name, bool case_sensitive) const
{
    if (!name || !*name || !exports_)
        return nullptr;
    int n = int(strlen(name));
    int count = ExportCount();
    // The first match in table order wins. The returned text lies inside the module's image, so it
    // is valid only while the module stays loaded.
    for (int i = 0; i < count; i++) {
        const char* e = ExportName(i);
        if (MatchesDecorated(e, name, n, case_sensitive))
            return e;
        if (e[0] == '_' && MatchesDecorated(e + 1, name, n, case_sensitive))
            return e;
    }
    return nullptr;
}

int ModuleImage::FindSection(const char* name) const
{
    if (!nt_headers_ || !name)
        return -1;
    size_t n = strlen(name);
    if (n > 8)
        return -1;
    word count;
    memcpy(&count, nt_headers_ + 4 + 2, 2);
    for (int i = 0; i < count; i++) {
        const char* field = reinterpret_cast<const char*>(sections_[i].Name);
        // A section name fills its 8 bytes with zeros when shorter and has no terminator when it
        // uses all 8. Searching for .text therefore needs a zero at byte 5, which keeps .textbss
        // from matching.
        if (memcmp(field, name, n) == 0 && (n == 8 || field[n] == 0))
            return i;
    }
    return -1;
}

// --- DLL loading and the function tables ---

HMODULE LoadDllWithFunctions(const char* name, const char* const* names, Vector<void*>& addresses)
{
    // An empty name would make LoadLibrary answer with whatever it takes the empty name for.
    if (!name || !*name)
        return nullptr;
    HMODULE module = LoadLibraryA(name);
    if (!module)
        return nullptr;
    ModuleImage image;
    if (!image.Open(module)) {
        FreeLibrary(module);
        return nullptr;
    }
    int missing = 0;
    // The loop runs on after a missing function, so addresses keeps one entry per name. When the
    // result is null, the entries found point into a released DLL and must not be used.
    for (const char* const* s = names; *s; s++) {
        bool optional = **s == '?';
        const char* key = optional ? *s + 1 : *s;
        // Looking the name up among the exports first lets a plain name bind a decorated export.
        const char* e = image.FindExportName(key, true);
        void* address = e ? reinterpret_cast<void*>(GetProcAddress(module, e)) : nullptr;
        if (!address && !optional)
            missing++;
        addresses.Add(address);
    }
    if (missing == 0)
        return module;
    FreeLibrary(module);
    return nullptr;
}

HMODULE LoadLibraryFromList(String& dll_names, const char* const* names, void** const* slots)
{
    // The scan runs over this copy because dll_names is overwritten on success.
    String list = dll_names;
    const char* p = list.Begin();
    const char* end = list.End();
    for (;;) {
        const char* q = p;
        while (q < end && *q != ';')
            q++;
        String name(p, q);
        // A fresh vector for each DLL keeps addresses from a rejected candidate out of the slots.
        Vector<void*> addresses;
        HMODULE module = LoadDllWithFunctions(name, names, addresses);
        if (module) {
            for (int i = 0; i < addresses.GetCount(); i++)
                *slots[i] = addresses[i];
            dll_names = name;
            return module;
        }
        if (q >= end)
            return nullptr;
        p = q + 1;
    }
}

void UnloadLibrary(HMODULE module)
{
    FreeLibrary(module);
}

DllFunctionTable::DllFunctionTable(const char* dll_names, const char* const* names, void** functions)
    : dll_names_(dll_names), module_(nullptr), tried_(false), names_(names), functions_(functions)
{
}

bool DllFunctionTable::Load()
{
    if (!tried_) {
        // Set before the attempt, so a failure is remembered too and later calls return at once. A
        // success also narrows dll_names_ to the name that loaded, so a Load after Free tries only
        // that one.
        tried_ = true;
        Vector<void**> slots;
        for (int i = 0; names_[i]; i++)
            slots.Add(functions_ + i);
        module_ = LoadLibraryFromList(dll_names_, names_, slots.Begin());
    }
    return module_ != nullptr;
}

void DllFunctionTable::LoadOrExit()
{
    if (!Load())
        exit(1);
}

void DllFunctionTable::Free()
{
    if (module_) {
        FreeLibrary(module_);
        module_ = nullptr;
    }
    // Reset even when no module was held, so a failed load can be tried again.
    tried_ = false;
}

// The order must follow the members of Kernel32WidePointers, since Load fills them by position.
// The assertion below compares only the counts, less the closing null, and would not notice two
// swapped names.
static const char* const kernel32WideNames[] = {
    "GetSystemDirectoryW", "GetTempPathW", "GetWindowsDirectoryW", "GetModuleFileNameW",
    "GetLocaleInfoW", "GetCurrentDirectoryW", "GetFullPathNameW", "FindFirstFileW", "FindNextFileW",
    "GetVolumeInformationA", "CreateFileW", "CopyFileW", "MoveFileW", "DeleteFileW",
    "RemoveDirectoryW", "CreateDirectoryW", nullptr,
};
static_assert(sizeof(kernel32WideNames) / sizeof(void*) - 1 == sizeof(Kernel32WidePointers) / sizeof(void*),
              "one name per function pointer");

static const char* const mprNames[] = { "WNetEnumResourceW", nullptr };
static_assert(sizeof(mprNames) / sizeof(void*) - 1 == sizeof(MprPointers) / sizeof(void*),
              "one name per function pointer");

DllFunctions<Kernel32WidePointers>& Kernel32WideFunctions()
{
    static DllFunctions<Kernel32WidePointers> table("Kernel32.dll", kernel32WideNames);
    // Load runs on each call but tries the DLL only once. Its result is dropped here, so after a
    // failure the caller gets a table whose pointers are still null.
    table.Load();
    return table;
}

DllFunctions<MprPointers>& MprFunctions()
{
    static DllFunctions<MprPointers> table("Mpr.dll", mprNames);
    table.Load();
    return table;
}

// --- Processor features ---

namespace {

struct CpuFeatures {
    bool mmx;
    bool sse;
    bool sse2;
    bool detected;
};

CpuFeatures cpuFeatures;
// Kept apart from CpuFeatures but filled by the same detection, so CpuHasSse3 must call DetectCpu
// before reading it.
bool        cpuSse3;
int         cpuCores;
bool        cpuCoresCounted;

void ReadProcessorFeatureBits(unsigned& ecx, unsigned& edx)
{
    unsigned eax = 0, ebx = 0;
    // __get_cpuid leaves its outputs untouched when the processor lacks the leaf; the zeros then
    // read as no features.
    ecx = edx = 0;
    __get_cpuid(1, &eax, &ebx, &ecx, &edx);
}

void (*cpuidReader)(unsigned& ecx, unsigned& edx) = ReadProcessorFeatureBits;

const CpuFeatures& DetectCpu()
{
    if (!cpuFeatures.detected) {
        unsigned ecx = 0, edx = 0;
        cpuidReader(ecx, edx);
        // Each shift brings one feature bit down to bit 0: an edx of 0x06800000 has bits 23, 25
        // and 26 set and reports all three.
        cpuFeatures.mmx = (edx >> 23) & 1;
        cpuFeatures.sse = (edx >> 25) & 1;
        cpuFeatures.sse2 = (edx >> 26) & 1;
        cpuSse3 = ecx & 1;
        cpuFeatures.detected = true;
    }
    return cpuFeatures;
}

}

void SetCpuidReader(void (*reader)(unsigned& ecx, unsigned& edx))
{
    cpuidReader = reader ? reader : ReadProcessorFeatureBits;
    cpuFeatures.detected = false;
}

bool CpuHasMmx()  { return DetectCpu().mmx; }
bool CpuHasSse()  { return DetectCpu().sse; }
bool CpuHasSse2() { return DetectCpu().sse2; }
bool CpuHasSse3() { DetectCpu(); return cpuSse3; }

int CpuCoreCount()
{
    if (!cpuCoresCounted) {
        DWORD_PTR process_mask = 0, system_mask = 0;
        GetProcessAffinityMask(GetCurrentProcess(), &process_mask, &system_mask);
        // Counts the system's mask, not the process's, so restricting the process does not lower
        // the result. A mask of 0x0F gives 4.
        cpuCores = __builtin_popcount(dword(system_mask));
        cpuCoresCounted = true;
    }
    return cpuCores;
}

// --- Wait handles and events ---

WaitHandle::~WaitHandle()
{
    if (handle_)
        CloseHandle(handle_);
}

bool WaitHandle::Wait(int milliseconds)
{
    // The -1 passed by Wait() becomes 0xFFFFFFFF, which is INFINITE, so that wait has no time-out.
    return WaitForSingleObject(handle_, DWORD(milliseconds)) != WAIT_OBJECT_0;
}

SignalEvent::SignalEvent()
{
    // The first FALSE selects auto-reset: a successful wait clears the signal, so one Set releases
    // one waiter, and two Sets before a wait count as one.
    handle_ = CreateEventA(nullptr, FALSE, FALSE, nullptr);
}

void SignalEvent::Set()
{
    SetEvent(handle_);
}

// --- The hook pointer ---

static void* globalHookPointer;

void* SetGlobalHookPointer(void* p)
{
    // Only the address is kept; nothing here dereferences or frees it, so the object's lifetime
    // stays with the caller.
    globalHookPointer = p;
    return p;
}

void* GlobalHookPointer()
{
    return globalHookPointer;
}

}
