// The printer-dialog calls. The device-names block holds offsets (in chars from its start) of the
// driver, device and port names; a block from a driver or a test is checked against its own size
// before any name is read, so a bad offset gives no context instead of a read past the block.
#include "widgets/PrintDialog.h"

#include <cstddef>
#include <cstring>

namespace Jov {

PrintDialogCalls& GetPrintDialogCalls()
{
    static PrintDialogCalls calls = {PrintDlgA, CreateDCA};
    return calls;
}

void ClearPrintDialogRecord(PRINTDLGA& record)
{
    memset(&record, 0, sizeof(record));
    record.lStructSize = sizeof(record);
}

void FreePrintDialogHandles(PRINTDLGA& record)
{
    if (record.hDevMode)
        GlobalFree(record.hDevMode);
    if (record.hDevNames)
        GlobalFree(record.hDevNames);
    record.hDevMode = nullptr;
    record.hDevNames = nullptr;
}

bool RunPrintDialog(PRINTDLGA& record)
{
    return GetPrintDialogCalls().printDlg(&record) != FALSE;
}

HWND PrintDialogOwner()
{
    return GetActiveWindow();
}

void SetPrintOrientation(PRINTDLGA& record, bool landscape)
{
    if (!record.hDevMode || GlobalSize(record.hDevMode) < offsetof(DEVMODEA, dmOrientation) + sizeof(short))
        return;
    DEVMODEA* mode = static_cast<DEVMODEA*>(GlobalLock(record.hDevMode));
    if (!mode)
        return;
    mode->dmOrientation = landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    GlobalUnlock(record.hDevMode);
}

// The name at the offset, when a terminating zero lies within the block.
static const char* NameAt(const char* block, size_t size, WORD offset)
{
    if (offset < sizeof(DEVNAMES) || offset >= size)
        return nullptr;
    return memchr(block + offset, 0, size - offset) ? block + offset : nullptr;
}

// Whether the device mode's own sizes lie within its block: the system reads that many bytes.
static bool IsWholeDeviceMode(const DEVMODEA* mode, HGLOBAL handle)
{
    size_t size = GlobalSize(handle);
    return mode && size >= offsetof(DEVMODEA, dmFields) + sizeof(DWORD) &&
           mode->dmSize >= offsetof(DEVMODEA, dmFields) + sizeof(DWORD) &&
           size_t(mode->dmSize) + mode->dmDriverExtra <= size;
}

HDC CreatePrinterContext(const PRINTDLGA& record)
{
    if (!record.hDevNames)
        return nullptr;
    size_t size = GlobalSize(record.hDevNames);
    const char* block = size >= sizeof(DEVNAMES) ? static_cast<const char*>(GlobalLock(record.hDevNames))
                                                 : nullptr;
    if (!block)
        return nullptr;
    const DEVNAMES* names = reinterpret_cast<const DEVNAMES*>(block);
    const char* driver = NameAt(block, size, names->wDriverOffset);
    const char* device = NameAt(block, size, names->wDeviceOffset);
    HDC hdc = nullptr;
    if (driver && device) {
        const DEVMODEA* mode = record.hDevMode ? static_cast<const DEVMODEA*>(GlobalLock(record.hDevMode))
                                               : nullptr;
        hdc = GetPrintDialogCalls().createDC(driver, device, nullptr, IsWholeDeviceMode(mode, record.hDevMode)
                                                                         ? mode : nullptr);
        if (mode)
            GlobalUnlock(record.hDevMode);
    }
    GlobalUnlock(record.hDevNames);
    return hdc;
}

void DeletePrinterContext(HDC hdc)
{
    DeleteDC(hdc);
}

}
