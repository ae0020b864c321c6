#pragma once

namespace tavelin::bench {

// One benchmark per garment with pieces and cloth width, named
// "LayOutGarment/<window class>/<width>": the pieces for the first sample
// person laid out on open cloth (a cloak with the number of gores the user
// would get), against a shelf packing of their bounding boxes
// and the least length any layout of them can have (counter "least"); and
// "BetterGarmentLayout/<window class>/150", the same searched thoroughly.
void registerGarmentLayoutBenchmarks();

}  // namespace tavelin::bench
