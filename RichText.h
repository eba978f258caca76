#pragma once

// The rich-text library's one header: zoom and paint parameters, paragraph numbering, the paragraph
// model and its packed form, embedded objects, paragraph line layout, painting, carets, page
// drawing, bodies, tables, range formats, the document with its layout on pages, printing, its
// QTF text form (reader and writer), the standard object kinds, plain-or-QTF captions and QTF displays, with the
// drawing library and the core under them. Included in dependency order.
#include "Draw.h"

#include "richtext/Zoom.h"
#include "richtext/PagePos.h"
#include "richtext/CharFormat.h"
#include "richtext/Numbering.h"
#include "richtext/ParaFormat.h"
#include "richtext/RichObject.h"
#include "richtext/ObjectImageMaker.h"
#include "richtext/ImageClipHooks.h"
#include "richtext/StdObjectKinds.h"
#include "richtext/ObjectMakers.h"
#include "richtext/Paragraph.h"
#include "richtext/PaintParams.h"
#include "richtext/CaretRect.h"
#include "richtext/PosInfo.h"
#include "richtext/ParagraphLines.h"
#include "richtext/PageRule.h"
#include "richtext/LayoutTracer.h"
#include "richtext/PageDraw.h"
#include "richtext/RichStyle.h"
#include "richtext/LayoutContext.h"
#include "richtext/HotPos.h"
#include "richtext/RichTxt.h"
#include "richtext/TableLayout.h"
#include "richtext/RichTable.h"
#include "richtext/TableCellPos.h"
#include "richtext/RangeFormat.h"
#include "richtext/Document.h"
#include "richtext/PrintRichText.h"
#include "richtext/QtfText.h"
#include "richtext/QtfParser.h"
#include "richtext/QtfWriter.h"
#include "richtext/PlainOrRichText.h"
#include "richtext/QtfDisplay.h"
