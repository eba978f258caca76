// The process's command-line arguments and environment variables. The arguments are kept as wide
// text and the environment by upper-cased name; the narrow forms (CommandLine, Environment) are
// converted into the current default charset once per charset and cached, so unlike argv and
// getenv they show the state at their first use for that charset.
#pragma once

#include "foundation/Maps.h"
#include "foundation/WString.h"

namespace Jov {

// Words separated by bytes below '!'; a word opening with a double quote runs to the next lone
// double quote (two in a row stand for one) or to the end of the text. Each word is widened
// through the default charset. A null text gives no words.
Vector<WString> SplitCommandLine(const char* text);

// The arguments without the program name, filled by the entry point (or AppInit).
Vector<WString>&      CommandLineArgs();
const Vector<String>& CommandLine();

// Fills EnvironmentMap from the process's environment block, then runs CommonStartup.
void InitEnvironment();
// Variable names upper-cased; a later name that differs only in case replaces the earlier value.
HashMap<WString, WString>&     EnvironmentMap();
const HashMap<String, String>& Environment();

// The variable's value as the C run time has it; the empty String when it is not set.
String GetEnv(const char* name);

}
