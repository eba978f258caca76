// InternedId: an identifier text interned in one process-wide index (InternedIdRegistry) and then
// held, compared and hashed as its index number. The empty text is number 0, the null identifier;
// every other identifier is positive. Unlike a String key, comparing two ids is one int comparison.
#pragma once

#include "HashIndex.h"
#include "String.h"

namespace Jov {

// The index of interned texts; created holding the empty text, so that it is number 0.
HashIndex<String>& InternedIdRegistry();

class InternedId : public Moveable<InternedId> {
public:
    // A name record cached where an id is used often: text and the id it was given (0 or less
    // until it is interned).
    struct CachedName {
        const char* text;
        int         id;
    };

    InternedId() : id_(0) {}
    // Finds the text or interns it.
    InternedId(const String& text) : id_(InternedIdRegistry().FindOrAdd(text)) {}
    InternedId(const char* text) : id_(InternedIdRegistry().FindOrAdd(String(text))) {}

    // The number of text, or -1 when it was never interned.
    static int    Find(const String& text) { return InternedIdRegistry().Find(text); }
    // The text of number id (the empty text for a number the registry never handed out).
    static String TextOf(int id);
    // Interns name.text (null as the empty text) while name.id is 0 or less, and stores the number.
    static InternedId FromCachedName(CachedName& name);
    static HashIndex<String>& Registry()   { return InternedIdRegistry(); }

    String Text() const                    { return TextOf(id_); }
    int    GetNumber() const               { return id_; }
    bool   IsNull() const                  { return id_ == 0; }

    bool operator==(InternedId b) const    { return id_ == b.id_; }
    bool operator!=(InternedId b) const    { return id_ != b.id_; }

private:
    int id_;
};

inline unsigned HashOf(InternedId id) { return unsigned(id.GetNumber()); }

}
