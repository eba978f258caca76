// File streams against the C run time's stdio and the bare Win32 calls on the same file: writing and
// reading in 1-byte, 4 KB and 1 MB chunks. Times are per byte. The files live in a temporary folder
// of the benchmark's own and stay in the system's cache, so this measures the buffering and the calls,
// not the disk. Bare 1-byte ReadFile/WriteFile cost a system call per byte and run on a smaller file.
#include "Bench.h"

#include "services/FileStream.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace JovBench;
using namespace Jov;

const int FileSize = 64 << 20;
const int ByteSize = 16 << 20;
const int SyscallByteSize = 1 << 20;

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
    std::string small = folder + "\\small.bin";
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
        double out = NsPerOp(c.size, [&] { WriteFileOut(p, data, c.chunk, c.size); });
        double fw = NsPerOp(c.size, [&] { WriteStdio(p, data, c.chunk, c.size); });
        // One system call per byte is measured on a smaller file.
        int wsize = c.chunk == 1 ? SyscallByteSize : c.size;
        const char* wpath = c.chunk == 1 ? small.c_str() : p;
        double ww = NsPerOp(wsize, [&] { WriteWin32(wpath, data, c.chunk, wsize); });
        std::string op = std::string("FileOut write, ") + c.name + " chunks, ns/byte";
        Report(op.c_str(), out, c.chunk == 1 ? "fputc" : "fwrite", fw);
        Report(op.c_str(), out, "WriteFile", ww);

        WriteWin32(p, data, 1 << 20, c.size);
        WriteWin32(small.c_str(), data, 1 << 20, SyscallByteSize);
        double in = NsPerOp(c.size, [&] { Keep(ReadFileIn(p, buffer, c.chunk)); });
        double fr = NsPerOp(c.size, [&] { Keep(ReadStdio(p, buffer, c.chunk)); });
        double rw = NsPerOp(wsize, [&] { Keep(ReadWin32(wpath, buffer, c.chunk)); });
        op = std::string("FileIn read, ") + c.name + " chunks, ns/byte";
        Report(op.c_str(), in, c.chunk == 1 ? "fgetc" : "fread", fr);
        Report(op.c_str(), in, "ReadFile", rw);
    }
    Note("1-byte ReadFile/WriteFile measured on %d KB, the rest on %d MB (1-byte streams %d MB)",
         SyscallByteSize >> 10, FileSize >> 20, ByteSize >> 20);

    DeleteFileA(path.c_str());
    DeleteFileA(small.c_str());
    RemoveDirectoryA(folder.c_str());
}
