// The system's two answers that the version tests and the processor queries read, replaceable so
// that the tests can put any Windows version or processor in front of them.
#pragma once

namespace Jov {

// Where the version tests read the reported major and minor version; null restores the system's
// own answer (GetVersionExA).
void SetVersionReader(void (*reader)(int& major, int& minor));
// Where the processor queries read cpuid leaf 1 (ECX and EDX); null restores the processor's own
// answer. The features already detected are forgotten, so the next query reads again.
void SetCpuidReader(void (*reader)(unsigned& ecx, unsigned& edx));

}
