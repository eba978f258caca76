// The system clipboard of the Wine session, as a program meets it. Every test process of the session
// shares this clipboard, so each test writes texts of its own (a marker made of the process id and a
// counter) and runs its round trip again when another process was seen to take the clipboard in
// between.
#include "Windows.h"

#include "widgetcore/Clip.h"
#include "widgetcore/ClipInternal.h"

#include "foundation/CodePage.h"
#include "foundation/Charset8.h"
#include "services/FileFinder.h"
#include "services/FileSystem.h"
#include "services/Format.h"
#include "services/Path.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

using namespace Jov;
using namespace JovTest;

namespace {

String Marker(const char* what)
{
    static int counter;
    return Format("jov-%s-%d-%d-%d", what, int(GetCurrentProcessId()), ++counter, int(GetTickCount()));
}

// Whether a window of another process owns the clipboard: that process emptied it since this one
// last wrote it.
bool TakenByAnotherProcess()
{
    DWORD process = 0;
    HWND owner = GetClipboardOwner();
    return owner && GetWindowThreadProcessId(owner, &process) && process != GetCurrentProcessId();
}

// Runs the round trip until it sees its own data. It runs again only when another process took the
// clipboard between the write and the read, and then at once; a round trip that failed with the
// clipboard still this process's has failed for good. A clipboard taken again and again is given up
// at the wait limit.
bool RoundTrip(const std::function<bool()>& attempt)
{
    for (DWORD end = GetTickCount() + WAIT_LIMIT_MS;;) {
        if (attempt())
            return true;
        if (!TakenByAnotherProcess() || int(GetTickCount() - end) >= 0)
            return false;
    }
}

bool OnlyZerosFrom(const String& s, int from)
{
    for (int i = from; i < s.GetLength(); i++)
        if (s[i])
            return false;
    return true;
}

int renders;

String CountedRender(const Value& v)
{
    renders++;
    return v.ToString();
}

// Opens the clipboard for w once whoever holds it lets go; false when nobody did within the limit.
bool OpenClipboardWhenFree(HWND w)
{
    for (DWORD end = GetTickCount() + WAIT_LIMIT_MS; !OpenClipboard(w); Sleep(10))
        if (int(GetTickCount() - end) >= 0)
            return false;
    return true;
}

// Empties the clipboard as another program would, from a window that is not the framework's.
void EmptyFromAnotherWindow()
{
    HWND other = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    OpenClipboardWhenFree(other);
    EmptyClipboard();
    CloseClipboard();
    DestroyWindow(other);
}

}

TEST(Clipboard, WideTextComesBackWithItsTwinInTheSystemCodePage)
{
    String narrow = Marker("wtext") + " caf\xC3\xA9 \xE2\x82\xAC";
    WString text = narrow.ToWide();
    EXPECT_TRUE(RoundTrip([&] {
        WriteClipboardWText(text);
        return ReadClipboardWText() == text && ReadClipboardText() == ToSystemCodePage(narrow) &&
               IsClipboardTextAvailable() && IsClipboardAvailable("wtext");
    }));
    // Code page 1252 holds both letters: the twin is 8-bit, one byte each.
    EXPECT_EQ(ToSystemCodePage(narrow).GetLength(), text.GetLength());
}

TEST(Clipboard, ReadClipboardGivesTheWholeBlockWithTheZerosAfterTheData)
{
    String marker = Marker("bytes");
    String block;
    EXPECT_TRUE(RoundTrip([&] {
        ClearClipboard();
        AppendClipboard("Jov test bytes", marker);
        block = ReadClipboard("Jov test bytes");
        return block.StartsWith(marker.Begin(), marker.GetLength());
    }));
    ASSERT_GE(block.GetLength(), marker.GetLength() + 2);
    EXPECT_TRUE(OnlyZerosFrom(block, marker.GetLength()));
    EXPECT_EQ(ReadClipboard("Jov format nobody wrote"), "");
}

