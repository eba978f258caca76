// LogStream and the process's three logs: the bug log (fatal reports, ".buglog"), the optional user
// log (".usrlog") and the standard log (debug output, ".log"). A LogStream is a write-only Stream that
// gathers a line of up to 512 characters and sends it, when it ends, to any mix of its file, standard
// output, standard error and the debugger, with indentation, optional time stamps, a header line,
// ".old" rotation and a size limit. Unlike a stdio FILE it uses no heap, so the fatal paths can write
// to it when memory is exhausted.
#pragma once

#include "services/Stream.h"

namespace Jov {

class LogStream : public Stream {
public:
    enum {
        LOG_FILE      = 0x01,
        LOG_COUT      = 0x02,
        LOG_CERR      = 0x04,
        LOG_DEBUGGER  = 0x08,   // OutputDebugStringA
        LOG_TIMESTAMP = 0x10,   // the local date and time at the start of every line
    };
    enum {
        LINE_SIZE = 512,
        NAME_SIZE = 512,
        MAX_DEPTH = 20,
    };
    // Written as characters, these change the indentation (one tab per level) of the lines after.
    enum { INDENT = 30, UNINDENT = 31 };

    LogStream();
    // Flushes a partial line and closes the file. The process's own logs are never destroyed (code
    // running at exit may still write to them); their partial lines are flushed at exit.
    ~LogStream() override;

    // Opens the file afresh: an existing file is moved to name + ".old" first (replacing an older
    // one); with append the existing file is continued instead. Writes the header line. The name is
    // ANSI text, as LogFileName makes it.
    void  Create(const char* name, bool append);

    void  PutByteSlow(int c) override;
    void  PutBytesSlow(const void* data, unsigned size) override;
    // Bytes written to the current file, the header not counted.
    int64 GetSize() const override;
    // Sends the gathered characters to the outputs; rotates the file when it is over its limit.
    void  Flush() override;
    // Flushes a partial line and closes the file.
    void  Close() override;
    bool  IsOpen() const override;

    // Closes the file and deletes it; a failure is reported to the bug log.
    bool  Delete();

    void  SetOptions(int options)       { options_ = options; }
    int   GetOptions() const            { return options_; }
    // Above 0: the file is rotated when it grows beyond this many bytes.
    void  SetSizeLimit(int bytes)       { sizeLimit_ = bytes; }
    // Shown in the header as ", #part" when not 0.
    void  SetPart(int part)             { part_ = part; }
    int   GetDepth() const              { return depth_; }
    const char* GetFileName() const     { return fileName_; }

private:
    void*  file_;                       // HANDLE; INVALID_HANDLE_VALUE when closed
    char   fileName_[NAME_SIZE];
    char   backupName_[NAME_SIZE];
    char   line_[LINE_SIZE + 1];
    int    size_;
    char*  wrPtr_;
    int    sizeLimit_;
    int    part_;
    int    options_;
    short  depth_;
    bool   lineStart_;

    void WriteHeader();
    void StartLine();
    void WriteToFile(const void* data, int size);
};

// "<executable path without extension>.Y-MM-DD-HH-MM-SS<suffix>" of the local time, into a buffer of
// size bytes; cut to fit and always terminated.
void LogFileName(char* buffer, int size, const char* suffix);

// The bug log, opened on first use; the nil stream once DisableBugLog was called.
Stream& BugLogStream();
void    DisableBugLog();

// The user log: off until enabled; deleted by CloseUserLog unless made persistent.
Stream& EnableUserLog();
Stream& EnablePersistentUserLog();
bool    IsUserLogEnabled();
// The user log when enabled, else the nil stream.
Stream& UserLog();
// text and "\r\n" when enabled.
Stream& UserLog(const char* text);
// "HH:MM:SS ", indent blanks, text and "\r\n" when enabled.
Stream& UserLogLine(const char* text);
Stream& UserLogLine(int indent, const char* text);
void    CloseUserLog();

// The standard log, opened on first use (with the default name unless one was set).
LogStream& StandardLog();
void    OpenStdLog(LogStream& log);
// The name in the default charset; reopens the standard log under it.
void    SetStdLogFile(const String& name);
// Later openings continue the file instead of starting a new one.
void    SetStdLogAppend();
// The size limit given at the next opening; 10,000,000 bytes at start.
void    SetStdLogSizeLimit(int bytes);
void    SetStdLogOptions(int options);
void    CloseStdLog();

// Where debug output goes: the stream set, or the standard log.
Stream& DebugLog();
void    SetDebugLog(Stream* stream);

}
