// The heap usage report in a message box, a diagnostic a program offers from a debug menu. The first
// call starts peak tracking, so every later report adds the peak reached since.
#pragma once

namespace Jov {

void ShowMemoryProfile();

}