TEST(Clipboard, AnImageAnnouncesItsTypedFormatFirstAndPastesBackLosslessly)
{
    PixelBuffer b(3, 2);
    b[0][0] = Pixel{10, 20, 30, 128};
    b[1][2] = Pixel{40, 50, 60, 255};
    b[0][1] = Pixel{byte(GetTickCount()), 1, 2, 255};
    Image img(b);
    String dib = RenderDibClip(img);
    EXPECT_TRUE(RoundTrip([&] {
        ClearClipboard();
        AppendClipboardImage(img);
        if (!OpenClipboardRetry())
            return false;
        int typedAt = -1, dibAt = -1, i = 0;
        for (UINT f = 0; (f = EnumClipboardFormats(f)) != 0; i++) {
            if (int(f) == ClipFormatCode(ImageClipFormatName()))
                typedAt = i;
            if (f == CF_DIB && dibAt < 0)
                dibAt = i;
        }
        CloseClipboard();
        if (typedAt < 0 || dibAt < 0)
            return false;
        EXPECT_LT(typedAt, dibAt);
        Image pasted = ReadClipboardImage();
        String raw = ReadClipboard("dib");
        return pasted == img && raw.StartsWith(dib.Begin(), dib.GetLength()) &&
               OnlyZerosFrom(raw, dib.GetLength());
    }));
    AppendClipboardImage(Image());
}

TEST(Clipboard, AnotherProgramsBottomUpDibIsDrawnIntoAnOpaqueImage)
{
    // 3 x 2 pixels of 24 bits, rows bottom up and padded to 4 bytes, as most programs write them.
    const int cx = 3, cy = 2, stride = 12;
    BITMAPINFOHEADER h = {};
    h.biSize = sizeof(h);
    h.biWidth = cx;
    h.biHeight = cy;
    h.biPlanes = 1;
    h.biBitCount = 24;
    byte mark = byte(GetTickCount() | 1);
    const byte rows[cy][stride] = {
        {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0},            // the bottom row
        {mark, 20, 30, 40, 50, 60, 70, 80, 90, 0, 0, 0},  // the top row
    };
    // The writing window lives until the reads are done: while it owns the clipboard, a failed read
    // with the data still its own is told from one whose data another process took.
    HWND other = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    EXPECT_TRUE(RoundTrip([&] {
        if (OpenClipboardWhenFree(other)) {
            EmptyClipboard();
            HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, sizeof(h) + sizeof(rows));
            byte* p = static_cast<byte*>(GlobalLock(block));
            memcpy(p, &h, sizeof(h));
            memcpy(p + sizeof(h), rows, sizeof(rows));
            GlobalUnlock(block);
            SetClipboardData(CF_DIB, block);
            CloseClipboard();
        }
        Image img = ReadClipboardImage();
        if (img.GetSize() != Size(cx, cy) || img[0][0].b != mark)
            return false;
        for (int y = 0; y < cy; y++)
            for (int x = 0; x < cx; x++) {
                const byte* s = rows[cy - 1 - y] + 3 * x;
                EXPECT_EQ(img[y][x], (Pixel{s[0], s[1], s[2], 255})) << x << "," << y;
            }
        return true;
    }));
    DestroyWindow(other);
}

TEST(Clipboard, TheClipboardOfferReadsTheClipboardAndForgetsItsFormatOnEveryCall)
{
    String marker = Marker("offer");
    EXPECT_TRUE(RoundTrip([&] {
        WriteClipboardWText(marker.ToWide());
        ClipOffer& d = Ctrl::ClipboardOffer();
        if (d.GetSource() || !AcceptClipText(d) || d.GetFormat() != "wtext")
            return false;
        return GetClipString(d) == marker;
    }));
    EXPECT_EQ(Ctrl::ClipboardOffer().GetFormat(), "");
}

