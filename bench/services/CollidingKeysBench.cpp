// The loaders of text-keyed files fed a megabyte of keys that all share one hash value, against the
// same loaders fed as many distinct keys of the same length, and a lookup in the key=value map such a
// file gives. The hash is fixed and easy to invert: for any first eight bytes, the last four bytes of
// a 12-byte key that give a chosen hash follow from one multiplication, so a file of colliding keys
// costs nothing to make. Times are per key loaded, and per lookup.
#include "Bench.h"

#include "foundation/Hash.h"
#include "services/ConfigFile.h"
#include "services/FileSystem.h"
#include "services/MemStream.h"
#include "services/Path.h"
#include "services/TranslationFile.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

using namespace JovBench;
using namespace Jov;

const int FileBytes = 1 << 20;
const int KeyLength = 12;
const char Alphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_";

unsigned NextRandom(unsigned& state)
{
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

char RandomKeyChar(unsigned& state)
{
    return Alphabet[NextRandom(state) % (sizeof(Alphabet) - 1)];
}

bool IsAlphabetChar(char c)
{
    return c && strchr(Alphabet, c);
}

// HashBytes over 4-byte words: h = h * 31 ^ word, from 1234567890. The last word of a key whose
// first two words are given is target ^ (h * 31); keys whose last word leaves the alphabet are
// drawn again.
std::vector<String> CollidingKeys(int count, unsigned target)
{
    std::vector<String> keys;
    unsigned state = 2463534242u;
    while (int(keys.size()) < count) {
        char key[KeyLength];
        for (int i = 0; i < 8; i++)
            key[i] = RandomKeyChar(state);
        unsigned h = 1234567890u;
        for (int w = 0; w < 2; w++) {
            unsigned word;
            memcpy(&word, key + 4 * w, 4);
            h = h * 31 ^ word;
        }
        unsigned last = target ^ (h * 31);
        memcpy(key + 8, &last, 4);
        bool valid = true;
        for (int i = 8; i < KeyLength; i++)
            valid = valid && IsAlphabetChar(key[i]);
        if (valid)
            keys.push_back(String(key, KeyLength));
    }
    return keys;
}

std::vector<String> DistinctKeys(int count)
{
    std::vector<String> keys;
    unsigned state = 88172645u;
    for (int n = 0; n < count; n++) {
        char key[KeyLength];
        for (char& c : key)
            c = RandomKeyChar(state);
        keys.push_back(String(key, KeyLength));
    }
    return keys;
}

// key=value lines, as the ini reader and the sectioned settings take them.
String KeyValueText(const std::vector<String>& keys)
{
    String text;
    for (const String& key : keys)
        text << key << "=1\r\n";
    return text;
}

// One language block whose keys no module has: the loader looks each up and ignores it.
String TranslationText(const std::vector<String>& keys)
{
    String text = "LANGUAGE \"CS-CZ\";\r\n";
    for (const String& key : keys)
        text << "\"" << key << "\",\r\n\t\"t\";\r\n";
    return text;
}

// A loader reads the text (or the file at path, which holds it) and tells whether it read something.
struct Loader {
    const char* name;
    String    (*text)(const std::vector<String>& keys);
    int         lineBytes;   // bytes per key in the file
    bool      (*load)(const String& text, const String& path);
};

const Loader loaders[] = {
    { "ReadKeyValueStream", KeyValueText, KeyLength + 4,
      [](const String& text, const String&) {
          StringStream in(text);
          return ReadKeyValueStream(in).GetCount() > 0;
      } },
    { "SectionedSettings::Load", KeyValueText, KeyLength + 4,
      [](const String&, const String& path) {
          SectionedSettings settings;
          settings.Load(path);
          return !settings.Get(0, 0).IsEmpty();
      } },
    { "LoadTranslationFile", TranslationText, KeyLength + 11,
      [](const String&, const String& path) { return LoadTranslationFile(path); } },
};

}

JOV_BENCH(collisions)
{
    // The two files lie side by side, so that the loads can take turns.
    String collidingPath = TempFileName("jck");
    String distinctPath = TempFileName("jcd");
    for (const Loader& loader : loaders) {
        int count = FileBytes / loader.lineBytes;
        std::vector<String> colliding = CollidingKeys(count, HashBytes("JovCollision", KeyLength));
        std::vector<String> distinct = DistinctKeys(count);
        String collidingText = loader.text(colliding);
        String distinctText = loader.text(distinct);
        SaveFileText(collidingPath, collidingText);
        SaveFileText(distinctPath, distinctText);
        bool collidingRead = false, distinctRead = false;
        Timing t = NsPerOpPair(count, [&] { collidingRead = loader.load(collidingText, collidingPath); },
                               [&] { distinctRead = loader.load(distinctText, distinctPath); });
        char operation[96];
        snprintf(operation, sizeof(operation), "%s, %d colliding keys", loader.name, count);
        RequireWork(collidingRead && distinctRead, operation);
        Report(operation, t.ns, "distinct keys", t.baselineNs);
    }
    RemoveFile(collidingPath);
    RemoveFile(distinctPath);

    // The last keys of the file: a lookup walks the chain of the keys' bucket from its head.
    int count = FileBytes / (KeyLength + 4);
    std::vector<String> colliding = CollidingKeys(count, HashBytes("JovCollision", KeyLength));
    std::vector<String> distinct = DistinctKeys(count);
    StringStream collidingIn(KeyValueText(colliding));
    StringStream distinctIn(KeyValueText(distinct));
    HashMap<String, String> collidingMap = ReadKeyValueStream(collidingIn);
    HashMap<String, String> distinctMap = ReadKeyValueStream(distinctIn);
    const int lookups = 1000;
    int found = 0, distinctFound = 0;
    Timing t = NsPerOpPair(lookups, [&] {
        found = 0;
        for (int i = count - lookups; i < count; i++)
            found += collidingMap.Find(colliding[i]) >= 0;
    }, [&] {
        distinctFound = 0;
        for (int i = count - lookups; i < count; i++)
            distinctFound += distinctMap.Find(distinct[i]) >= 0;
    });
    char operation[96];
    snprintf(operation, sizeof(operation), "lookup among %d colliding keys", count);
    RequireWork(found == lookups && distinctFound == lookups, operation);
    Report(operation, t.ns, "distinct keys", t.baselineNs);
}
