/*
 * Checks buffered file streams and file mappings against what the system itself finds on disk. The
 * FileTest helpers read, write and measure files through plain Win32 calls, so many tests write on
 * one side and read on the other. Sizes and offsets in the cases are chosen around the edges of
 * 4096-byte stream pages and 64 KB mapping granules. Written bytes may wait in a stream's buffer,
 * so a stream is flushed, closed or destroyed before the whole file is compared.
 */
#include "services/FileStream.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

using namespace Jov;

namespace {

// Every test works in a folder of its own under the system's temporary folder, removed afterwards.
class FileTest : public testing::Test {
protected:
    std::string folder;

    void SetUp() override
    {
        char temp[MAX_PATH];
        GetTempPathA(MAX_PATH, temp);
        // The process id keeps simultaneous runs apart and the serial keeps the tests of one run
        // apart. A folder left over under the same name makes CreateDirectoryA fail and stops the
        // test.
        static int serial;
        char name[64];
        snprintf(name, sizeof(name), "JovFileTest-%lu-%d", GetCurrentProcessId(), ++serial);
        folder = std::string(temp) + name;
        ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr)) << folder;
    }

    void TearDown() override
    {
        WIN32_FIND_DATAA found;
        HANDLE find = FindFirstFileA((folder + "\\*").c_str(), &found);
        if (find != INVALID_HANDLE_VALUE) {
            // Only plain files are deleted, one level deep. A test that made a subfolder, or left
            // a handle open on a file, would make RemoveDirectoryA fail below.
            do
                if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                    DeleteFileA((folder + "\\" + found.cFileName).c_str());
            while (FindNextFileA(find, &found));
            // The search handle must be closed before the folder is removed, because an open
            // search keeps the folder in use.
            FindClose(find);
        }
        EXPECT_TRUE(RemoveDirectoryA(folder.c_str())) << folder;
    }

    std::string Path(const char* name) const { return folder + "\\" + name; }

    // The file's bytes as the system reads them, independent of the streams under test.
    static std::string ReadWhole(const std::string& path)
    {
        // Sharing both reading and writing lets this open succeed beside another handle that has
        // the file open for writing.
        HANDLE h = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                               OPEN_EXISTING, 0, nullptr);
        // A missing file gives a marker text, so it cannot pass for an empty one.
        if (h == INVALID_HANDLE_VALUE)
            return "<missing>";
        std::string data;
        char chunk[65536];
        DWORD n;
        while (ReadFile(h, chunk, sizeof(chunk), &n, nullptr) && n)
            data.append(chunk, n);
        CloseHandle(h);
        return data;
    }

    static void WriteWhole(const std::string& path, const std::string& data)
    {
        HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        ASSERT_NE(h, INVALID_HANDLE_VALUE);
        DWORD n;
        WriteFile(h, data.data(), DWORD(data.size()), &n, nullptr);
        CloseHandle(h);
    }

    // Shows how much has really left a stream's buffer, without opening the file. A missing file
    // gives -1.
    static int64 SizeOnDisk(const std::string& path)
    {
        WIN32_FILE_ATTRIBUTE_DATA info;
        if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &info))
            return -1;
        // The high half is widened before the shift; shifting a 32-bit value by 32 would be
        // undefined.
        return int64(uint64(info.nFileSizeHigh) << 32 | info.nFileSizeLow);
    }

    // Gives repeatable pseudo-random bytes: the same seed always produces the same data. The seed
    // wraps modulo 2^32, and bits 16 to 23 are taken because the lowest bits of such a generator
    // repeat after a short period.
    static std::string Pattern(int n, unsigned seed = 1)
    {
        std::string s(n, 0);
        for (int i = 0; i < n; i++) {
            seed = seed * 1103515245 + 12345;
            s[i] = char(seed >> 16);
        }
        return s;
    }
};

}