TEST(Clipboard, DelayedFormatIsRenderedOnRequestOnceAndForgottenWhenAnotherProgramEmptiesIt)
{
    String marker = Marker("delayed");
    int code = ClipFormatCode("Jov test delayed");
    EXPECT_TRUE(RoundTrip([&] {
        renders = 0;
        ClearClipboard();
        AppendClipboardDelayed("Jov test delayed", marker, CountedRender);
        if (renders != 0 || DelayedClipRenderers().Find(code) < 0)
            return false;
        bool first = ReadClipboard("Jov test delayed").StartsWith(marker.Begin(), marker.GetLength());
        bool second = ReadClipboard("Jov test delayed").StartsWith(marker.Begin(), marker.GetLength());
        return first && second && renders == 1;
    }));
    EmptyFromAnotherWindow();
    EXPECT_TRUE(DelayedClipRenderers().IsEmpty());
}

TEST(Clipboard, PendingFormatsAreRenderedAtExitWhileTheFrameworkOwnsTheClipboard)
{
    String marker = Marker("pending");
    EXPECT_TRUE(RoundTrip([&] {
        renders = 0;
        ClearClipboard();
        AppendClipboardDelayed("Jov test pending;Jov test pending 2", marker, CountedRender);
        RenderPendingClipFormats();
        if (renders != 2)
            return false;
        bool both = ReadClipboard("Jov test pending").StartsWith(marker.Begin(), marker.GetLength()) &&
                    ReadClipboard("Jov test pending 2").StartsWith(marker.Begin(), marker.GetLength());
        return both && renders == 2;
    }));
    ClearClipboard();
    renders = 0;
    RenderPendingClipFormats();
    EXPECT_EQ(renders, 0);
}

namespace {

// The other thread that holds the clipboard, until the test sets release.
struct Holder {
    HANDLE held = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    HANDLE release = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    HANDLE released = CreateEventA(nullptr, TRUE, FALSE, nullptr);
};

Holder* holder;
int     tries;
int     releaseAfter;   // the failed try after which the holder lets go; 0: none

// Counts the tries. The failed try releaseAfter returns only once the holder has let go, so that the
// next try finds the clipboard free however slowly the holder's thread runs.
BOOL WINAPI CountingOpener(HWND owner)
{
    tries++;
    BOOL opened = OpenClipboard(owner);
    if (!opened && tries == releaseAfter) {
        SetEvent(holder->release);
        WaitForSingleObject(holder->released, WAIT_LIMIT_MS);
    }
    return opened;
}

DWORD WINAPI HoldClipboard(void* p)
{
    Holder& h = *static_cast<Holder*>(p);
    if (!OpenClipboardWhenFree(nullptr))
        return 1;
    SetEvent(h.held);
    WaitForSingleObject(h.release, WAIT_LIMIT_MS);
    CloseClipboard();
    SetEvent(h.released);
    return 0;
}

}

// The sixth try comes after the last sleep; a sleep that only delayed the failure would make five.
TEST(Clipboard, OpenClipboardRetryOutlastsAnotherThreadHoldingItAndGivesUpAfterSixTries)
{
    struct RetryCase { int releaseAfter; bool opened; int tries; };
    const RetryCase cases[] = {{3, true, 4}, {5, true, 6}, {0, false, 6}};
    for (const RetryCase& c : cases) {
        tries = 0;
        releaseAfter = c.releaseAfter;
        Holder h;
        holder = &h;
        HANDLE thread = CreateThread(nullptr, 0, HoldClipboard, &h, 0, nullptr);
        HANDLE heldOrGone[2] = {h.held, thread};
        bool holding = WaitForMultipleObjects(2, heldOrGone, FALSE, WAIT_LIMIT_MS) == WAIT_OBJECT_0;
        EXPECT_TRUE(holding) << "the holding thread did not get the clipboard within " << WAIT_LIMIT_MS << " ms";
        if (holding) {
            SetClipboardOpener(CountingOpener);
            bool opened = OpenClipboardRetry();
            SetClipboardOpener(nullptr);
            if (opened)
                CloseClipboard();
            EXPECT_EQ(opened, c.opened) << c.releaseAfter;
            EXPECT_EQ(tries, c.tries) << c.releaseAfter;
        }
        SetEvent(h.release);
        AwaitThread(thread, "the thread holding the clipboard");
        CloseHandle(thread);
        CloseHandle(h.held);
        CloseHandle(h.release);
        CloseHandle(h.released);
    }
}

