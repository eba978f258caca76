// StringStream against std::string on the same serialized data: mixed ints and short texts stored
// and loaded back, and reading a large text line by line against the C run time's fgets on a file.
// Each side's last run is checked: the bytes stored the same on both sides, every record loaded back
// (the sums of its values and lengths), every line read (their count and length).
#include "Bench.h"

#include "services/MemStream.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace JovBench;
using Jov::String;
using Jov::StringStream;

const int Megabyte = 1 << 20;
const int Records  = 100 * Megabyte / 13;   // 4 bytes of int and 9 of text each: about 100 MB

struct Record { int value; std::string text; };

std::vector<Record> Sources()
{
    std::vector<Record> v(Records);
    unsigned x = 12345;   // xorshift32, fixed seed
    for (Record& r : v) {
        x ^= x << 13; x ^= x >> 17; x ^= x << 5;
        r.value = int(x);
        r.text.assign(8, char('a' + x % 26));
    }
    return v;
}

void SerializedRecords()
{
    std::vector<Record> src = Sources();
    std::vector<String> texts;
    texts.reserve(src.size());
    for (const Record& r : src)
        texts.push_back(String(r.text.data(), int(r.text.size())));

    String stored;
    double storeNs = NsPerOp(Records, [&] {
        StringStream s;
        for (int i = 0; i < Records; i++) {
            int v = src[i].value;
            s.SerializeScalar(v);
            s.SerializeString(texts[i]);
        }
        stored = s.GetText();
    });
    std::string plain;
    double plainStoreNs = NsPerOp(Records, [&] {
        std::string out;
        for (const Record& r : src) {
            out.append(reinterpret_cast<const char*>(&r.value), 4);
            out.push_back(char(r.text.size()));
            out.append(r.text);
        }
        plain = std::move(out);
    });
    RequireWork(stored.GetLength() == int(plain.size()) && memcmp(stored.Begin(), plain.data(), plain.size()) == 0,
                "StringStream stored the bytes std::string did");
    Report("store int + String (StringStream)", storeNs, "std::string", plainStoreNs);

    long long expected = 0;
    for (const Record& r : src)
        expected += r.value + int(r.text.size());
    long long sum = 0;
    bool loadedAll = false;
    double loadNs = NsPerOp(Records, [&] {
        sum = 0;
        StringStream s(stored);
        int v = 0;
        String t;
        for (int i = 0; i < Records; i++) {
            s.SerializeScalar(v);
            s.SerializeString(t);
            sum += v + t.GetLength();
        }
        loadedAll = s.IsEof() && !s.IsError();
    });
    RequireWork(loadedAll && sum == expected, "StringStream loaded every record back");
    double plainLoadNs = NsPerOp(Records, [&] {
        sum = 0;
        const char* p = plain.data();
        int v = 0;
        std::string t;
        for (int i = 0; i < Records; i++) {
            memcpy(&v, p, 4);
            int n = (unsigned char)p[4];
            t.assign(p + 5, n);
            p += 5 + n;
            sum += v + int(t.size());
        }
    });
    RequireWork(sum == expected, "std::string loaded every record back");
    Report("load int + String (StringStream)", loadNs, "std::string", plainLoadNs);
    Note("%d records, %d bytes stored", Records, stored.GetLength());
}

void Lines()
{
    // Lines of 20 to 100 characters, CR LF ended, 100 MB in all.
    std::string text;
    text.reserve(100 * Megabyte + 200);
    unsigned x = 777;
    int lines = 0;
    while (text.size() < size_t(100 * Megabyte)) {
        x ^= x << 13; x ^= x >> 17; x ^= x << 5;
        text.append(20 + x % 81, char('a' + x % 26));
        text.append("\r\n");
        lines++;
    }
    String data(text.data(), int(text.size()));
    char path[MAX_PATH];
    GetTempPathA(MAX_PATH, path);
    strcat(path, "jov-stream-bench.txt");
    FILE* f = fopen(path, "wb");
    fwrite(text.data(), 1, text.size(), f);
    fclose(f);
    text.clear();
    text.shrink_to_fit();

    // GetLine drops the CR LF that fgets keeps.
    long long total = 0;
    int read = 0;
    double getLineNs = NsPerOp(lines, [&] {
        total = read = 0;
        StringStream s(data);
        for (;;) {
            String line = s.GetLine();
            if (line.IsVoid())
                break;
            total += line.GetLength();
            read++;
        }
    });
    RequireWork(read == lines && total == data.GetLength() - 2LL * lines, "GetLine read every line");
    double fgetsNs = NsPerOp(lines, [&] {
        total = read = 0;
        FILE* in = fopen(path, "rb");
        char buffer[4096];
        while (in && fgets(buffer, sizeof(buffer), in)) {
            total += strlen(buffer);
            read++;
        }
        if (in)
            fclose(in);
    });
    remove(path);
    RequireWork(read == lines && total == data.GetLength(), "fgets read every line");
    Report("GetLine over 100 MB in memory (per line)", getLineNs, "Wine's msvcrt fgets on a file", fgetsNs);
    Note("%d lines", lines);
}

}

JOV_BENCH(stream)
{
    SerializedRecords();
    Lines();
}
