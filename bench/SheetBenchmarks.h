#pragma once

namespace tavelin::bench {

// One benchmark per sheet with formulas, named "Show/<window class>".
void registerSheetBenchmarks();
// The windows must go before the application object.
void closeSheetWindows();

}  // namespace tavelin::bench
