// The QTF reader's embedded objects: "@@" type ":" size, then the data quoted between backticks or
// packed seven bytes to eight with bit 7 set; "@@#" references are consumed and add nothing.
#include "QtfParser.h"

#include "foundation/CharClass.h"
#include "foundation/NumberScan.h"

#include <algorithm>

namespace Jov {

namespace {

// A display size in dots past this is no size a page can show; it is cut here.
const int MAX_OBJECT_SIDE = 32767;

bool IsControl(int c)
{
    return c >= 1 && c < 32;
}

}

void RichQtfParser::SkipControls()
{
    while (IsControl(byte(*term_)))
        term_++;
}

String RichQtfParser::QuotedData()
{
    String data;
    term_++;
    for (;;) {
        int c = byte(*term_);
        if (c == 0)
            break;
        if (c == '`') {
            if (term_[1] != '`') {
                term_++;
                break;
            }
            term_++;
        }
        if (c >= 32)
            data.AppendChar(c);
        term_++;
    }
    return data;
}

String RichQtfParser::PackedData()
{
    String data;
    for (;;) {
        SkipControls();
        int high = byte(*term_);
        if (high < 0x80)
            break;
        term_++;
        for (int i = 0; i < 7; i++) {
            SkipControls();
            int c = byte(*term_);
            if (c < 0x80)
                break;
            term_++;
            data.AppendChar((c & 0x7F) | (high & 1) << 7);
            high >>= 1;
        }
    }
    return data;
}

void RichQtfParser::ReadObject()
{
    PlacePendingTable();
    FlushText();
    term_ += 2;
    if (*term_ == '#') {
        // A reference to an object of the writing process: nothing here keeps such objects, and the
        // number is never taken as an address.
        term_++;
        const char* end;
        ScanUnsigned(term_, &end, 10);
        term_ = end;
        if (*term_)
            term_++;
        return;
    }
    String type;
    while (IsAlNum(byte(*term_)) || *term_ == '_')
        type.AppendChar(*term_++);
    if (*term_ != ':')
        Error("Expected number");
    term_++;
    int cx = std::min(ReadNumber(), MAX_OBJECT_SIDE);
    if (*term_ != '&' && *term_ != '*')
        Error("Expected number");
    bool keepRatio = *term_++ == '&';
    int cy = std::min(ReadNumber(), MAX_OBJECT_SIDE);
    int yDelta = 0;
    if (*term_ == '/') {
        term_++;
        yDelta = ReadSignedNumber();
    }
    SkipControls();
    String data = *term_ == '`' ? QuotedData() : PackedData();
    RichEmbed object;
    object.ReadNamed(type, data, Size(cx, cy), context_);
    // An object whose data is Null (empty stored text, a drawing that does not load) is no object
    // of the paragraph: its run would hold nothing, be written as empty text and only split the text
    // around it, so that the second writing of what was read would differ from the first.
    if (object.data.IsNull())
        return;
    object.keepRatio = keepRatio;
    object.yDelta = yDelta;
    paragraph_.AddObject(object, format_.CharFormat());
}

}
