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

namespace {

// The registry enters the kinds on its first use; this makes that use happen at start-up.
const bool registered = (RichObjectTypeRegistry(), true);

}

}
