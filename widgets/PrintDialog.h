// The Windows side of the print job: the printer-dialog record (COMDLG32's PRINTDLGA), the calls that
// fill it and make a printer context from it, and the two calls a test replaces to print without a
// printer. The print job itself (PrintJob.h) only reads and writes the record's plain fields.
#pragma once

#include <windows.h>
#include <commdlg.h>

namespace Jov {

// Starts with the real functions; a test swaps one (filling the record and handing out a memory DC)
// and puts it back.
struct PrintDialogCalls {
    BOOL (WINAPI* printDlg)(PRINTDLGA*);
    HDC  (WINAPI* createDC)(LPCSTR, LPCSTR, LPCSTR, const DEVMODEA*);
};

PrintDialogCalls& GetPrintDialogCalls();

// The record zero-filled with its size in the first field.
void ClearPrintDialogRecord(PRINTDLGA& record);
// Releases the device-mode and device-names memory the record owns and nulls both handles; the
// device context is not the record's to release.
void FreePrintDialogHandles(PRINTDLGA& record);
// The printer dialog (or, with PD_RETURNDEFAULT, the default printer without one) through the seam.
bool RunPrintDialog(PRINTDLGA& record);
// The owner the dialog takes: the active window of this thread.
HWND PrintDialogOwner();
// Sets the orientation of the record's device mode, when there is one that can be locked.
void SetPrintOrientation(PRINTDLGA& record, bool landscape);
// A printer context from the driver and device names of the device-names block and the device mode
// (none when absent); null when the block is missing, cannot be locked or names no device.
HDC  CreatePrinterContext(const PRINTDLGA& record);
void DeletePrinterContext(HDC hdc);

}
