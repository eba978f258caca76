// The geometry types as Values (type numbers 70-81): their reps and the conversions of Point_, Size_
// and Rect_ to and from a Value.
#include "ValueRep.h"

#include "Stream.h"

namespace Jov {

// Ties points, sizes and rectangles with int, double and int64 coordinates to Value. Constructing
// from a Value fetches the payload through RichValueGet, and converting back builds a rep through
// MakeRichValueRep. The member templates are defined here, so the explicit instantiations emit the
// code that other translation units link against, and a further coordinate type needs a line in
// each group.
template class RichValueRep<Point_<int>>;
template class RichValueRep<Point_<double>>;
template class RichValueRep<Point_<int64>>;
template class RichValueRep<Size_<int>>;
template class RichValueRep<Size_<double>>;
template class RichValueRep<Size_<int64>>;
template class RichValueRep<Rect_<int>>;
template class RichValueRep<Rect_<double>>;
template class RichValueRep<Rect_<int64>>;

template <class T> Point_<T>::Point_(const Value& v) : Point_(RichValueGet<Point_<T>>(v)) {}
template <class T> Size_<T>::Size_(const Value& v)   : Size_(RichValueGet<Size_<T>>(v)) {}
template <class T> Rect_<T>::Rect_(const Value& v)   : Rect_(RichValueGet<Rect_<T>>(v)) {}

template <class T> Point_<T>::operator Value() const { return MakeRichValueRep(*this); }
template <class T> Size_<T>::operator Value() const  { return MakeRichValueRep(*this); }
template <class T> Rect_<T>::operator Value() const  { return MakeRichValueRep(*this); }

// These follow the definitions above because a member template must be defined before the point
// where it is explicitly instantiated.
template Point_<int>::Point_(const Value&);
template Point_<double>::Point_(const Value&);
template Point_<int64>::Point_(const Value&);
template Size_<int>::Size_(const Value&);
template Size_<double>::Size_(const Value&);
template Size_<int64>::Size_(const Value&);
template Rect_<int>::Rect_(const Value&);
template Rect_<double>::Rect_(const Value&);
template Rect_<int64>::Rect_(const Value&);

// The conversion operators need instantiations of their own, as instantiating a constructor does
// not bring in other members.
template Point_<int>::operator Value() const;
template Point_<double>::operator Value() const;
template Point_<int64>::operator Value() const;
template Size_<int>::operator Value() const;
template Size_<double>::operator Value() const;
template Size_<int64>::operator Value() const;
template Rect_<int>::operator Value() const;
template Rect_<double>::operator Value() const;
template Rect_<int64>::operator Value() const;

}
