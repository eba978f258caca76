#pragma once

// The drawing library's one header: fonts, glyph metrics and text measuring on the core library,
// included in dependency order.
#include "Core.h"

#include "draw/Font.h"
#include "draw/FontFace.h"
#include "draw/StandardFont.h"
#include "draw/ScreenContext.h"
#include "draw/FontHandle.h"
#include "draw/FontMetrics.h"
#include "draw/GlyphCompose.h"
#include "draw/FontFallback.h"
#include "draw/TextMeasure.h"
#include "draw/GlyphRender.h"
