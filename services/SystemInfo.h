// The thin layer over Windows that no richer subsystem owns: version tests, DLLs loaded at run time
// from lists of function names (so the program starts where a function or a DLL is missing), a view
// of a loaded module's PE image, processor features, waitable handles and auto-reset events.
// Unlike LoadLibrary/GetProcAddress alone, a table binds all its functions at once or none.
#pragma once

#include "foundation/String.h"
#include "foundation/Vector.h"

#include <windows.h>

namespace Jov {

// Windows version tests; each asks the system anew.
bool IsWindowsNT();
bool IsWindows2000OrLater();
bool IsWindowsXpOrLater();
bool IsWindowsVistaOrLater();
bool IsWindows7OrLater();
// The rule behind the tests above: the reported version major.minor is at least need_major.need_minor.
bool IsVersionAtLeast(int major, int minor, int need_major, int need_minor);

// Loads the DLL and looks up each name of the null-terminated list (a leading '?' marks an optional
// function); addresses gets one entry per name, null for an optional function the DLL lacks. Null
// (and the DLL released) when the DLL does not load, is not a PE image or lacks a mandatory function.
HMODULE LoadDllWithFunctions(const char* name, const char* const* names, Vector<void*>& addresses);
// Tries each ';'-separated DLL name in order; on the first success writes address i through slots[i],
// leaves the name that loaded in dll_names and returns the module. Null, slots untouched, when none loads.
HMODULE LoadLibraryFromList(String& dll_names, const char* const* names, void** const* slots);
void    UnloadLibrary(HMODULE module);

// One DLL with its functions; the pointers themselves live in the derived DllFunctions<> ahead of
// this part, one per name, in list order. Loading is attempted once until Free.
class DllFunctionTable : NoCopy {
public:
    DllFunctionTable(const char* dll_names, const char* const* names, void** functions);

    bool Load();
    // Load, or end the process with status 1 when the DLL or a mandatory function is missing.
    void LoadOrExit();
    // Releases the DLL and allows another attempt; the function pointers keep their values.
    void Free();

    const String& GetDllNames() const { return dll_names_; }
    HMODULE       GetModule() const   { return module_; }
    bool          IsTried() const     { return tried_; }

private:
    String             dll_names_;
    HMODULE            module_;
    bool               tried_;
    const char* const* names_;
    void**             functions_;
};

// A table whose function pointers are the members of Functions (a struct of nothing but function
// pointers, one per name of the list, in list order), all null until loaded.
template <class Functions>
class DllFunctions : public Functions, public DllFunctionTable {
public:
    DllFunctions(const char* dll_names, const char* const* names)
        : Functions(), DllFunctionTable(dll_names, names, reinterpret_cast<void**>(static_cast<Functions*>(this))) {}
};

// The wide functions of Kernel32.dll; used only on the NT family (IsWindowsNT).
struct Kernel32WidePointers {
    decltype(&::GetSystemDirectoryW)    GetSystemDirectoryW;
    decltype(&::GetTempPathW)           GetTempPathW;
    decltype(&::GetWindowsDirectoryW)   GetWindowsDirectoryW;
    decltype(&::GetModuleFileNameW)     GetModuleFileNameW;
    decltype(&::GetLocaleInfoW)         GetLocaleInfoW;
    decltype(&::GetCurrentDirectoryW)   GetCurrentDirectoryW;
    decltype(&::GetFullPathNameW)       GetFullPathNameW;
    decltype(&::FindFirstFileW)         FindFirstFileW;
    decltype(&::FindNextFileW)          FindNextFileW;
    decltype(&::GetVolumeInformationA)  GetVolumeInformationA;
    decltype(&::CreateFileW)            CreateFileW;
    decltype(&::CopyFileW)              CopyFileW;
    decltype(&::MoveFileW)              MoveFileW;
    decltype(&::DeleteFileW)            DeleteFileW;
    decltype(&::RemoveDirectoryW)       RemoveDirectoryW;
    decltype(&::CreateDirectoryW)       CreateDirectoryW;
};

struct MprPointers {
    DWORD (WINAPI* WNetEnumResourceW)(HANDLE enumeration, LPDWORD count, LPVOID buffer, LPDWORD size);
};

// The tables, built and loaded on first use; the DLLs stay loaded until the process ends.
DllFunctions<Kernel32WidePointers>& Kernel32WideFunctions();
DllFunctions<MprPointers>&          MprFunctions();

// A view of the PE image of a module already loaded in this process.
class ModuleImage {
public:
    ModuleImage() = default;
    explicit ModuleImage(HMODULE module) { Open(module); }

    bool Open(HMODULE module);

    // The export's own name matching name exactly, or decorated as name@n, _name or _name@n; null
    // when none does or there are no exports.
    const char* FindExportName(const char* name, bool case_sensitive) const;
    int         ExportCount() const;
    const char* ExportName(int i) const;
    // Index of the section whose 8-byte name is name; -1 when none.
    int         FindSection(const char* name) const;

    const byte* GetBase() const      { return base_; }
    const byte* GetNtHeaders() const { return nt_headers_; }

private:
    const byte*                    base_ = nullptr;
    const byte*                    nt_headers_ = nullptr;
    const IMAGE_SECTION_HEADER*    sections_ = nullptr;
    const IMAGE_EXPORT_DIRECTORY*  exports_ = nullptr;
};

// Processor features from cpuid leaf 1, detected once per process.
bool CpuHasMmx();
bool CpuHasSse();
bool CpuHasSse2();
bool CpuHasSse3();
// Processors of the system's affinity mask (its low 32 bits), counted once.
int  CpuCoreCount();

// Owns one waitable handle (null when none) and closes it.
class WaitHandle : NoCopy {
public:
    WaitHandle() = default;
    ~WaitHandle();

    // True when the wait ended without the object being signalled (time-out or failure).
    bool Wait(int milliseconds);
    bool Wait()                     { return Wait(-1); }

    HANDLE GetHandle() const        { return handle_; }

protected:
    HANDLE handle_ = nullptr;
};

// An unnamed auto-reset event, initially not signalled. Safe to set and wait on from two threads.
class SignalEvent : public WaitHandle {
public:
    SignalEvent();
    void Set();
};

// One opaque process-wide pointer, null at start; returns p.
void* SetGlobalHookPointer(void* p);
void* GlobalHookPointer();

}