TEST(BlockStream, BufferSizeIsLargestPowerOfTwoNotAbove)
{
    // Sizes round down to a power of two, 5000 to 4096 and 65537 to 65536, but never below 2, so 0
    // and 1 are raised to it.
    struct { unsigned asked; int page; } cases[] = { { 5000, 4096 }, { 4096, 4096 }, { 1, 2 }, { 0, 2 }, { 3, 2 }, { 65537, 65536 } };
    for (auto c : cases) {
        FileStream s;
        s.SetBufferSize(c.asked);
        EXPECT_EQ(s.GetBufferSize(), c.page) << c.asked;
    }
}

TEST_F(FileTest, WriteAtOffsetSendsMiddlePagesStraightToTheFile)
{
    std::string path = Path("offset.bin");
    std::string data = Pattern(10000);
    FileOut out(path.c_str());
    ASSERT_TRUE(out);
    out.Seek(100);
    // The write covers offsets 100 to 10099: 3996 bytes complete the first page, 4096 make up the
    // second and 1908 begin the third.
    out.PutBytes(data.data(), unsigned(data.size()));
    // The first page went out when the last one came in; 1908 bytes wait in the buffer.
    EXPECT_EQ(SizeOnDisk(path), 8192);
    EXPECT_EQ(out.GetPos(), 10100);
    out.Flush();
    EXPECT_EQ(SizeOnDisk(path), 10100);
    out.Close();
    EXPECT_TRUE(out.IsOK());
    EXPECT_EQ(ReadWhole(path), std::string(100, '\0') + data);
}

TEST_F(FileTest, GapOpenedBySeekPastTheEndIsZeroEvenInAReusedBuffer)
{
    std::string path = Path("gap.bin");
    FileStream s(path.c_str(), FileStream::CREATE);
    s.PutRepeated(0xEE, 4096);   // leaves the page buffer full of 0xEE for the next file
    ASSERT_TRUE(s.Open(path.c_str(), FileStream::CREATE));
    s.PutText("abc");
    // Bytes 3 to 99 lie in the same page as "abc", so they come from the buffer and would show
    // 0xEE if it were not cleared.
    s.Seek(100);
    s.PutByte('x');
    s.Seek(5000);                // a new page past the end
    s.PutByte('y');
    s.Close();
    // With x at offset 100 and y at 5000, the gaps are 97 and 4899 bytes long.
    std::string expected = "abc" + std::string(97, '\0') + "x" + std::string(4899, '\0') + "y";
    EXPECT_EQ(ReadWhole(path), expected);
}

TEST_F(FileTest, ReadsOfEveryShapeAcrossPagesMatchTheFile)
{
    std::string path = Path("read.bin");
    std::string data = Pattern(20000, 7);
    WriteWhole(path, data);
    struct ReadCase { int start; unsigned size; };
    // The sizes sit around page edges: 4000+96 ends exactly at 4096, while 4000+97 needs one byte
    // of the next page. At the end of the file, 19990+100 yields 10 bytes and 20000+5 yields none.
    const ReadCase cases[] = {
        { 0, 1 }, { 4095, 2 }, { 4000, 96 }, { 4000, 97 }, { 100, 4096 }, { 0, 4096 }, { 0, 8192 },
        { 1, 12287 }, { 3, 16000 }, { 4096, 8192 }, { 19990, 100 }, { 0, 30000 }, { 20000, 5 },
    };
    for (const ReadCase& c : cases) {
        FileIn in(path.c_str());
        ASSERT_TRUE(in);
        in.Seek(c.start);
        std::string got(c.size, '\0');
        unsigned n = in.GetBytes(&got[0], c.size);
        got.resize(n);
        // substr cuts the length at the end of the data and accepts a start equal to its size, so
        // short and empty reads need no special case.
        EXPECT_EQ(got, data.substr(c.start, c.size)) << c.start << "+" << c.size;
        EXPECT_EQ(in.GetPos(), c.start + int64(n));
        EXPECT_TRUE(in.IsOK());
    }
    // Byte by byte over the whole file, through each page load.
    FileIn in(path.c_str());
    std::string bytes;
    // The loop depends on GetByte returning bytes as 0 to 255; a 0xFF returned as -1 would end it
    // early.
    for (int c; (c = in.GetByte()) >= 0;)
        bytes += char(c);
    EXPECT_EQ(bytes, data);
    EXPECT_TRUE(in.IsEof());
}

