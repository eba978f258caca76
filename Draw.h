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
#include "draw/PixelRun.h"
#include "draw/ImageList.h"
#include "draw/ImageListRegistry.h"
#include "draw/CtrlImg.h"
#include "draw/CtrlsImg.h"
#include "draw/ClassicCtrlsImg.h"
#include "draw/CtrlCoreImg.h"
#include "draw/DrawImg.h"
#include "draw/RichTextImg.h"
