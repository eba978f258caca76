/*
 * Reads, writes and deletes registry data through the ANSI calls, with a RegistryKey object
 * holding each opened key until its scope ends. Reads open an existing key and never create one.
 * The writers share WriteRegistryValue, which creates a missing key and reports failure as false.
 * Deletion works from the deepest keys upwards, because Windows refuses to delete a key that still
 * has subkeys.
 */
#include "Registry.h"
#include "RegistryInternal.h"

#include "foundation/StringBuilder.h"
#include "foundation/Vector.h"
#include "services/Null.h"

namespace Jov {

namespace {

// Closes the key on every way out.
class RegistryKey : NoCopy {
public:
    // Holds one key per object: a second Open or Create would overwrite the handle and leave the
    // first one unclosed.
    HKEY key = nullptr;

    ~RegistryKey()
    {
        if (key)
            RegCloseKey(key);
    }

    bool Open(HKEY root, const char* subkey)
    {
        return RegOpenKeyExA(root, subkey, 0, KEY_READ, &key) == ERROR_SUCCESS;
    }

    bool Create(HKEY root, const char* subkey)
    {
        // Opens the key if it exists and otherwise creates it with any missing levels of the path.
        // Full access is requested, so a key the user may only read makes the write fail.
        return RegCreateKeyExA(root, subkey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) == ERROR_SUCCESS;
    }
};

bool WriteRegistryValue(DWORD type, const void* data, DWORD size, const char* value, const char* subkey, HKEY root)
{
    RegistryKey k;
    if (!k.Create(root, subkey))
        return false;
    return RegSetValueExA(k.key, value, 0, type, static_cast<const BYTE*>(data), size) == ERROR_SUCCESS;
}

}

int ReadRegistryInt(const char* value, const char* subkey, HKEY root)
{
    RegistryKey k;
    if (!k.Open(root, subkey))
        return Null;
    // Zeroed, so that a value of 1 to 3 bytes reads as that number.
    dword data = 0;
    DWORD size = sizeof(data);
    // With size at 4, a longer value fails instead of being cut. The type is not requested, so the
    // text "12" reads as its bytes 0x31, 0x32, 0, which is 12849. A stored number equal to the int
    // Null looks like a missing value.
    if (RegQueryValueExA(k.key, value, nullptr, nullptr, reinterpret_cast<BYTE*>(&data), &size) != ERROR_SUCCESS)
        return Null;
    return int(data);
}

bool WriteRegistryInt(int data, const char* value, const char* subkey, HKEY root)
{
    dword d = dword(data);
    return WriteRegistryValue(REG_DWORD, &d, sizeof(d), value, subkey, root);
}

String ReadRegistryString(const char* value, const char* subkey, HKEY root)
{
    RegistryKey k;
    if (!k.Open(root, subkey))
        return String::GetVoid();
    DWORD type = 0;
    DWORD size = 0;
    // Without a buffer this call only reports type and size. If the value grows before the second
    // call, that call fails and the result is void.
    if (RegQueryValueExA(k.key, value, nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
        return String::GetVoid();
    StringBuilder b(static_cast<int>(size));
    if (RegQueryValueExA(k.key, value, nullptr, &type, reinterpret_cast<BYTE*>(b.Begin()), &size) != ERROR_SUCCESS)
        return String::GetVoid();
    b.SetLength(RegistryStringLength(b.Begin(), int(size), type));
    return String(b);
}

// Only a terminator goes: a text stored without one keeps its last character.
int RegistryStringLength(const char* data, int size, DWORD type)
{
    if (size > 0 && (type == REG_SZ || type == REG_EXPAND_SZ) && data[size - 1] == 0)
        return size - 1;
    return size;
}

bool WriteRegistryString(const String& data, const char* value, const char* subkey, HKEY root)
{
    // The extra byte stores the terminator: "abc" is written as 4 bytes and read back as 3
    // characters.
    return WriteRegistryValue(REG_SZ, data.Begin(), DWORD(data.GetLength() + 1), value, subkey, root);
}

bool WriteRegistryExpandString(const String& data, const char* value, const char* subkey, HKEY root)
{
    return WriteRegistryValue(REG_EXPAND_SZ, data.Begin(), DWORD(data.GetLength() + 1), value, subkey, root);
}

void DeleteRegistryKeyTree(const String& subkey, HKEY root)
{
    // An empty subkey opens the root itself: everything below it would go.
    if (subkey.IsEmpty())
        return;
    // The names are gathered before anything is deleted, since deleting during the enumeration
    // would shift the indexes and skip keys.
    Vector<String> children;
    {
        // The inner block closes the key before the recursion, so no handle to it is open when it
        // is deleted.
        RegistryKey k;
        if (!k.Open(root, subkey))
            return;
        char name[260];
        for (DWORD i = 0;; i++) {
            // Set again on each turn, because the call replaces it with the length of the name it
            // found.
            DWORD size = sizeof(name);
            if (RegEnumKeyExA(k.key, i, name, &size, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
                break;
            children.Add(String(name, int(size)));
        }
    }
    while (!children.IsEmpty())
        DeleteRegistryKeyTree(subkey + "\\" + children.Pop(), root);
    // The result is not checked: if a child could not be deleted, this key stays too.
    RegDeleteKeyA(root, subkey);
}

}
