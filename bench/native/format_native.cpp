// The format benchmark's text through glibc's snprintf and through std::to_chars with the words
// copied around it, built for Linux with g++ -O2: the floor on this machine of the rows of
// bench/services/FormatBench.cpp, each line named after the row it stands beside. snprintf reads
// its template on every call, so it is the floor of both rows.
#include "FloorLine.h"

#include <charconv>
#include <cstring>

namespace {

const int N = 1000000;
const char* const Expected = "17 items at 3.14 (widgets)";

// Copies a word of known length and gives the end.
char* Put(char* p, const char* word, size_t n)
{
    memcpy(p, word, n);
    return p + n;
}

}

int main()
{
    printf("  native floor, g++ -O2 with glibc and libstdc++ on Linux\n");
    char buffer[128];
    const int count = 17;
    const double price = 3.14159;
    const char* name = "widgets";
    auto printfText = [&] { return snprintf(buffer, sizeof(buffer), "%d items at %.2f (%s)", count, price, name); };
    auto toCharsText = [&] {
        char* p = std::to_chars(buffer, buffer + sizeof(buffer), count).ptr;
        p = Put(p, " items at ", 10);
        p = std::to_chars(p, buffer + sizeof(buffer), price, std::chars_format::fixed, 2).ptr;
        p = Put(p, " (", 2);
        p = Put(p, name, strlen(name));
        *Put(p, ")", 1) = 0;
    };
    printfText();
    RequireFloorWork(strcmp(buffer, Expected) == 0, "snprintf wrote the text");
    toCharsText();
    RequireFloorWork(strcmp(buffer, Expected) == 0, "std::to_chars wrote the text");
    FloorLine("Format \"%d items at %.2f (%s)\"", "glibc snprintf", N, [&] {
        for (int i = 0; i < N; i++) {
            KeepNative(printfText());
            KeepNative(buffer);
        }
    });
    FloorLine("Format \"%d items at %.2f (%s)\"", "std::to_chars + memcpy", N, [&] {
        for (int i = 0; i < N; i++) {
            toCharsText();
            KeepNative(buffer);
        }
    });
    return 0;
}
