#pragma once

#include <QString>

namespace tavelin::bench {

// Ends the process once the top-level window with this object name has painted
// its first frame. Just before, it prints one line for the start-up script:
//   first-frame-us=<wall clock in microseconds since the epoch> peak-kib=<peak resident set>
// Call after the application object exists.
void quitAtFirstFrame(const QString& windowName);

}  // namespace tavelin::bench
