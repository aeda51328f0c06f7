// alloc_counter.h -- a count of every heap allocation the benchmark program
// makes, from its replaced global operator new.
#pragma once

#include <cstddef>

extern std::size_t heapAllocations;
