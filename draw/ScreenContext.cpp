#include "ScreenContext.h"

#include "foundation/CodePage.h"

#include <cstdlib>
#include <cstring>

namespace Jov {

HDC ScreenIC()
{
    static HDC ic = CreateICA("DISPLAY", nullptr, nullptr, nullptr);
    return ic;
}

HDC ScreenDC()
{
    static HDC dc = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
    return dc;
}

void GetSystemMenuFont(String& face, int& height)
{
    // 340 is the record without the padded-border field of later Windows versions: every version
    // accepts it, while MinGW's sizeof (344) is refused by the older ones.
    NONCLIENTMETRICSA ncm;
    memset(&ncm, 0, sizeof(ncm));
    ncm.cbSize = 340;
    SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, 340, &ncm, 0);
    const LOGFONTA& menu = ncm.lfMenuFont;
    face = FromSystemCodePage(String(menu.lfFaceName, int(strnlen(menu.lfFaceName, LF_FACESIZE))));
    height = abs(int(menu.lfHeight));
}

}