namespace {

std::vector<std::chrono::steady_clock::time_point> tryTimes;

BOOL WINAPI RefusingOpener(HWND)
{
    tryTimes.push_back(std::chrono::steady_clock::now());
    return FALSE;
}

}

// The sleeps between the tries add up to 310 ms, so a quarter-second hold by another program ends
// before the last try. Measured from the tries themselves: a busy machine only makes a sleep longer,
// where a real holder's own sleep could outlast the tries by chance. The clock is the performance
// counter's: the tick count may stand still for many milliseconds and would shorten the sleeps.
TEST(Clipboard, OpenClipboardRetryOutlastsAQuarterSecondHold)
{
    tryTimes.clear();
    SetClipboardOpener(RefusingOpener);
    bool opened = OpenClipboardRetry();
    SetClipboardOpener(nullptr);
    EXPECT_FALSE(opened);
    ASSERT_EQ(tryTimes.size(), 6u);
    EXPECT_GE(std::chrono::duration_cast<std::chrono::milliseconds>(tryTimes.back() - tryTimes.front()).count(), 250);
}

namespace {

// Refuses the first `refusals` tries, then opens the clipboard.
int refusals;

BOOL WINAPI OpenerRefusingAtFirst(HWND owner)
{
    return refusals-- > 0 ? FALSE : OpenClipboard(owner);
}

// A writer and what it leaves on the clipboard when it succeeds (empty: nothing to read back).
struct WriterCase {
    const char*           what;
    std::function<bool()> write;
};

}

// A writer tells its caller when another program held the clipboard through every try; a list of
// formats goes on with the next format after one that failed.
TEST(Clipboard, AWriteThatFindsTheClipboardHeldThroughEveryTrySaysSo)
{
    String marker = Marker("held");
    const WriterCase writers[] = {
        {"ClearClipboard", [] { return ClearClipboard(); }},
        {"AppendClipboard", [&] { return AppendClipboard("Jov test held", marker); }},
        {"AppendClipboardDelayed", [&] { return AppendClipboardDelayed("Jov test held", marker, CountedRender); }},
        {"WriteClipboardWText", [&] { return WriteClipboardWText(marker.ToWide()); }},
    };
    for (const WriterCase& w : writers) {
        SetClipboardOpener(RefusingOpener);
        bool written = w.write();
        SetClipboardOpener(nullptr);
        EXPECT_FALSE(written) << w.what;
    }

    bool written = true;
    EXPECT_TRUE(RoundTrip([&] {
        ClearClipboard();
        refusals = 6;
        SetClipboardOpener(OpenerRefusingAtFirst);
        written = AppendClipboard("Jov test held first;Jov test held second", marker);
        SetClipboardOpener(nullptr);
        return ReadClipboard("Jov test held second").StartsWith(marker.Begin(), marker.GetLength()) &&
               !IsClipboardAvailable("Jov test held first");
    }));
    EXPECT_FALSE(written);
}

namespace {

// A thread of its own, with a window of its own, that opens the clipboard and asks for a format
// announced without data: the system asks the clipboard's owner for it and waits for its answer,
// holding the clipboard meanwhile. Plain C data only.
struct Asker {
    UINT   code = 0;
    HANDLE opened = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    HANDLE done = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    char   got[64] = {};

    ~Asker()
    {
        CloseHandle(opened);
        CloseHandle(done);
    }

    static DWORD WINAPI Run(void* p)
    {
        Asker& a = *static_cast<Asker*>(p);
        HWND own = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
        if (OpenClipboardWhenFree(own)) {
            SetEvent(a.opened);
            if (HANDLE data = GetClipboardData(a.code))
                if (const char* bytes = static_cast<const char*>(GlobalLock(data))) {
                    SIZE_T size = GlobalSize(data);
                    memcpy(a.got, bytes, size < sizeof(a.got) - 1 ? size : sizeof(a.got) - 1);
                    GlobalUnlock(data);
                }
            CloseClipboard();
        }
        DestroyWindow(own);
        SetEvent(a.done);
        return 0;
    }
};

}

