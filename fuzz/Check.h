// A property check for the fuzz targets: a broken property aborts with what broke.
#pragma once

#include <cstdio>
#include <cstdlib>

inline void require(bool holds, const char *what)
{
    if (holds)
        return;
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}
