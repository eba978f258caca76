// The widget library's texts in each language it ships: one column per language, texts[k]
// translating widgetTextKeys[k]. Each is checked by WidgetTextColumn, so a column that misses or adds
// a text does not compile. The texts keep the markup of their key: '%' conversions, byte 1 around a
// literal argument, QTF brackets, '&' (an access key, or QTF's line break in prompts), tabs and
// line breaks.
#pragma once

namespace Jov {

enum { WIDGET_TEXT_COUNT = 186 };

template <int N>
constexpr const char* const* WidgetTextColumn(const char* const (&texts)[N])
{
    static_assert(N == WIDGET_TEXT_COUNT, "one text per key");
    return texts;
}

extern const char* const* const widgetTextKeys;

extern const char* const* const widgetTextsCaEs;
extern const char* const* const widgetTextsCsCz;
extern const char* const* const widgetTextsDeDe;
extern const char* const* const widgetTextsEsEs;
extern const char* const* const widgetTextsFiFi;
extern const char* const* const widgetTextsFrFr;
extern const char* const* const widgetTextsHuHu;
extern const char* const* const widgetTextsItIt;
extern const char* const* const widgetTextsNlNl;
extern const char* const* const widgetTextsPlPl;
extern const char* const* const widgetTextsRoRo;
extern const char* const* const widgetTextsRuRu;
extern const char* const* const widgetTextsSkSk;
extern const char* const* const widgetTextsSrSp;
extern const char* const* const widgetTextsTrTr;
extern const char* const* const widgetTextsZhCn;
extern const char* const* const widgetTextsZhTw;

} // namespace Jov
