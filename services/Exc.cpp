#include "Exc.h"

namespace Jov {

// FIXME: the text goes through the translation tables once they exist, so it follows the language.
AbortExc::AbortExc() : Exc("Aborted by user.") {}

}
