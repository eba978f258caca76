// FileFinder walks the entries of a folder that match a file mask; FileSystemInfo lists entries (or
// the drives) as records. Unlike FindFirstFile alone, the finder decides by the framework's mask rules
// (MatchFileMask) alone, the same on every system: the system's own matching (which also matches
// short 8.3 names, and on some systems misses "*?" masks) plays no part.
#pragma once

#include "foundation/OwningVector.h"
#include "services/Date.h"
#include "services/Path.h"

#include <climits>
#include <windows.h>

namespace Jov {

class FileFinder : NoCopy {
public:
    FileFinder();
    explicit FileFinder(const char* path);
    ~FileFinder();

    // Searches the folder of path for the entries matching its file name; true when one is found.
    bool Search(const char* path);
    // Moves to the next matching entry; false (and the search closed) when there is none.
    bool Next();
    void Close();
    // True while the finder stands on an entry.
    bool IsOpen() const                  { return handle_ != INVALID_HANDLE_VALUE; }

    String   GetName() const;
    unsigned GetAttributes() const;
    int64    GetLength() const;
    FILETIME GetCreationTime() const;
    FILETIME GetLastAccessTime() const;
    FILETIME GetLastWriteTime() const;

    bool IsReadOnly() const              { return GetAttributes() & FILE_ATTRIBUTE_READONLY; }
    bool IsHidden() const                { return GetAttributes() & FILE_ATTRIBUTE_HIDDEN; }
    bool IsSystem() const                { return GetAttributes() & FILE_ATTRIBUTE_SYSTEM; }
    bool IsDirectory() const             { return GetAttributes() & FILE_ATTRIBUTE_DIRECTORY; }
    bool IsArchive() const               { return GetAttributes() & FILE_ATTRIBUTE_ARCHIVE; }
    bool IsTemporary() const             { return GetAttributes() & FILE_ATTRIBUTE_TEMPORARY; }
    bool IsCompressed() const            { return GetAttributes() & FILE_ATTRIBUTE_COMPRESSED; }
    bool IsFile() const                  { return !IsDirectory(); }
    // A folder other than "." and "..".
    bool IsFolder() const;
    bool IsExecutable() const;
    // A file named *.lnk (case counts) that loads as a shell link.
    bool IsSymLink() const;

private:
    WIN32_FIND_DATAA* dataA_;   // outside the NT family
    WIN32_FIND_DATAW* dataW_;   // on the NT family
    HANDLE            handle_;
    String            mask_;
    String            folder_;

    // Whether the current entry's name matches the mask.
    bool Matches() const;
};

// A file system as a lister of entries; this one is Windows'. Holds no data.
class FileSystemInfo {
public:
    struct FileEntry {
        String name;
        String second_name;       // left empty here
        String root_desc;         // " " and the volume label of a drive
        int64  length = INT64_MIN;
        Time   last_access_time;
        Time   last_write_time;
        Time   creation_time;
        bool   read_only = false;
        bool   is_directory = false;
        bool   is_folder = false;
        bool   is_file = false;
        bool   is_link = false;   // for other file systems; never set here
        bool   is_archive = false;
        bool   is_compressed = false;
        bool   is_hidden = false;
        bool   is_read_only = false;
        bool   is_system = false;
        bool   is_temporary = false;
        // 1 for an ordinary entry; for a drive its type (2 removable, 3 fixed, 4 remote, 5 CD-ROM,
        // 6 RAM disk, 0 otherwise).
        byte   root_kind = 1;
        dword  reserved = 0;
    };

    virtual int GetKind() const;
    // The entries matching mask, at most max_count of them; an empty mask lists the drives (not
    // limited by max_count).
    virtual OwningVector<FileEntry> Find(String mask, int max_count = INT_MAX) const;
    // Makes the folder; on failure error gets the system's message.
    virtual bool NewFolder(String path, String& error) const;
    virtual ~FileSystemInfo() {}

    // True for the empty path; false for a path with a wildcard; else whether it names a folder.
    bool HasFolder(const String& path) const;
};

FileSystemInfo& DefaultFileSystem();

}
