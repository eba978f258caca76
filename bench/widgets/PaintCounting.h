// A control that counts its paints, so that a benchmark can check that every step it timed painted.
#pragma once

#include "draw/DrawInterface.h"

template <class C>
class PaintCounting : public C {
public:
    long long paints = 0;

    void Paint(Jov::Draw& w) override
    {
        C::Paint(w);
        paints++;
    }
};
