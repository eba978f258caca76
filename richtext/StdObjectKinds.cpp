/*
 * Enters the standard object kinds in the kind registry and tells whether an object belongs to one
 * of them. Both functions go through the single instance of each kind, so membership is a
 * comparison of addresses, not of names.
 */
#include "StdObjectKinds.h"

namespace Jov {

void RegisterStandardRichObjectKinds()
{
    RichEmbed::RegisterType("Drawing", StandardRichObjectKind<RichObjectTypeDrawingCls>());
    RichEmbed::RegisterType("PING", StandardRichObjectKind<RichObjectTypePNGCls>());
    RichEmbed::RegisterType("image", StandardRichObjectKind<RichImage>());
    RichEmbed::RegisterType("PNG", StandardRichObjectKind<RichPNG>());
    RichEmbed::RegisterType("rawimage", StandardRichObjectKind<RichRawImage>());
    RichEmbed::RegisterType("iml", StandardRichObjectKind<RichImlImage>());
}

bool PaintsLikeItsImage(const RichEmbed& object)
{
    // Has to list the same kinds as the registration above; one registered there but absent here
    // would be answered with false.
    const RichObjectType* const kinds[] = {
        &StandardRichObjectKind<RichObjectTypeDrawingCls>(), &StandardRichObjectKind<RichObjectTypePNGCls>(),
        &StandardRichObjectKind<RichImage>(), &StandardRichObjectKind<RichPNG>(),
        &StandardRichObjectKind<RichRawImage>(), &StandardRichObjectKind<RichImlImage>(),
    };
    if (!object.type)
        return true;
    for (const RichObjectType* kind : kinds)
        if (object.type == kind)
            return true;
    return false;
}

namespace {

// The registry enters the kinds on its first use; this makes that use happen at start-up.
const bool registered = (RichObjectTypeRegistry(), true);

}

}
