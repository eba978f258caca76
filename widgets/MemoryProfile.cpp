/*
 * Joins the current heap figures and, when there is a peak record, the peak's into one text,
 * escaped because the message is QTF.
 */
#include "widgets/MemoryProfile.h"

#include "widgets/Prompt.h"

#include "foundation/HeapStatistics.h"
#include "richtext/QtfText.h"

namespace Jov {

void ShowMemoryProfile()
{
    String text = HeapStatisticsToText(HeapStatistics());
    if (HeapStatistics* peak = PeakHeapStatistics())
        text = text + "\r\n=== Peak memory profile\r\n" + HeapStatisticsToText(*peak);
    MessageOk((String("[C ") + QtfEscapeLines(text.Begin())).Begin());
}

}
