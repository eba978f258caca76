/*
 * Keeps font handles in an array ordered by last use, searched from the front. A hit moves to the
 * front; a miss deletes the last entry's handle, shifts the rest back and creates a new handle for
 * the front. The array and the observer pointers are process-wide and take no lock.
 */
#include "FontHandle.h"

#include "FontInternal.h"

#include "foundation/CodePage.h"

#include <cstdlib>
#include <cstring>

namespace Jov {

namespace {

enum { HANDLE_CACHE_SIZE = 96 };

// Entries are shifted with memmove, so the fields must stay plain data.
struct HandleEntry {
    Font  font;
    HFONT handle;
    int   angle;
};

void (*handleCreated)(HFONT);
void (*handleDeleted)(HFONT);

// Front first. The empty entries carry the height -30000, which no font asks for.
HandleEntry* Entries()
{
    static HandleEntry entries[HANDLE_CACHE_SIZE] = {};
    static bool initialized = false;
    if (!initialized) {
        initialized = true;
        for (HandleEntry& e : entries)
            e.font.height = -30000;
    }
    return entries;
}

HFONT CreateHandle(Font font, int angle)
{
    int height = font.PixelHeight();
    // A negative height asks GDI for character height without internal leading, so 20 and -20 both
    // pass -20; 0 becomes -12. The angle turns both the baseline and the glyphs.
    return CreateFontA(height ? -abs(height) : -12, font.width, angle, angle, font.flags & Font::BOLD ? 700 : 400,
                       (font.flags & Font::ITALIC) != 0, (font.flags & Font::UNDERLINE) != 0,
                       (font.flags & Font::STRIKEOUT) != 0, font.face == 4 ? SYMBOL_CHARSET : DEFAULT_CHARSET,
                       font.flags & Font::TRUE_TYPE_ONLY ? OUT_TT_ONLY_PRECIS : OUT_DEFAULT_PRECIS, 0,
                       font.flags & Font::NON_ANTI_ALIASED ? NONANTIALIASED_QUALITY : DEFAULT_QUALITY, 0,
                       ToSystemCodePage(font.FaceName()));
}

}

void SetFontHandleObserver(void (*created)(HFONT), void (*deleted)(HFONT))
{
    handleCreated = created;
    handleDeleted = deleted;
}

HFONT GetFontHandle(Font font, int angle)
{
    HandleEntry* entries = Entries();
    int i = 0;
    // An entry with a null handle never matches, so a font whose creation failed is tried again on
    // the next request.
    while (i < HANDLE_CACHE_SIZE && !(entries[i].font == font && entries[i].angle == angle && entries[i].handle))
        i++;
    if (i < HANDLE_CACHE_SIZE) {
        HandleEntry hit = entries[i];
        // The i entries before the hit move back over its place, which is why it was copied first.
        memmove(entries + 1, entries, i * sizeof(HandleEntry));
        entries[0] = hit;
        return hit.handle;
    }
    HandleEntry& last = entries[HANDLE_CACHE_SIZE - 1];
    if (last.handle) {
        DeleteObject(last.handle);
        if (handleDeleted)
            handleDeleted(last.handle);
    }
    // The last entry is overwritten here, so its handle had to be deleted before.
    memmove(entries + 1, entries, (HANDLE_CACHE_SIZE - 1) * sizeof(HandleEntry));
    HFONT handle = CreateHandle(font, angle);
    entries[0] = HandleEntry{ font, handle, angle };
    if (handleCreated && handle)
        handleCreated(handle);
    return handle;
}

}
