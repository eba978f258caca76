// Sections: writing a translation file; reading translation files; the key=value reader.
#include "TranslationFile.h"

#include "foundation/StringBuilder.h"
#include "foundation/TextEncode.h"
#include "services/CParser.h"
#include "services/FileFinder.h"
#include "services/FileStream.h"
#include "services/FileSystem.h"
#include "services/Translate.h"

#include <climits>

namespace Jov {

// ---- Writing a translation file ----

namespace {

// The module name as one comment line: a line break inside it would leave the rest of the name to
// the reader as tokens, and the written file would not load back.
String CommentLine(const String& name)
{
    String line = name;
    for (int i = 0; i < line.GetLength(); i++)
        if (line[i] == '\r' || line[i] == '\n')
            line.SetChar(i, ' ');
    return line;
}

}

void SaveTranslationFile(Stream& out, int language)
{
    out.PutText("LANGUAGE ");
    out.PutString(QuoteAsCLiteral(LanguageCodeText(language), INT_MAX, "", 0));
    out.PutText(";\r\n");
    for (TranslationModule* module : TranslationModules()) {
        out.PutText("// ");
        out.PutString(CommentLine(module->name));
        out.PutText("\r\n");
        for (int i = 0; i < module->map.GetCount(); i++) {
            if (module->map.IsUnlinked(i))
                continue;
            const char* key = module->map.GetKey(i).text;
            out.PutString(QuoteAsCLiteral(key, 70, "", 0));
            out.PutText(",\r\n\t");
            // Flags 1: a long translation breaks only after a newline escape or a blank.
            out.PutString(QuoteAsCLiteral(GetTranslation(language, key), 60, "\t", 1));
            out.PutText(";\r\n\r\n");
        }
    }
}

// ---- Reading translation files ----

bool LoadTranslationFile(const char* path)
{
    String text = LoadFileText(path);
    CParser p(text.Begin(), path);
    try {
        while (!p.IsEof()) {
            p.ExpectId("LANGUAGE");
            int language = ParseLanguageCode(p.ReadString());
            if (language == 0)
                return false;
            p.ExpectChar(';');
            while (p.IsChar('"')) {
                String key = p.ReadString();
                p.ExpectChar(',');
                String translation = p.ReadString();
                // Stored only once the entry is complete: a file cut inside its last literal must
                // not leave the cut text as the translation.
                p.ExpectChar(';');
                // Converts from the block's charset and stores as UTF-8 into the first module
                // that has the key; a key no module has is ignored.
                SetTranslation(key, language, translation, false);
            }
        }
    }
    catch (const CParser::Error&) {
        return false;
    }
    // The parser stops at a zero byte: text after one was never read.
    return p.GetPosition().cur == text.End();
}

void LoadTranslationFiles(const char* folder)
{
    String dir(folder);
    FileFinder finder;
    for (bool found = finder.Search(JoinPath(dir, "*.tr")); found; found = finder.Next())
        if (finder.IsFile())
            LoadTranslationFile(JoinPath(dir, finder.GetName()));
}

// ---- The key=value reader ----

namespace {

// How many LINK lines one read follows. A file that links back to one already read is refused
// outright; the limit also stops cycles whose names differ in spelling only.
const int maxLinks = 16;

bool IsKeyChar(int c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool IsBlank(int c)
{
    return c == ' ' || c == '\t';
}

// Whether a LINK to name may be followed; remembers it in visited when so.
bool AcceptLink(Vector<String>& visited, const String& name)
{
    if (visited.GetCount() > maxLinks)
        return false;
    for (const String& seen : visited)
        if (SamePath(seen, name))
            return false;
    visited.Add(name);
    return true;
}

// firstName names the file in, when there is one, so that a link back to it counts as a cycle.
HashMap<String, String> ReadKeyValues(Stream& in, const char* firstName)
{
    HashMap<String, String> pairs;
    Vector<String> visited;
    if (firstName)
        visited.Add(String(firstName));
    FileIn linked;
    Stream* s = &in;
    // At the very start a byte that cannot start a key begins a keyless value, dropped below.
    int c = s->GetByte();
    for (;;) {
        StringBuilder key;
        for (; IsKeyChar(c); c = s->GetByte())
            key.Append(c);
        // The input ended inside a key (or at its very end): nothing to add.
        if (c < 0)
            break;
        while (c == '=' || IsBlank(c))
            c = s->GetByte();
        StringBuilder value;
        for (; c >= 32; c = s->GetByte())
            value.Append(c);
        if (!key.IsEmpty()) {
            String k(key);
            String v(value);
            pairs.Add(k, v);
            if (k == "LINK") {
                linked.Close();
                if (!AcceptLink(visited, v) || !linked.Open(v))
                    break;
                s = &linked;
                c = s->GetByte();
            }
        }
        while (c >= 0 && !IsKeyChar(c))
            c = s->GetByte();
        if (c < 0)
            break;
    }
    return pairs;
}

}

HashMap<String, String> ReadKeyValueStream(Stream& in)
{
    return ReadKeyValues(in, nullptr);
}

HashMap<String, String> ReadKeyValueFile(const char* path)
{
    FileIn in(path);
    if (!in.IsOpen())
        return HashMap<String, String>();
    return ReadKeyValues(in, path);
}

}