TEST_F(FileTest, SeekPastTheEndGrowsAWritableFileAndStopsAReadOnlyOne)
{
    std::string path = Path("seek.bin");
    {
        FileOut out(path.c_str());
        // The seek alone changes the size, before a single byte is written.
        out.Seek(1000000);
        EXPECT_EQ(out.GetSize(), 1000000);
    }
    EXPECT_EQ(SizeOnDisk(path), 1000000);
    FileIn in(path.c_str());
    // A read-only file cannot grow, so the position stops at its end. That is end of file and not
    // an error, and a later seek back makes reading possible again.
    in.Seek(2000000);
    EXPECT_EQ(in.GetPos(), 1000000);
    EXPECT_EQ(in.GetByte(), -1);
    EXPECT_TRUE(in.IsEof());
    EXPECT_TRUE(in.IsOK());
    in.Seek(999999);
    EXPECT_EQ(in.GetByte(), 0);
}

TEST_F(FileTest, MissingFileFailsToOpenWithCodeZero)
{
    FileIn in(Path("missing.bin").c_str());
    EXPECT_FALSE(in);
    EXPECT_TRUE(in.IsError());
    // IsError has to be asked after a failed open, because the code alone looks like success.
    EXPECT_EQ(in.GetError(), 0);
    EXPECT_EQ(in.GetByte(), -1);
    EXPECT_EQ(in.GetSize(), 0);
}

TEST_F(FileTest, AppendStartsAtTheEndAndCreatesAMissingFile)
{
    std::string path = Path("log.txt");
    for (const char* line : { "one", "two" }) {
        FileStream s(path.c_str(), FileStream::APPEND);
        ASSERT_TRUE(s);
        // The stream is destroyed at the end of each pass, which sends its line to disk before the
        // next pass looks for the end of the file.
        s.PutLine(line);
    }
    EXPECT_EQ(ReadWhole(path), "one\r\ntwo\r\n");
}

TEST_F(FileTest, ReadWriteModeKeepsTheRestOfTheFile)
{
    std::string path = Path("rw.bin");
    std::string data = Pattern(9000, 3);
    WriteWhole(path, data);
    FileStream s(path.c_str(), FileStream::READWRITE);
    ASSERT_TRUE(s);
    EXPECT_TRUE(s.IsStoring());
    // Offset 4094 puts WX at the end of the first page and YZ at the start of the second. The read
    // from 4090 happens before any explicit flush, so it must see the bytes just written.
    s.Seek(4094);
    s.PutText("WXYZ");          // across a page boundary
    s.Seek(4090);
    char back[10];
    EXPECT_EQ(s.GetBytes(back, 10), 10u);
    EXPECT_EQ(std::string(back, 10), data.substr(4090, 4) + "WXYZ" + data.substr(4098, 2));
    s.Close();
    EXPECT_EQ(ReadWhole(path), data.substr(0, 4094) + "WXYZ" + data.substr(4098));
}

TEST_F(FileTest, SetSizeTruncatesAndForgetsTheBytesPastTheNewEnd)
{
    std::string path = Path("size.bin");
    FileStream s(path.c_str(), FileStream::CREATE);
    s.PutText("0123456789");
    // The position was 10, beyond the new end, so it is pulled back to 4.
    s.SetSize(4);
    EXPECT_EQ(s.GetPos(), 4);
    EXPECT_EQ(s.GetSize(), 4);
    s.Seek(8);                  // grows again: the old bytes 4..7 must not come back
    s.PutByte('z');
    s.Close();
    EXPECT_EQ(ReadWhole(path), std::string("0123") + std::string(4, '\0') + "z");
}

