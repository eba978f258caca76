#pragma once

// The drawing library's one header: colours, images, fonts and the drawing targets, with the core
// library under them. Included in dependency order.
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
#include "draw/PixelLayout.h"
#include "draw/Raster.h"
#include "draw/StreamRaster.h"
#include "draw/Palette.h"
#include "draw/RasterEncoder.h"
#include "draw/Rescale.h"
#include "draw/plugin/png/Png.h"
