// Style records: the shared, look-dependent appearance of a widget kind (colours, images, themed
// elements as look Values), one static record per kind reached through an accessor, with a standard
// copy of its defaults beside it. Unlike a plain static, a record joins the look-variable registry:
// a change of the Windows look puts it back to "to be initialised", and the next use (or the
// re-initialisation at the end of the look change) fills it with the defaults of the new look,
// unless a skin wrote it in between.
#pragma once

#include "draw/LookVars.h"

namespace Jov {

// The header every record starts with (derive as `struct XStyle : LookStyle<XStyle>`). state:
// 0 to be initialised, 1 holds its defaults, 2 written by a skin; registered: 1 once the accessor is
// in the look-variable registry; standard: the record's standard copy, set by the first initialisation.
template <class T>
struct LookStyle {
    byte     state = 0;
    byte     registered = 0;
    const T* standard = nullptr;

    // The record for a skin to overwrite: its state becomes 2, so a look change's re-initialisation
    // leaves what the skin writes.
    T& Write() const
    {
        T& record = const_cast<T&>(static_cast<const T&>(*this));
        record.state = 2;
        return record;
    }
    // The defaults of the record's last initialisation, whatever a skin wrote later.
    const T& Standard() const { return standard ? *standard : static_cast<const T&>(*this); }
};

#if !defined(_WIN64)
static_assert(sizeof(LookStyle<int>) == 8, "the state byte at 0, the standard pointer at 4");
#endif

// Assigns a whole record, header included: an Init that starts from another record's defaults.
template <class T>
void CopyLookStyle(T& dest, const T& src)
{
    dest = src;
}

// The body of every record's accessor, over its two statics: the first use in a look cycle registers
// the record (reinit calls the accessor again), runs its Init, and copies the result into the
// standard copy. For example:
//     const ButtonStyle& Button::StyleNormal()
//     {
//         static ButtonStyle record, standard;
//         return AccessLookStyle(record, standard, [] { StyleNormal(); });
//     }
template <class T>
const T& AccessLookStyle(T& record, T& standard, void (*reinit)())
{
    if (record.state == 0) {
        RegisterLookVar(&record.state, &record.registered, reinit);
        record.Init();
        record.state = 1;
        CopyLookStyle(standard, record);
        record.standard = &standard;
        standard.standard = &standard;
    }
    return record;
}

} // namespace Jov
