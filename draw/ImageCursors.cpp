// The standard cursors as images: each function loads its Windows cursor once, on its first call, and
// keeps the image (with the cursor's id, so that the window layer can hand Windows the cursor itself).
#include "ImageWin32.h"

namespace Jov {

// One static per function, even where two share a cursor.
Image Image::ArrowCursor()             { static Image img = SystemCursorImage(32512); return img; }
// The static keeps whatever the first call got, so a load that gave the empty image is not tried
// again.
Image Image::TextCursor()              { static Image img = SystemCursorImage(32513); return img; }
Image Image::WaitCursor()              { static Image img = SystemCursorImage(32514); return img; }
Image Image::CrossCursor()             { static Image img = SystemCursorImage(32515); return img; }
// Opposite corners pass the same id, 32642 for this pair and 32643 for the other; the three
// horizontal cursors share 32644, the three vertical ones 32645.
Image Image::ResizeTopLeftCursor()     { static Image img = SystemCursorImage(32642); return img; }
Image Image::ResizeBottomRightCursor() { static Image img = SystemCursorImage(32642); return img; }
Image Image::ResizeTopRightCursor()    { static Image img = SystemCursorImage(32643); return img; }
Image Image::ResizeBottomLeftCursor()  { static Image img = SystemCursorImage(32643); return img; }
Image Image::ResizeHorzCursor()        { static Image img = SystemCursorImage(32644); return img; }
Image Image::ResizeLeftCursor()        { static Image img = SystemCursorImage(32644); return img; }
Image Image::ResizeRightCursor()       { static Image img = SystemCursorImage(32644); return img; }
Image Image::ResizeVertCursor()        { static Image img = SystemCursorImage(32645); return img; }
Image Image::ResizeTopCursor()         { static Image img = SystemCursorImage(32645); return img; }
Image Image::ResizeBottomCursor()      { static Image img = SystemCursorImage(32645); return img; }
Image Image::MoveCursor()              { static Image img = SystemCursorImage(32646); return img; }
Image Image::NotAllowedCursor()        { static Image img = SystemCursorImage(32648); return img; }
Image Image::HandCursor()              { static Image img = SystemCursorImage(32649); return img; }

// The id travels as a pointer value with no string behind it, so the name passed on must not be
// read as text.
Image SystemCursorImage(int id)
{
    return Win32IconCursorImage(MAKEINTRESOURCEA(id), 0, true);
}

// For a cursor the size is ignored. For an icon it also picks the source: a nonzero size loads the
// program's own resource scaled to size x size, 0 a predefined system icon.
Image Win32IconCursorImage(const char* name, int size, bool cursor)
{
    HICON icon;
    if (cursor)
        icon = LoadCursorA(nullptr, name);
    else if (size)
        icon = HICON(LoadImageA(GetModuleHandleA(nullptr), name, IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
    else
        icon = LoadIconA(nullptr, name);
    Image img = HIconToImage(icon);
    // Turns the pointer back into the number it was made from, 32649 for HandCursor, so a cursor's
    // name has to be an integer resource. The empty image has no block to hold an id.
    if (cursor && !img.IsEmpty())
        img.SetCursorId(int(reinterpret_cast<intptr_t>(name)));
    return img;
}

}
