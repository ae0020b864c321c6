#pragma once

// The companion window library: the photo windows of three garments and the
// notice. The program binds it when it loads and calls these four entries,
// which keep the numbers the library has always had (6 to 9). Each takes the
// native handle of the calling window, shows its window modelessly and
// returns 1, or 0 when it could not show it; no caller needs the result.

#include <stdint.h>

#define TAVELIN_COMPANION_API __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

// The quilted thigh pieces' photo, window Tshousfoto.
TAVELIN_COMPANION_API int32_t tavelin_companion_entry6(uintptr_t callerWindow);
// The mittens' photo, window Tvaregkifoto.
TAVELIN_COMPANION_API int32_t tavelin_companion_entry7(uintptr_t callerWindow);
// The arming cap's photo, window Tarmedfoto.
TAVELIN_COMPANION_API int32_t tavelin_companion_entry8(uintptr_t callerWindow);
// The notice, window Twarning2.
TAVELIN_COMPANION_API int32_t tavelin_companion_entry9(uintptr_t callerWindow);

#ifdef __cplusplus
}

#include <stdexcept>
#include <string>

namespace tavelin {

// Calls the library's entry by its number, as the program's windows name it.
// A number the library does not have is a fault in the caller's description.
inline int32_t callCompanionEntry(int entry, uintptr_t callerWindow) {
    switch (entry) {
        case 6:
            return tavelin_companion_entry6(callerWindow);
        case 7:
            return tavelin_companion_entry7(callerWindow);
        case 8:
            return tavelin_companion_entry8(callerWindow);
        case 9:
            return tavelin_companion_entry9(callerWindow);
    }
    throw std::invalid_argument("The companion library has no entry " + std::to_string(entry));
}

}  // namespace tavelin
#endif
