/*
 * Finds a paragraph format by style id, with a shared default.
 */
#include "RichStyle.h"

namespace Jov {

const RichParaFormat& GetStyle(const RichStyles& styles, const Uuid& id)
{
    static const RichParaFormat byDefault;
    int i = styles.Find(id);
    return i >= 0 ? styles[i].format : byDefault;
}

}
