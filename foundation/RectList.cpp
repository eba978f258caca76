// Rectangle lists kept by repainting: appending non-empty rectangles, subtracting an area, adding an
// area without overlaps and cutting a list to a rectangle.
#include "Geometry.h"

namespace Jov {

// The parameters run left, right, top, bottom, unlike the Rect constructor's left, top, right,
// bottom.
void AddRectToList(Vector<Rect>& list, int left, int right, int top, int bottom)
{
    if (top >= bottom || left >= right)
        return;
    list.Add(Rect(left, top, right, bottom));
}

// The edges of the overlap i divide r into a 3 by 3 grid, and the cells around the centre are
// appended row by row. Cutting {4,4,6,6} from {0,0,10,10} gives eight pieces; where i touches an
// edge of r, the cells beyond it are empty and dropped.
bool SubtractRect(const Rect& r, const Rect& sub, Vector<Rect>& out)
{
    Rect i = r & sub;
    if (i.IsEmpty()) {
        out.Add(r);
        return false;
    }
    AddRectToList(out, r.left, i.left, r.top, i.top);
    AddRectToList(out, i.left, i.right, r.top, i.top);
    AddRectToList(out, i.right, r.right, r.top, i.top);
    AddRectToList(out, r.left, i.left, i.top, i.bottom);
    AddRectToList(out, i.right, r.right, i.top, i.bottom);
    AddRectToList(out, r.left, i.left, i.bottom, r.bottom);
    AddRectToList(out, i.left, i.right, i.bottom, r.bottom);
    AddRectToList(out, i.right, r.right, i.bottom, r.bottom);
    return true;
}

// changed is only ever set, so the caller must start it at false.
Vector<Rect> SubtractRect(const Vector<Rect>& list, const Rect& sub, bool& changed)
{
    Vector<Rect> out;
    for (const Rect& q : list)
        if (SubtractRect(q, sub, out))
            changed = true;
    return out;
}

void SubtractRect(Vector<Rect>& list, const Rect& sub)
{
    if (sub.IsEmpty())
        return;
    bool changed = false;
    list = SubtractRect(list, sub, changed);
}

// Existing entries stay as they are; each is cut out of r in turn. With {0,0,10,10} listed, adding
// {5,0,15,10} appends only {10,0,15,10}.
void AddRectToDisjointList(Vector<Rect>& list, const Rect& r)
{
    if (r.IsEmpty())
        return;
    Vector<Rect> work;
    work.Add(r);
    for (int i = 0; i < list.GetCount() && !work.IsEmpty(); i++)
        SubtractRect(work, list[i]);
    for (const Rect& q : work)
        list.Add(q);
}

Vector<Rect> IntersectRectList(const Vector<Rect>& list, const Rect& r, bool& changed)
{
    Vector<Rect> out;
    for (const Rect& q : list) {
        Rect i = q & r;
        // An entry that was already empty also lands here and sets changed.
        if (i.IsEmpty()) {
            changed = true;
            continue;
        }
        if (i != q)
            changed = true;
        out.Add(i);
    }
    return out;
}

}
