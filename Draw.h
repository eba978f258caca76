#pragma once

// The drawing library's one header: colours, images, fonts, glyph metrics and text measuring, with
// the core library under them. Included in dependency order.
#include "Core.h"

#include "draw/Pixel.h"
#include "draw/Color.h"
#include "draw/ColorMix.h"
#include "draw/Hsv.h"
#include "draw/PixelBuffer.h"
#include "draw/Image.h"
#include "draw/ImageData.h"
#include "draw/ImageStream.h"
#include "draw/Premultiply.h"
#include "draw/ImageAnalysis.h"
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
