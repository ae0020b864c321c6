#pragma once

namespace tavelin {

// The authors' addresses, shown in status bars, the about box and the notice.
// They are placeholders until the authors publish real ones.
inline constexpr char authorsWebAddress[] = "http://tavelin.example.org";
inline constexpr char authorsMailAddress[] = "tavelin@example.org";

}  // namespace tavelin
