/*
 * Builds the cancel exception, its message translated at the moment of construction.
 */
#include "Exc.h"

#include "Translate.h"

namespace Jov {

AbortExc::AbortExc() : Exc(Translate("Aborted by user.")) {}

}