// Another thread holds the clipboard while it waits for the framework to render a delayed format,
// as a clipboard tool that reads every format of a copy does; the program copies again meanwhile.
// The write's retry answers the request, so the holder gets the delayed data and lets go, and the
// new text is written. The write begins once the request waits for the GUI thread.
TEST(Clipboard, AWriteAnswersAHolderThatWaitsForADelayedFormat)
{
    String marker = Marker("asked");
    String after = Marker("after");
    Asker* last = nullptr;
    bool written = false;
    auto copyAgainWhileAsked = [&] {
        renders = 0;
        ClearClipboard();
        AppendClipboardDelayed("Jov test asked", marker, CountedRender);
        delete last;
        Asker* a = last = new Asker;
        a->code = UINT(ClipFormatCode("Jov test asked"));
        HANDLE thread = CreateThread(nullptr, 0, Asker::Run, a, 0, nullptr);
        HANDLE openedOrDone[2] = {a->opened, a->done};
        bool opened = WaitForMultipleObjects(2, openedOrDone, FALSE, WAIT_LIMIT_MS) == WAIT_OBJECT_0;
        // The request is sent to the utility window: a message sent to the thread waits, unanswered.
        bool asked = opened && MsgWaitForMultipleObjectsEx(1, &a->done, WAIT_LIMIT_MS, QS_SENDMESSAGE,
                                                           MWMO_INPUTAVAILABLE) == WAIT_OBJECT_0 + 1;
        written = asked && AppendClipboard("text", after);
        // A holder still waiting for its answer gets it here.
        PumpUntil([a] { return WaitForSingleObject(a->done, 0) == WAIT_OBJECT_0; });
        AwaitThread(thread, "the thread asking for the delayed format");
        CloseHandle(thread);
        return asked && ReadClipboardText() == after && String(a->got) == marker && renders == 1;
    };
    EXPECT_TRUE(RoundTrip(copyAgainWhileAsked));
    EXPECT_TRUE(written);
    EXPECT_EQ(ReadClipboardText(), after);
    ASSERT_TRUE(last);
    EXPECT_EQ(String(last->got), marker);
    delete last;
}

namespace {

// WidgetCoreClipProgram.exe copied into a folder of its own, where it leaves its user log.
class ClipProgram {
public:
    ClipProgram()
    {
        folder_ = TempFileName("jovclip");
        exe_ = JoinPath(folder_, "WidgetCoreClipProgram.exe");
        String built = JoinPath(ParentFolder(ExecutablePath().Begin()), "WidgetCoreClipProgram.exe");
        ready_ = MakeFolder(folder_.Begin()) && CopyFileTo(built.Begin(), exe_.Begin());
    }
    ~ClipProgram() { RemoveFolderTree(folder_.Begin()); }

    bool IsReady() const { return ready_; }

