// The compiled-in image lists: the first Get of every block (inflate and decode all its records)
// against zlib's uncompress of the same records, compressed at the same level, plus a plain copy of
// each record into a new pixel array; a repeated Get against copying a std::shared_ptr; and what
// using two blocks alternately costs against two images of one block.
#include "Bench.h"

#include "draw/ImageListInternal.h"
#include "draw/ImageListRegistry.h"
#include "services/Compress.h"

#include <zlib.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

using namespace JovBench;
using namespace Jov;

struct BlockCopy {
    int               first;     // the list index of the block's first image
    std::vector<Bytef> packed;   // the block's records, deflated again
    uLong             size;      // the records' size
};

void PutWord(std::vector<Bytef>& v, int x)
{
    v.push_back(Bytef(x));
    v.push_back(Bytef(x >> 8));
}

// The blocks of a list, found where walking the list inflates, with their records rebuilt from the
// images (the lists store them as they come out).
std::vector<BlockCopy> Blocks(ImageList& list)
{
    std::vector<BlockCopy> blocks;
    list.Reset();
    ClearDecodedBlockCache();
    std::vector<Bytef> records;
    auto close = [&] {
        if (blocks.empty())
            return;
        BlockCopy& b = blocks.back();
        b.size = uLong(records.size());
        uLongf n = compressBound(b.size);
        b.packed.resize(n);
        compress2(b.packed.data(), &n, records.data(), b.size, Z_DEFAULT_COMPRESSION);
        b.packed.resize(n);
        records.clear();
    };
    for (int i = 0; i < list.GetCount(); i++) {
        int before = GetDecodedBlockCache().inflations;
        Image img = list.Get(i);
        if (GetDecodedBlockCache().inflations != before) {
            close();
            blocks.push_back(BlockCopy{ i, {}, 0 });
        }
        records.push_back(0);
        for (int x : { img.GetWidth(), img.GetHeight(), img.GetHotSpot().x, img.GetHotSpot().y,
                       img.GetSecondSpot().x, img.GetSecondSpot().y })
            PutWord(records, x);
        for (int k = 0; k < img.GetPixelCount(); k++) {
            const Pixel& p = img.Pixels()[k];
            records.insert(records.end(), { p.r, p.g, p.b, p.a });
        }
    }
    close();
    return blocks;
}

// What the baseline does with the inflated records: a new pixel array per record, filled in pixel
// order, freed at once.
void CopyRecords(const Bytef* p, const Bytef* end)
{
    while (end - p >= 13) {
        int cx = p[1] | p[2] << 8;
        int cy = p[3] | p[4] << 8;
        p += 13;
        std::unique_ptr<Pixel[]> pixels(new Pixel[size_t(cx) * cy]);
        for (int i = 0; i < cx * cy; i++, p += 4)
            pixels[i] = Pixel{ p[2], p[1], p[0], p[3] };
        Keep(pixels);
    }
}

}

