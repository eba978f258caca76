/*
 * Presents folders and drives as lists of FileEntry records. Find copies the results of a
 * FileFinder search into entries, or lets AddDrives build them from the drive letters when the
 * mask is empty. HasFolder is a Find limited to one entry, while NewFolder goes through MakeFolder
 * and turns a failure into a message.
 */
#include "FileFinder.h"

#include "FileSystem.h"
#include "FileSystemInternal.h"
#include "services/LogDiagnostics.h"

namespace Jov {

int FileSystemInfo::GetKind() const
{
    return 1;
}

static void AddDrives(OwningVector<FileSystemInfo::FileEntry>& entries)
{
    for (char letter = 'A'; letter <= 'Z'; letter++) {
        char root[4] = { letter, ':', '\\', '\0' };
        UINT type = GetDriveTypeA(root);
        if (type == DRIVE_NO_ROOT_DIR)
            continue;
        FileSystemInfo::FileEntry& entry = entries.AddNew();
        entry.name = root;
        entry.root_kind = byte(type >= DRIVE_REMOVABLE && type <= DRIVE_RAMDISK ? type : 0);
        // These drives are listed without a label, since the volume query would have to reach the
        // floppy drive or the network.
        if (letter < 'C' || type == DRIVE_UNKNOWN || type == DRIVE_REMOTE)
            continue;
        char label[256] = "";
        char fileSystem[256] = "";
        DWORD serial = 0;
        DWORD componentLength = 0;
        DWORD flags = 0;
        // On failure a removable or CD drive loses the entry just added, while other types stay
        // listed without a description.
        if (GetVolumeInformationA(root, label, sizeof(label), &serial, &componentLength, &flags, fileSystem,
                                  sizeof(fileSystem))) {
            if (label[0])
                entry.root_desc = " " + FromAnsi(label);
        }
        else if (type == DRIVE_REMOVABLE || type == DRIVE_CDROM)
            entries.DropLast();   // no medium in the drive
    }
}

OwningVector<FileSystemInfo::FileEntry> FileSystemInfo::Find(String mask, int max_count) const
{
    OwningVector<FileEntry> entries;
    // The drive list ignores max_count.
    if (mask.IsEmpty()) {
        AddDrives(entries);
        return entries;
    }
    FileFinder finder;
    // The limit is tested before an entry is added, so a max_count of 0 gives an empty list.
    for (bool found = finder.Search(mask); found && entries.GetCount() < max_count; found = finder.Next()) {
        FileEntry& entry = entries.AddNew();
        entry.name = finder.GetName();
        entry.length = finder.GetLength();
        entry.last_access_time = Time(finder.GetLastAccessTime());
        entry.last_write_time = Time(finder.GetLastWriteTime());
        entry.creation_time = Time(finder.GetCreationTime());
        entry.read_only = finder.IsReadOnly();
        entry.is_read_only = finder.IsReadOnly();
        entry.is_directory = finder.IsDirectory();
        entry.is_folder = finder.IsFolder();
        entry.is_file = finder.IsFile();
        entry.is_archive = finder.IsArchive();
        entry.is_compressed = finder.IsCompressed();
        entry.is_hidden = finder.IsHidden();
        entry.is_system = finder.IsSystem();
        entry.is_temporary = finder.IsTemporary();
    }
    return entries;
}

bool FileSystemInfo::NewFolder(String path, String& error) const
{
    if (MakeFolder(path))
        return true;
    // Read directly after the failure, before another system call can replace the last error. On
    // success error stays untouched.
    error = GetLastErrorMessage();
    return false;
}

bool FileSystemInfo::HasFolder(const String& path) const
{
    if (path.IsEmpty())
        return true;
    // A mask could match some unrelated folder, and the first hit would then answer for it.
    if (HasWildcard(path))
        return false;
    OwningVector<FileEntry> entries = Find(path, 1);
    return entries.GetCount() > 0 && entries[0].is_directory;
}

FileSystemInfo& DefaultFileSystem()
{
    // Built on the first call and shared by all callers, who must not delete it.
    static FileSystemInfo fileSystem;
    return fileSystem;
}

}
