// SectionedSettings: [section] headers and key=value lines read into a two-level map.
#include "ConfigFile.h"

#include "services/FileStream.h"

namespace Jov {

namespace {

// A null text reads as the empty one.
String TextOf(const char* s)
{
    return s ? String(s) : String();
}

}

void SectionedSettings::Load(const char* file)
{
    // The lines before the first header belong to "", which is index 0 of a fresh object; a later
    // Load continues that section rather than adding an empty second one.
    int current = sections_.FindAdd(String(), HashMap<String, String>());
    FileIn in(file);
    if (!in.IsOpen())
        return;
    for (;;) {
        String line = in.GetLine();
        if (line.IsVoid())
            break;
        if (line[0] == '[') {
            int close = line.Find(']');
            String section = close >= 0 ? line.Mid(1, close - 1) : line.Mid(1);
            current = sections_.FindAdd(section, HashMap<String, String>());
            continue;
        }
        int eq = line.Find('=');
        String key = eq >= 0 ? line.Left(eq) : line;
        if (key.IsEmpty())
            continue;
        String value = eq >= 0 ? line.Mid(eq + 1) : String();
        HashMap<String, String>& pairs = sections_[current];
        int at = pairs.Find(key);
        if (at >= 0)
            pairs[at] = value;
        else
            pairs.Add(key, value);
    }
}

String SectionedSettings::Get(const char* section, const char* key) const
{
    int i = sections_.Find(TextOf(section));
    return i >= 0 ? Get(i, key) : String();
}

String SectionedSettings::Get(int section, const char* key) const
{
    if (section < 0 || section >= sections_.GetCount())
        return String();
    const HashMap<String, String>& pairs = sections_[section];
    int i = pairs.Find(TextOf(key));
    return i >= 0 ? pairs[i] : String();
}

String SectionedSettings::Get(int section, int key) const
{
    if (section < 0 || section >= sections_.GetCount())
        return String();
    const HashMap<String, String>& pairs = sections_[section];
    if (key < 0 || key >= pairs.GetCount())
        return String();
    return pairs[key];
}

}
