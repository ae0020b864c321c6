/*
 * Counts heap requests by replacing global operator new: its single and array forms meet in one
 * function that adds one and calls malloc.
 */
#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {
// The benchmarks run on one thread.
std::size_t allocations = 0;
}  // namespace

namespace tavelin::bench {
std::size_t allocationCount() { return allocations; }
}  // namespace tavelin::bench

void* operator new(std::size_t size) {
    ++allocations;
    // malloc(0) may return null, which would read as out of memory.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