    // Starts "delayed MARKER" and waits until it has announced its formats; then read() runs while
    // it keeps its events running, and after() once it has ended. Returns the log it left.
    std::string Run(const String& marker, const std::function<void()>& read,
                    const std::function<void()>& after)
    {
        HANDLE announced = CreateEventA(nullptr, TRUE, FALSE, ("JovClipReady-" + marker).Begin());
        HANDLE done = CreateEventA(nullptr, TRUE, FALSE, ("JovClipDone-" + marker).Begin());
        String line = "\"" + exe_ + "\" delayed " + marker;
        STARTUPINFOA si = {};
        si.cb = sizeof(si);
        PROCESS_INFORMATION pi = {};
        std::string log;
        if (CreateProcessA(nullptr, const_cast<char*>(line.Begin()), nullptr, nullptr, FALSE, 0,
                           nullptr, folder_.Begin(), &si, &pi)) {
            HANDLE both[2] = {announced, pi.hProcess};
            bool ready = WaitForMultipleObjects(2, both, FALSE, WAIT_LIMIT_MS) == WAIT_OBJECT_0;
            EXPECT_TRUE(ready) << "the clipboard program ended, or did not announce its formats within "
                               << WAIT_LIMIT_MS << " ms";
            if (ready)
                read();
            SetEvent(done);
            // It ends within 20 s of its start, told to or not.
            bool ended = WaitForSingleObject(pi.hProcess, WAIT_LIMIT_MS) == WAIT_OBJECT_0;
            EXPECT_TRUE(ended) << "the clipboard program did not end within " << WAIT_LIMIT_MS
                               << " ms of being told to";
            if (!ended) {
                TerminateProcess(pi.hProcess, 1);
                WaitForSingleObject(pi.hProcess, WAIT_LIMIT_MS);
            }
            after();
            CloseHandle(pi.hThread);
            CloseHandle(pi.hProcess);
            log = Log();
        }
        CloseHandle(announced);
        CloseHandle(done);
        return log;
    }

private:
    String folder_;
    String exe_;
    bool   ready_ = false;

    std::string Log() const
    {
        std::string log;
        FileFinder ff(JoinPath(folder_, "*.usrlog").Begin());
        if (ff.IsOpen()) {
            String text = LoadFileText(JoinPath(folder_, ff.GetName().Begin()).Begin());
            for (const char* s = text.Begin(); *s; s++)
                if (*s != '\r')
                    log += *s;
        }
        return log;
    }
};

}

// The round trip runs again only once another process has taken the clipboard (here the program,
// which cleared it at its start), and answers a failure with the clipboard still this process's at
// once, so that it never hides a fault behind more tries.
TEST(Clipboard, ARoundTripRunsAgainOnlyWhenAnotherProcessTookTheClipboard)
{
    int tries = 0;
    EXPECT_FALSE(RoundTrip([&] {
        tries++;
        ClearClipboard();
        return false;
    }));
    EXPECT_EQ(tries, 1);

    ClipProgram program;
    ASSERT_TRUE(program.IsReady());
    tries = 0;
    bool succeeded = false;
    program.Run(Marker("taker"), [&] { succeeded = RoundTrip([&] { return ++tries == 2; }); }, [] {});
    EXPECT_TRUE(succeeded);
    EXPECT_EQ(tries, 2);
}

TEST(Clipboard, AnotherProgramRendersDelayedTextOnRequestAndWhatIsPendingWhenItEnds)
{
    ClipProgram program;
    ASSERT_TRUE(program.IsReady());
    // Run again only when another process was seen to take the clipboard from the program.
    bool seen = false;
    DWORD end = GetTickCount() + WAIT_LIMIT_MS;
    for (int attempt = 0; !seen; attempt++) {
        String marker = Marker("program");
        String whileRunning, afterExit;
        std::string log = program.Run(marker, [&] { whileRunning = ReadClipboardText(); },
                                      [&] { afterExit = TextBeforeZero(ReadClipboard("Jov clip probe")); });
        seen = whileRunning == marker && afterExit == marker + " at exit";
        if (seen) {
            // Rendered once on request, then both formats again at exit, after GuiAppMain returned.
            std::string m = marker.Begin();
            size_t leaving = log.find("leaving");
            EXPECT_LT(log.find("rendered " + m + "\n"), leaving) << log;
            EXPECT_NE(log.find("rendered " + m + "\n", leaving), std::string::npos) << log;
            EXPECT_NE(log.find("rendered " + m + " at exit\n", leaving), std::string::npos) << log;
        }
        else {
            bool taken = TakenByAnotherProcess();
            printf("attempt %d: read [%s] while running, [%s] after%s\n", attempt, whileRunning.Begin(),
                   afterExit.Begin(), taken ? "; another process took the clipboard" : "");
            if (!taken || int(GetTickCount() - end) >= 0)
                break;
        }
    }
    EXPECT_TRUE(seen);
}
