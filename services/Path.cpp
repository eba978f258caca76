// Path text: parts, separators, joining and the canonical form. Nothing here touches the file system.
#include "Path.h"

#include <cstring>

namespace Jov {

// Takes paths apart and builds new ones by scanning characters. FileNameStart finds the split on
// which the folder, name, title and extension functions rest, and ReplaceSeparators does the slash
// conversions in both directions. CanonicalPath first joins a relative path to the current folder
// with JoinPath, then copies the path part by part, resolving dots as it goes. Null arguments
// become the empty text through NotNull before they are read.
static const char* NotNull(const char* s)
{
    return s ? s : "";
}

int IsPathSeparator(int c)
{
    return c == '\\' || c == '/' ? c : 0;
}

const char* FileNameStart(const char* path)
{
    path = NotNull(path);
    const char* start = path;
    for (const char* s = path; *s; s++)
        if (*s == '\\' || *s == '/' || *s == ':')
            start = s + 1;
    return start;
}

String FileNamePart(const char* path)
{
    return String(FileNameStart(path));
}

String FileFolder(const char* path)
{
    // Replaced here already, so that both ends of the range point into the same text when path is
    // null.
    path = NotNull(path);
    return String(path, FileNameStart(path));
}

String ParentFolder(const char* path)
{
    path = NotNull(path);
    int name = int(FileNameStart(path) - path);
    // A drive root keeps its separator: in "C:\a" the name starts at 3, and "C:" alone would mean
    // the drive's current folder.
    if (name == 3 && path[1] == ':')
        return String(path, 3);
    if (name > 1)
        return String(path, name - 1);
    return String();
}

const char* FindExtension(const char* path)
{
    const char* name = FileNameStart(path);
    // Searching from the name on keeps a dot in a folder out of it: "a.b\c" has no extension,
    // "a.b.c" has ".c".
    const char* dot = strrchr(name, '.');
    return dot ? dot : name + strlen(name);
}

bool HasExtension(const char* path)
{
    return *FindExtension(path) != '\0';
}

String FileExtension(const char* path)
{
    return String(FindExtension(path));
}

String FileTitle(const char* path)
{
    return String(FileNameStart(path), FindExtension(path));
}

String ReplaceExtension(const char* path, const char* ext)
{
    path = NotNull(path);
    String result = BackslashPath(path, FindExtension(path));
    result += NotNull(ext);
    return result;
}

String DefaultExtension(const char* path, const char* ext)
{
    String result = SystemPath(path);
    // A name ending in a dot counts as having an extension, so "a." stays as it is.
    if (!HasExtension(path))
        result += NotNull(ext);
    return result;
}

bool IsAbsolutePath(const char* path)
{
    path = NotNull(path);
    if (!path[0] || !path[1])
        return false;
    return path[1] == ':' || (path[0] == '\\' && path[1] == '\\') || (path[0] == '/' && path[1] == '/');
}

// The text up to end or the first zero, with every from turned into to.
static String ReplaceSeparators(const char* begin, const char* end, char from, char to)
{
    begin = NotNull(begin);
    const char* e = begin;
    while (*e && (!end || e < end))
        e++;
    String result(begin, e);
    int n = result.GetLength();
    // Without a from character the text is returned as it is and Unshare is not needed.
    if (memchr(begin, from, n) == nullptr)
        return result;
    char* s = result.Unshare();
    for (int i = 0; i < n; i++)
        if (s[i] == from)
            s[i] = to;
    return result;
}

String BackslashPath(const char* begin, const char* end)
{
    return ReplaceSeparators(begin, end, '/', '\\');
}

String BackslashPath(const char* text)
{
    return ReplaceSeparators(text, nullptr, '/', '\\');
}

String SystemPath(const char* path)
{
    return BackslashPath(path);
}

String ForwardSlashPath(const char* begin, const char* end)
{
    return ReplaceSeparators(begin, end, '\\', '/');
}

String JoinPath(const String& folder, const char* name)
{
    name = NotNull(name);
    String result = folder;
    // An empty folder adds no separator, which would turn a relative name into a rooted one; the
    // test also guards Last.
    if (!folder.IsEmpty() && *folder.Last() != '\\' && *name != '\\')
        result += '\\';
    result += name;
    return result;
}

bool HasWildcard(const char* text)
{
    for (const char* s = NotNull(text); *s; s++)
        if (*s == '*' || *s == '?')
            return true;
    return false;
}

String CanonicalPath(const char* path, const char* current_folder)
{
    path = NotNull(path);
    current_folder = NotNull(current_folder);
    // A path with one leading separator is rooted on the current folder's drive, so it is not joined.
    String joined;
    if (!IsAbsolutePath(path) && !IsPathSeparator(*path)) {
        joined = JoinPath(current_folder, path);
        // path points into joined from here on, so joined must live outside this block.
        path = joined;
    }
    String result;
    const char* s = path;
    if (s[0] && s[1] == ':') {
        // The backslash is written whether or not path has one, so "C:a" and "C:\a" give the same
        // result.
        result += s[0];
        result += ":\\";
        s += 2;
        if (IsPathSeparator(*s))
            s++;
    }
    else if (IsPathSeparator(s[0]) && IsPathSeparator(s[1])) {
        // A network path, whichever separators spell it.
        result = "\\\\";
        s += 2;
    }
    else if (IsPathSeparator(s[0])) {
        if (*current_folder) {
            result += current_folder[0];
            result += ':';
        }
        result += '\\';
        s++;
    }
    // The length that ".." may not cut into: 3 for "C:\", so "C:\.." stays "C:\".
    int root = result.GetLength();
    while (*s) {
        if (IsPathSeparator(*s)) {
            while (IsPathSeparator(*s))
                s++;
            if (*s && !result.IsEmpty() && *result.Last() != '\\')
                result += '\\';
            continue;
        }
        const char* begin = s;
        while (*s && !IsPathSeparator(*s))
            s++;
        int length = int(s - begin);
        if (length == 1 && begin[0] == '.')
            continue;
        if (length == 2 && begin[0] == '.' && begin[1] == '.') {
            // In "C:\a\b\..\c" the result is "C:\a\b\" here; dropping the backslash and then "b"
            // leaves "C:\a\", to which "c" is added.
            int n = result.GetLength();
            const char* r = result.Begin();
            if (n > root && r[n - 1] == '\\')
                n--;
            while (n > root && r[n - 1] != '\\')
                n--;
            result.Truncate(n);
            continue;
        }
        result.Append(begin, length);
    }
    // A trailing "." or ".." leaves the separator before it behind.
    if (result.GetLength() > root && *result.Last() == '\\')
        result.Truncate(result.GetLength() - 1);
    return result;
}

}
