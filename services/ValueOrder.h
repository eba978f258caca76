// Orders over Values of any type: the standard type-aware comparison (Nulls first, numbers by
// value across int, int64, double and bool, dates and times by time, texts by the language's
// collation, everything else by type number), the order objects built on it or on a comparison
// function, and the value generators. Unlike std::less these order across types.
#pragma once

#include "services/Value.h"

namespace Jov {

// Negative, 0 or positive; language 0 is the current language.
int CompareValues(const Value& a, const Value& b, int language);
int CompareValues(const Value& a, const Value& b);
// The same order reversed.
int CompareValuesDescending(const Value& a, const Value& b, int language);
int CompareValuesDescending(const Value& a, const Value& b);

class ValueOrder {
public:
    virtual bool Less(const Value& a, const Value& b) const = 0;
    virtual ~ValueOrder() {}
};

// CompareValues in a language.
class StdValueOrder : public ValueOrder {
public:
    explicit StdValueOrder(int language = 0) : language_(language) {}
    bool Less(const Value& a, const Value& b) const override;
    int  GetLanguage() const { return language_; }

private:
    int language_;
};

// A comparison function; Less is its result < 0.
class FnValueOrder : public ValueOrder {
public:
    typedef int (*CompareFn)(const Value& a, const Value& b);

    explicit FnValueOrder(CompareFn fn) : fn_(fn) {}
    bool Less(const Value& a, const Value& b) const override;

private:
    CompareFn fn_;
};

// An order of (key, value) pairs.
class ValuePairOrder {
public:
    virtual bool Less(const Value& key1, const Value& value1, const Value& key2, const Value& value2) const = 0;
    virtual ~ValuePairOrder() {}
};

// By key, equal keys by value, both with CompareValues in a language.
class StdValuePairOrder : public ValuePairOrder {
public:
    explicit StdValuePairOrder(int language = 0) : language_(language) {}
    bool Less(const Value& key1, const Value& value1, const Value& key2, const Value& value2) const override;

private:
    int language_;
};

class FnValuePairOrder : public ValuePairOrder {
public:
    typedef int (*CompareFn)(const Value& key1, const Value& value1, const Value& key2, const Value& value2);

    explicit FnValuePairOrder(CompareFn fn) : fn_(fn) {}
    bool Less(const Value& key1, const Value& value1, const Value& key2, const Value& value2) const override;

private:
    CompareFn fn_;
};

// Makes new values on request (such as fresh unique keys).
class ValueGen {
public:
    virtual Value Generate() = 0;
    virtual ~ValueGen() {}
};

// A new 32-digit upper-case hex text (a String value) from four random draws on each call.
class UuidValueGenClass : public ValueGen {
public:
    Value Generate() override;
};

ValueGen& UuidValueGenInstance();

}
