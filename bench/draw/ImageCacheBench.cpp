// The made-image cache's hit path: 10^6 requests spread over 100 cached rescalings, each building its
// key and finding its image, against a std::unordered_map from the same key bytes (built into a
// std::string) to an Image.
#include "Bench.h"
#include "BenchImages.h"

#include "draw/ImageMakers.h"

#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

using namespace Jov;
using namespace JovBench;

JOV_BENCH(image_cache)
{
    const int REQUESTS = 1000000;
    const int KEYS = 100;
    ClearImageCache();
    NewImageCacheGeneration();
    Image src = PhotoImage(64, 64);
    std::vector<sCachedRescale> makers;
    for (int i = 0; i < KEYS; i++)
        makers.emplace_back(Rect(0, 0, 64, 64), Size(8 + i % 10, 8 + i / 10), src);
    std::unordered_map<std::string, Image> map;
    for (const sCachedRescale& m : makers) {
        Image img = MakeCachedImage(m);
        String key = m.CacheKey();
        map[std::string(key.Begin(), key.GetLength())] = img;
    }
    // Each pass sums the widths of the images it got.
    long long width = 0, plainWidth = 0;
    Timing t = NsPerOpPair(REQUESTS, [&] {
        width = 0;
        for (int i = 0; i < REQUESTS; i++)
            width += MakeCachedImage(makers[i % KEYS]).GetWidth();
    }, [&] {
        plainWidth = 0;
        for (int i = 0; i < REQUESTS; i++) {
            const sCachedRescale& m = makers[i % KEYS];
            int fields[6] = { m.src.left, m.src.top, m.src.right, m.src.bottom, m.size.cx, m.size.cy };
            int64 serial = m.image.GetSerialId();
            char bytes[32];
            memcpy(bytes, fields, 24);
            memcpy(bytes + 24, &serial, 8);
            plainWidth += Image(map.find(std::string(bytes, 32))->second).GetWidth();
        }
    });
    RequireWork(width > 0 && width == plainWidth, "the cache and the map gave the same images");
    Report("MakeCachedImage hit of 100 keys", t.ns, "std::unordered_map<std::string, Image>", t.baselineNs);
    ClearImageCache();
}
