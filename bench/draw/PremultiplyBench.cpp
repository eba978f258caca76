#include "Bench.h"
JOV_BENCH(premultiply) {}
