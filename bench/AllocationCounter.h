#pragma once

#include <cstddef>

namespace tavelin::bench {

// Calls of operator new since the process started (this executable replaces it).
// Qt's own containers allocate with malloc and are not counted.
std::size_t allocationCount();

}  // namespace tavelin::bench
