// The process's logs: the bug log, the user log and the standard log, and the writers through which
// the fatal paths of the foundation reach the first two.
#include "Log.h"

#include "foundation/CodePage.h"
#include "foundation/Panic.h"
#include "foundation/PanicInternal.h"
#include "services/MemStream.h"
#include "services/Path.h"

#include <windows.h>
#include <cstring>
#include <new>

namespace Jov {

static bool userLogEnabled;
static bool userLogPersistent;
static bool bugLogDisabled;
static char stdLogName[LogStream::NAME_SIZE];
static bool stdLogAppend;
static int  stdLogSizeLimit = 10000000;
static Stream* debugLog;

// Each log lives in static storage that is never destroyed: destructors of other statics may still
// write to it while the process ends. The exit hook below flushes what they left unfinished.
class LogSlot {
public:
    // The log, made on first use; created tells whether this call made it.
    LogStream& Get(bool& created)
    {
        created = log_ == nullptr;
        if (created)
            log_ = new (storage_) LogStream;
        return *log_;
    }
    void Flush()
    {
        if (log_)
            log_->Flush();
    }

private:
    alignas(LogStream) unsigned char storage_[sizeof(LogStream)];
    LogStream* log_;
};

static LogSlot bugLogSlot;
static LogSlot userLogSlot;
static LogSlot stdLogSlot;

// A new log named after the executable, the local time and the suffix.
static LogStream& TimedLog(LogSlot& slot, const char* suffix)
{
    bool created;
    LogStream& log = slot.Get(created);
    if (created) {
        char name[LogStream::NAME_SIZE];
        LogFileName(name, sizeof(name), suffix);
        log.Create(name, false);
    }
    return log;
}

static LogStream& UserLogStream()
{
    return TimedLog(userLogSlot, ".usrlog");
}

Stream& BugLogStream()
{
    if (bugLogDisabled)
        return NilStream();
    return TimedLog(bugLogSlot, ".buglog");
}

void DisableBugLog()
{
    bugLogDisabled = true;
}

Stream& EnableUserLog()
{
    LogStream& log = UserLogStream();
    userLogEnabled = true;
    return log;
}

Stream& EnablePersistentUserLog()
{
    LogStream& log = UserLogStream();
    userLogEnabled = true;
    userLogPersistent = true;
    return log;
}

bool IsUserLogEnabled()
{
    return userLogEnabled;
}

Stream& UserLog()
{
    return userLogEnabled ? static_cast<Stream&>(UserLogStream()) : NilStream();
}

Stream& UserLog(const char* text)
{
    if (!userLogEnabled)
        return NilStream();
    LogStream& log = UserLogStream();
    log.PutText(text);
    log.PutText("\r\n");
    return log;
}

Stream& UserLogLine(int indent, const char* text)
{
    if (!userLogEnabled)
        return NilStream();
    LogStream& log = UserLogStream();
    SYSTEMTIME t;
    GetLocalTime(&t);
    char stamp[16];
    FormatBounded(stamp, sizeof(stamp), "%02d:%02d:%02d ", t.wHour, t.wMinute, t.wSecond);
    log.PutText(stamp);
    log.PutRepeated(' ', indent);
    log.PutText(text);
    log.PutText("\r\n");
    return log;
}

Stream& UserLogLine(const char* text)
{
    return UserLogLine(0, text);
}

void CloseUserLog()
{
    if (!userLogPersistent) {
        if (userLogEnabled)
            UserLogStream().Delete();
        userLogEnabled = false;
        return;
    }
    if (userLogEnabled)
        UserLogStream().PutText("log is persistent");
}

void OpenStdLog(LogStream& log)
{
    if (!stdLogName[0])
        ExePathWithExtension(stdLogName, sizeof(stdLogName), ".log");
    log.Create(stdLogName, stdLogAppend);
    log.SetSizeLimit(stdLogSizeLimit);
}

LogStream& StandardLog()
{
    bool created;
    LogStream& log = stdLogSlot.Get(created);
    if (created && !stdLogName[0])
        OpenStdLog(log);
    return log;
}

void SetStdLogFile(const String& name)
{
    // The file is opened through the ANSI call.
    stdLogName[0] = '\0';
    strncat(stdLogName, ToSystemCodePage(name).Begin(), sizeof(stdLogName) - 1);
    // Opened once, here: StandardLog would open an unnamed log with the default name first.
    bool created;
    OpenStdLog(stdLogSlot.Get(created));
}

void SetStdLogAppend()
{
    stdLogAppend = true;
}

void SetStdLogSizeLimit(int bytes)
{
    stdLogSizeLimit = bytes;
}

void SetStdLogOptions(int options)
{
    StandardLog().SetOptions(options);
}

void CloseStdLog()
{
    StandardLog().Close();
}

Stream& DebugLog()
{
    if (!debugLog)
        debugLog = &StandardLog();
    return *debugLog;
}

void SetDebugLog(Stream* stream)
{
    debugLog = stream;
}

static void WriteBugLogText(const char* text)
{
    BugLogStream().PutText(text);
}

static void WriteUserLogLine(int indent, const char* text)
{
    UserLogLine(indent, text);
}

// Made during static initialisation, it gives Panic and the crash filter the logs, and, destroyed
// after every log user made later, flushes the logs' unfinished lines at exit. Every program's exit
// path calls CloseUserLog, so this file, and with it the writers, is part of every program.
static struct LogLifetime {
    LogLifetime()
    {
        SetBugLogWriter(WriteBugLogText);
        SetUserLogWriter(WriteUserLogLine);
    }
    ~LogLifetime()
    {
        bugLogSlot.Flush();
        userLogSlot.Flush();
        stdLogSlot.Flush();
    }
} logLifetime;

}