TEST_F(FileTest, WritingAReadOnlyFileFailsAndTheStreamThenDoesNothing)
{
    std::string path = Path("ro.bin");
    WriteWhole(path, "abcdef");
    FileIn in(path.c_str());
    EXPECT_EQ(in.GetByte(), 'a');
    in.PutByte('X');
    // Flushing forces the buffered byte out, so the error has surfaced by the next line whichever
    // of the two calls notices it.
    in.Flush();
    EXPECT_TRUE(in.IsError());
    EXPECT_NE(in.GetError(), 0);
    EXPECT_EQ(in.GetByte(), -1);
    in.Close();
    EXPECT_EQ(ReadWhole(path), "abcdef");
}

// Random seeks, writes, reads, resizes and flushes on tiny pages against a plain string model.
TEST_F(FileTest, RandomOperationsOnSmallPagesMatchAModel)
{
    const unsigned seed = 20261212;
    printf("seed %u\n", seed);
    std::mt19937 random(seed);
    std::string path = Path("random.bin");
    FileStream s;
    // With 16-byte pages, transfers of up to 69 bytes cross several page edges.
    s.SetBufferSize(16);
    ASSERT_TRUE(s.Open(path.c_str(), FileStream::CREATE));
    std::string model;
    // Never exceeds the model's size: a seek past the end grows both file and model, and a SetSize
    // below the position pulls it back.
    int64 pos = 0;
    for (int step = 0; step < 3000; step++) {
        // Out of ten draws, two seek, three write, three read, one resizes and one flushes.
        int op = int(random() % 10);
        if (op < 2) {
            pos = random() % (model.size() + 40);
            s.Seek(pos);
            if (size_t(pos) > model.size())
                model.resize(size_t(pos), '\0');
        }
        else if (op < 5) {
            std::string data = Pattern(int(random() % 70), random());
            s.PutBytes(data.data(), unsigned(data.size()));
            if (model.size() < size_t(pos) + data.size())
                model.resize(size_t(pos) + data.size());
            model.replace(size_t(pos), data.size(), data);
            pos += data.size();
        }
        else if (op < 8) {
            unsigned n = random() % 70;
            std::string got(n, '\0');
            got.resize(s.GetBytes(&got[0], n));
            std::string expected = size_t(pos) < model.size() ? model.substr(size_t(pos), n) : "";
            ASSERT_EQ(got, expected) << "step " << step;
            pos += got.size();
        }
        else if (op == 8) {
            // Can cut the file anywhere or grow it by up to 19 bytes; growing leaves the position
            // alone.
            size_t n = random() % (model.size() + 20);
            s.SetSize(int64(n));
            model.resize(n, '\0');
            if (size_t(pos) > n)
                pos = int64(n);
        }
        else
            s.Flush();
        // Comparing after each step makes a failure name the operation that caused it. The file's
        // bytes on disk are compared only once, after the close.
        ASSERT_EQ(s.GetPos(), pos) << "step " << step;
        ASSERT_EQ(s.GetSize(), int64(model.size())) << "step " << step;
    }
    s.Close();
    EXPECT_TRUE(s.IsOK());
    EXPECT_EQ(ReadWhole(path), model);
}

TEST_F(FileTest, LastWriteTimeIsSetAndReadBack)
{
    std::string path = Path("time.bin");
    FileStream s(path.c_str(), FileStream::CREATE);
    s.PutText("data");
    Time t(2020, 1, 2, 3, 4, 5);
    FILETIME ft = t.ToFileTime();
    // The text may still be waiting in the buffer at this point, yet writing it out on Close must
    // not replace the time set here.
    s.SetTime(&ft);
    FILETIME back = s.GetTime();
    EXPECT_EQ(CompareFileTime(&ft, &back), 0);
    s.Close();
    FileMapping m(path.c_str());
    EXPECT_EQ(m.GetTime(), t);
}

