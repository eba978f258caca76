// Runs a child routine (TEST_CHILD) in a copy of the test executable placed in a scratch folder of
// its own, for code that reads or writes next to the executable or ends the process. Unlike
// JovTest::RunChild the child can get extra arguments, an environment of the caller's choice and a
// time limit. The folder and everything in it are removed when the object ends.
#pragma once

#include "Child.h"

#include "services/FileSystem.h"
#include "services/Path.h"

#include <windows.h>
#include <string>

namespace JovTest {

class CopiedExe {
public:
    CopiedExe()
    {
        folder_ = Jov::TempFileName("jovexe");
        exe_ = Jov::JoinPath(folder_, Jov::FileNamePart(Jov::ExecutablePath()));
        ready_ = Jov::MakeFolder(folder_) && Jov::CopyFileTo(Jov::ExecutablePath(), exe_);
    }
    ~CopiedExe()                                 { Jov::RemoveFolderTree(folder_); }
    CopiedExe(const CopiedExe&) = delete;
    CopiedExe& operator=(const CopiedExe&) = delete;

    bool        IsReady() const                  { return ready_; }
    Jov::String Folder() const                   { return folder_; }
    Jov::String File(const char* name) const     { return Jov::JoinPath(folder_, name); }

    // Starts the copy as "--child NAME ARGS". environment, when given, is a complete Win32 block of
    // "name=value" entries, each ended by a zero, the whole ended by another. A child still running
    // after timeoutMs is ended with the exit code ~1u, and the test fails.
    ChildResult Run(const char* child, const char* args = "", const wchar_t* environment = nullptr,
                    DWORD timeoutMs = 60000) const
    {
        std::string line = std::string("\"") + exe_.Begin() + "\" --child " + child;
        if (*args)
            line += std::string(" ") + args;
        return RunProcess(line, environment, timeoutMs);
    }

private:
    Jov::String folder_;
    Jov::String exe_;
    bool        ready_ = false;
};

}
