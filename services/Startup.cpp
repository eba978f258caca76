// The common start-up step with the "--export-tr" option, the main-running flag, the exit code and
// the module handle.
#include "Startup.h"

#include "foundation/Charset.h"
#include "foundation/CodePage.h"
#include "services/CommandLine.h"
#include "services/FileStream.h"
#include "services/Log.h"
#include "services/MemStream.h"
#include "services/Path.h"
#include "services/Translate.h"
#include "services/TranslationFile.h"

#include <cstdlib>
#include <initializer_list>

namespace Jov {

namespace {

bool      mainRunning = false;
int       exitCode = 0;
HINSTANCE appModule = nullptr;

// The fifth character of the word after "--export-tr" chooses the charset of the written file.
int ExportCharset(const WString& word)
{
    if (word.GetLength() < 5)
        return CHARSET_UTF8;
    int c = word[4];
    if (c >= 'A' && c <= 'J')
        return c - 'A' + 1;
    if (c >= '0' && c <= '8')
        return c - '0' + 15;
    return CHARSET_UTF8;
}

// The word becomes a file name in the executable's folder: a separator, drive or dot could place
// the file anywhere else ("..\ab", "C:\x").
bool IsPlainExportName(const String& name)
{
    for (char c : { '\\', '/', ':', '.' })
        if (name.Find(c) >= 0)
            return false;
    return true;
}

void RefuseExportName(const String& name)
{
    String message = "--export-tr: the file name \"" + name +
                     "\" is refused (it holds '\\', '/', ':' or '.'); nothing was written.\r\n";
    Cerr().PutString(message);
    BugLogStream().PutString(message);
}

// Writes the translation file the option asks for and ends the process.
[[noreturn]] void ExportTranslations(const Vector<WString>& args, int at)
{
    String name = "all";
    int charset = CHARSET_UTF8;
    int language = 0;
    if (at + 1 < args.GetCount() && (args[at + 1].GetLength() == 4 || args[at + 1].GetLength() == 5)) {
        const WString& word = args[at + 1];
        name = word.ToNarrow();
        if (!IsPlainExportName(name)) {
            RefuseExportName(name);
            exit(0);
        }
        language = ParseLanguageCode(name);
        charset = ExportCharset(word);
    }
    FileOut out(ExeFolderFile(name + ".tr"));
    // A folder that cannot be written gets no file; the process still ends as asked.
    if (out.IsOpen()) {
        if (language) {
            SaveTranslationFile(out, SetLanguageCharset(language, charset));
        }
        else {
            HashIndex<int> languages = TranslationLanguages();
            for (int i = 0; i < languages.GetCount(); i++)
                SaveTranslationFile(out, SetLanguageCharset(languages[i], charset));
        }
        out.Close();
    }
    exit(0);
}

}

void CommonStartup()
{
    LoadTranslationFiles(ParentFolder(ExecutablePath()));
    static const WString exportOption("--export-tr");
    // Accepted and without effect.
    static const WString memoryBreakpointOption("--memory-breakpoint__");
    const Vector<WString>& args = CommandLineArgs();
    for (int i = 0; i < args.GetCount(); i++)
        if (args[i] == exportOption)
            ExportTranslations(args, i);
    mainRunning = true;
}

void AppInit(int argc, char** argv)
{
    SelectLanguage(LNG_ENGLISH_US);
    for (int i = 1; i < argc; i++)
        CommandLineArgs().Add(WString(argv[i]));
    InitEnvironment();
}

bool IsMainRunning()
{
    return mainRunning;
}

void MarkAppExit()
{
    mainRunning = false;
}

int ExitCode()
{
    return exitCode;
}

void SetProcessExitCode(int code)
{
    exitCode = code;
}

HINSTANCE GetAppModuleHandle()
{
    if (!appModule)
        appModule = GetModuleHandleA(nullptr);
    return appModule;
}

void SetAppModuleHandle(HINSTANCE instance)
{
    appModule = instance;
}

String ExeTitle()
{
    return FileTitle(ExecutablePath());
}

String GetSystemFolder()
{
    char buffer[260];
    UINT length = GetSystemDirectoryA(buffer, sizeof(buffer));
    // 0 is a failure; a length that does not fit is the size the system would need.
    if (length == 0 || length >= sizeof(buffer))
        return String();
    return FromSystemCodePage(String(buffer, int(length)));
}

}