TEST_F(FileTest, MappingViewsAreAlignedClippedAndReused)
{
    std::string path = Path("map.bin");
    std::string data = Pattern(200000, 11);
    WriteWhole(path, data);
    FileMapping m(path.c_str());
    ASSERT_TRUE(m.IsOpen());
    EXPECT_EQ(m.GetFileSize(), 200000);
    // Windows starts views only at multiples of the allocation granularity, normally 64 KB. The
    // view for offset 70000 therefore begins at 65536, and Begin must point 4464 bytes into it.
    ASSERT_TRUE(m.Map(70000, 100));
    EXPECT_EQ(m.GetOffset(), 70000);
    EXPECT_EQ(m.GetCount(), 100u);
    EXPECT_EQ(std::string((const char*)m.Begin(), 100), data.substr(70000, 100));
    const byte* first = m.Begin();
    ASSERT_TRUE(m.Map(70010, 50));
    EXPECT_EQ(m.Begin(), first + 10);   // the same view
    // Only 10 bytes remain after offset 199990, so the request for 100 is clipped.
    EXPECT_EQ(m.GetData(199990, 100), String(data.c_str() + 199990, 10));
    EXPECT_EQ(m.GetData(5, 70000), String(data.c_str() + 5, 70000));   // spans two granules
    // Mapping zero bytes succeeds and leaves no view behind.
    EXPECT_TRUE(m.Map(0, 0));
    EXPECT_FALSE(m.IsMapped());
    EXPECT_TRUE(m.Close());
    EXPECT_FALSE(m.IsOpen());
    EXPECT_TRUE(m.GetData(0, 10).IsVoid());
    EXPECT_FALSE(m.Open(Path("missing.bin").c_str()));
}

TEST_F(FileTest, CreatedMappingWritesTheFileAndExpandGrowsIt)
{
    std::string path = Path("made.bin");
    FileMapping m;
    ASSERT_TRUE(m.Create(path.c_str(), 1000));
    ASSERT_TRUE(m.Map(0, 1000));
    memcpy(m.Begin(), "hello", 5);
    // The bytes written through the first view must survive the growth. A new Map follows before
    // any further access, as offset 69990 lies outside the old view.
    ASSERT_TRUE(m.Expand(70000));
    EXPECT_EQ(m.GetFileSize(), 70000);
    ASSERT_TRUE(m.Map(69990, 10));
    memcpy(m.Begin(), "0123456789", 10);
    EXPECT_TRUE(m.Expand(500));          // not above the size: nothing to do
    EXPECT_EQ(m.GetData(0, 5), "hello");
    EXPECT_TRUE(m.Close());
    std::string disk = ReadWhole(path);
    ASSERT_EQ(disk.size(), 70000u);
    EXPECT_EQ(disk.substr(0, 5), "hello");
    EXPECT_EQ(disk.substr(69990), "0123456789");

    FileMapping readOnly(path.c_str());
    EXPECT_FALSE(readOnly.Expand(80000));   // a read-only mapping cannot grow
    EXPECT_EQ(readOnly.GetFileSize(), 70000);
}

TEST_F(FileTest, MappingSeesFilesBeyondFourGigabytes)
{
    std::string path = Path("big.bin");
    // Cut to 32 bits, this size would read as 70000, so both the mapping and the stream must carry
    // offsets in 64 bits.
    const int64 size = (int64(1) << 32) + 70000;   // sparse: only the last bytes are written
    {
        FileStream s(path.c_str(), FileStream::CREATE);
        s.Seek(size - 4);
        s.PutText("tail");
        s.Close();
        ASSERT_TRUE(s.IsOK());
    }
    FileMapping m(path.c_str());
    ASSERT_TRUE(m.IsOpen());
    EXPECT_EQ(m.GetFileSize(), size);
    // The read starts two bytes before "tail", taking in two zeros of the gap, and is clipped at
    // the end of the file.
    EXPECT_EQ(m.GetData(size - 6, 100), String("\0\0tail", 6));
    FileIn in(path.c_str());
    EXPECT_EQ(in.GetSize(), size);
    in.Seek(size - 4);
    EXPECT_EQ(in.ReadString(10), "tail");
}
