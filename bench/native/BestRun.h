// How the native floors time their work: as the Windows side does, the best of at least three runs
// that take a quarter of a second together.
#pragma once

#include <chrono>

inline double NowSeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

template <class F>
double BestRunSeconds(F body)
{
    double best = 1e300, spent = 0;
    for (int done = 0; done < 3 || spent < 0.25; done++) {
        double start = NowSeconds();
        body();
        double t = NowSeconds() - start;
        spent += t;
        if (t < best)
            best = t;
    }
    return best;
}
