// The named configuration blocks: data blocks that parts of the program register and fill, stored
// and loaded together through one stream.
#include "ConfigFile.h"

namespace Jov {

namespace {

struct ConfigBlockRegistry {
    HashMap<String, String> blocks;    // in registration order; a name may occur twice
    Vector<Callback>        flush;
};

ConfigBlockRegistry& Registry()
{
    static ConfigBlockRegistry registry;
    return registry;
}

// The "{Mg}" that ends the blocks.
const int EndMarker = 0x7D674D7B;

}

void RegisterConfigBlock(const char* name)
{
    Registry().blocks.Add(String(name), String());
}

void RegisterConfigBlock(const char* name, const Callback& flush)
{
    RegisterConfigBlock(name);
    Registry().flush.Add(flush);
}

String GetConfigBlock(const char* name)
{
    HashMap<String, String>& blocks = Registry().blocks;
    return blocks.GetAdd(String(name));
}

void SetConfigBlock(const char* name, const String& data)
{
    Registry().blocks.GetAdd(String(name)) = data;
}

void SerializeConfigBlocks(Stream& s)
{
    ConfigBlockRegistry& registry = Registry();
    // By index: a callback may register further blocks or callbacks.
    for (int i = 0; i < registry.flush.GetCount(); i++)
        registry.flush[i]();
    HashMap<String, String>& blocks = registry.blocks;
    dword version = 1;
    s.SerializeCompact(version);
    int count = blocks.GetCount();
    s.SerializePackedInt(count);
    if (s.IsStoring()) {
        for (int i = 0; i < count; i++) {
            String name = blocks.GetKey(i);
            String data = blocks.Get(name);
            s.SerializeString(name);
            s.SerializeString(data);
        }
    }
    else {
        // Every entry takes at least two bytes, and a stream in error reads nothing more: a
        // hostile count ends at the first failed read.
        for (int i = 0; i < count && s.IsOK(); i++) {
            String name;
            String data;
            s.SerializeString(name);
            s.SerializeString(data);
            if (s.IsError())
                break;
            if (String* block = blocks.Lookup(name))
                *block = data;
        }
    }
    s.SerializeMarker(EndMarker);
}

}
