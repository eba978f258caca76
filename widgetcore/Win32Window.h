// Free functions of the native window layer that are not members of Ctrl: the owner-chain test of
// modality and the run-time binding of layered-window transparency, which older systems lack.
#pragma once

#include "Ctrl.h"

namespace Jov {

// owner is c itself or is met following Ctrl::GetOwner from c.
bool IsInOwnerChain(Ctrl* c, Ctrl* owner);

typedef BOOL (WINAPI* SetLayeredWindowAttributesFn)(HWND, COLORREF, BYTE, DWORD);
// SetLayeredWindowAttributes of User32, looked up once; null on a system without it.
SetLayeredWindowAttributesFn LoadSetLayeredWindowAttributes();
bool IsLayeredWindowSupported();

}