JOV_BENCH(imagelistfirstget)
{
    const int rounds = 200;
    double allOurs = 0, allTheirs = 0, allGlue = 0, allInflate = 0;
    for (int l = 0; l < 6; l++) {
        ImageList& list = *GetImageListAt(l);
        std::vector<BlockCopy> blocks = Blocks(list);
        // Each pass counts the pixels it decoded or copied.
        long long pixels = 0, plainPixels = 0;
        std::vector<Bytef> plain;
        Timing t = NsPerOpPair(rounds, [&] {
            pixels = 0;
            for (int r = 0; r < rounds; r++)
                for (const BlockCopy& b : blocks) {
                    list.Reset();
                    ClearDecodedBlockCache();
                    pixels += list.Get(b.first).GetPixelCount();
                }
        }, [&] {
            plainPixels = 0;
            for (int r = 0; r < rounds; r++)
                for (const BlockCopy& b : blocks) {
                    plain.resize(b.size);
                    uLongf n = b.size;
                    uncompress(plain.data(), &n, b.packed.data(), uLong(b.packed.size()));
                    plainPixels += n;
                    CopyRecords(plain.data(), plain.data() + n);
                }
        });
        char what[80];
        snprintf(what, sizeof(what), "first Get of each block, %s (%d)", ImageListName(l).Begin(), int(blocks.size()));
        RequireWork(pixels > 0 && plainPixels > 0, what);
        Report(what, t.ns, "uncompress+copy", t.baselineNs);
        allOurs += t.ns;
        allTheirs += t.baselineNs;
        long long inflated = 0, plainInflated = 0;
        Timing inflate = NsPerOpPair(rounds, [&] {
            inflated = 0;
            for (int r = 0; r < rounds; r++)
                for (const BlockCopy& b : blocks)
                    inflated += ZlibDecompress(b.packed.data(), int(b.packed.size())).GetLength();
        }, [&] {
            plainInflated = 0;
            for (int r = 0; r < rounds; r++)
                for (const BlockCopy& b : blocks) {
                    plain.resize(b.size);
                    uLongf n = b.size;
                    uncompress(plain.data(), &n, b.packed.data(), uLong(b.packed.size()));
                    plainInflated += n;
                }
        });
        RequireWork(inflated > 0 && inflated == plainInflated, "inflating the blocks");
        allGlue += inflate.ns;
        allInflate += inflate.baselineNs;
    }
    Report("first Get of every block of the six lists", allOurs, "uncompress+copy", allTheirs);
    // The core's zlib glue pumps through two 64 KB buffers of its own, whatever the block's size.
    Report("of which ZlibDecompress of the 18 blocks", allGlue, "uncompress", allInflate);
    GetImageListAt(0)->Reset();
}

JOV_BENCH(imagelistget)
{
    const int rounds = 10000000;
    ImageList& list = *GetImageListAt(0);
    int n = list.GetCount();
    for (int i = 0; i < n; i++)
        list.Get(i);
    std::vector<std::shared_ptr<PixelBuffer>> shared;
    for (int i = 0; i < n; i++)
        shared.push_back(std::make_shared<PixelBuffer>(16, 16));
    // Each pass counts the images it got.
    int images = 0, copies = 0;
    Timing t = NsPerOpPair(rounds, [&] {
        images = 0;
        for (int i = 0; i < rounds; i++) {
            Image img = list.Get(i % n);
            images += img.GetPixelCount() > 0;
        }
    }, [&] {
        copies = 0;
        for (int i = 0; i < rounds; i++) {
            std::shared_ptr<PixelBuffer> p = shared[i % n];
            copies += p != nullptr;
        }
    });
    RequireWork(images > 0 && copies == rounds, "repeated Get");
    Report("repeated ImageList::Get", t.ns, "shared_ptr copy", t.baselineNs);
}

// The decoded-block cache holds one block: two images of different blocks, each decoded anew, inflate
// both blocks every time; two images of one block inflate it once.
JOV_BENCH(imagelistalternate)
{
    const int rounds = 2000;
    ImageList& list = *GetImageListAt(0);
    // CtrlImg's first two blocks hold the prompt icons, its largest.
    long long pixels = 0, togetherPixels = 0;
    Timing t = NsPerOpPair(rounds, [&] {
        pixels = 0;
        for (int r = 0; r < rounds; r++) {
            list.Reset();
            pixels += list.Get(1).GetPixelCount() + list.Get(3).GetPixelCount();
        }
    }, [&] {
        togetherPixels = 0;
        for (int r = 0; r < rounds; r++) {
            list.Reset();
            ClearDecodedBlockCache();
            togetherPixels += list.Get(1).GetPixelCount() + list.Get(2).GetPixelCount();
        }
    });
    RequireWork(pixels > 0 && togetherPixels > 0, "Get of two images");
    Report("Get of two blocks alternately", t.ns, "one block twice", t.baselineNs);
    list.Reset();
}
