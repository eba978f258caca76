// File streams against the C run time's stdio and the bare Win32 calls on the same file: writing and
// reading in 1-byte, 4 KB and 1 MB chunks. Times are per byte. The files live in a temporary folder
// of the benchmark's own and stay in the system's cache, so this measures the buffering and the calls,
// not the disk. Byte by byte the baseline is stdio alone (fputc, fgetc): a system call per byte is no
// way anyone reads a file.
#include "Bench.h"

#include "services/FileStream.h"
#include "services/FileSystem.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace JovBench;
using namespace Jov;

const int FileSize = 64 << 20;
const int ByteSize = 16 << 20;

struct Chunked {
    const char* name;
    int         chunk;
    int         size;
};

void WriteFileOut(const char* path, const std::vector<char>& data, int chunk, int size)
{
    FileOut out(path);
    if (chunk == 1)
        for (int i = 0; i < size; i++)
            out.PutByte(data[i]);
    else
        for (int i = 0; i < size; i += chunk)
            out.PutBytes(&data[i], unsigned(chunk));
}

void WriteStdio(const char* path, const std::vector<char>& data, int chunk, int size)
{
    FILE* f = fopen(path, "wb");
    if (chunk == 1)
        for (int i = 0; i < size; i++)
            fputc(data[i], f);
    else
        for (int i = 0; i < size; i += chunk)
            fwrite(&data[i], 1, size_t(chunk), f);
    fclose(f);
}

void WriteWin32(const char* path, const std::vector<char>& data, int chunk, int size)
{
    HANDLE h = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    DWORD n;
    for (int i = 0; i < size; i += chunk)
        WriteFile(h, &data[i], DWORD(chunk), &n, nullptr);
    CloseHandle(h);
}

long long ReadFileIn(const char* path, std::vector<char>& buffer, int chunk)
{
    FileIn in(path);
    long long sum = 0;
    if (chunk == 1) {
        for (int c; (c = in.GetByte()) >= 0;)
            sum += c;
        return sum;
    }
    while (unsigned n = in.GetBytes(buffer.data(), unsigned(chunk)))
        sum += buffer[n - 1];
    return sum;
}

long long ReadStdio(const char* path, std::vector<char>& buffer, int chunk)
{
    FILE* f = fopen(path, "rb");
    long long sum = 0;
    if (chunk == 1)
        for (int c; (c = fgetc(f)) != EOF;)
            sum += c;
    else
        while (size_t n = fread(buffer.data(), 1, size_t(chunk), f))
            sum += buffer[n - 1];
    fclose(f);
    return sum;
}

long long ReadWin32(const char* path, std::vector<char>& buffer, int chunk)
{
    HANDLE h = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    long long sum = 0;
    DWORD n;
    while (ReadFile(h, buffer.data(), DWORD(chunk), &n, nullptr) && n)
        sum += buffer[n - 1];
    CloseHandle(h);
    return sum;
}

}

JOV_BENCH(file)
{
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    std::string folder = std::string(temp) + "JovFileBench-" + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(folder.c_str(), nullptr);
    std::string path = folder + "\\data.bin";
    const char* p = path.c_str();

    std::vector<char> data(FileSize);
    unsigned x = 2463534242u;
    for (char& c : data) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        c = char(x);
    }
    std::vector<char> buffer(1 << 20);

    const Chunked cases[] = { { "1 B", 1, ByteSize }, { "4 KB", 4096, FileSize }, { "1 MB", 1 << 20, FileSize } };
    for (const Chunked& c : cases) {
        std::string op = std::string("FileOut write, ") + c.name + " chunks, ns/byte";
        auto writeStdio = [&] { WriteStdio(p, data, c.chunk, c.size); };
        Timing out = NsPerOpPair(c.size, [&] { WriteFileOut(p, data, c.chunk, c.size); }, writeStdio);
        RequireWork(FileLength(p) == c.size, op.c_str());
        Report(op.c_str(), out.ns, c.chunk == 1 ? "fputc" : "fwrite", out.baselineNs);
        if (c.chunk > 1) {
            Timing bare = NsPerOpPair(c.size, [&] { WriteFileOut(p, data, c.chunk, c.size); },
                                      [&] { WriteWin32(p, data, c.chunk, c.size); });
            RequireWork(FileLength(p) == c.size, op.c_str());
            Report(op.c_str(), bare.ns, "WriteFile", bare.baselineNs);
        }

        // Every reader sums the last byte of each chunk (every byte, byte by byte) of the same file.
        op = std::string("FileIn read, ") + c.name + " chunks, ns/byte";
        WriteWin32(p, data, 1 << 20, c.size);
        long long sum = 0, baselineSum = 0;
        auto readFileIn = [&] { sum = ReadFileIn(p, buffer, c.chunk); };
        Timing in = NsPerOpPair(c.size, readFileIn, [&] { baselineSum = ReadStdio(p, buffer, c.chunk); });
        RequireWork(sum != 0 && sum == baselineSum, op.c_str());
        Report(op.c_str(), in.ns, c.chunk == 1 ? "fgetc" : "fread", in.baselineNs);
        if (c.chunk > 1) {
            Timing bare = NsPerOpPair(c.size, readFileIn, [&] { baselineSum = ReadWin32(p, buffer, c.chunk); });
            RequireWork(sum == baselineSum, op.c_str());
            Report(op.c_str(), bare.ns, "ReadFile", bare.baselineNs);
        }
    }
    Note("files of %d MB (%d MB byte by byte)", FileSize >> 20, ByteSize >> 20);

    DeleteFileA(path.c_str());
    RemoveDirectoryA(folder.c_str());
}
