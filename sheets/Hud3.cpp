/*
 * Fills in what sets the unlaced hood apart; hoodSheet supplies the shared labels, pieces and
 * measures.
 */
#include "Hud3.h"

#include "Hud.h"

namespace tavelin {

// The chin edge is sewn shut here; at M = 96 the neck is 32 + 6 = 38.
const SheetDescription Hud3Sheet = hoodSheet({
    .className = "Thuds",
    .unit = "Hud3",
    .formObject = "huds",
    .caption = "Худ (без шнуровки)",
    .clientHeight = 395,
    .placement = Placement::CentredOnDesktop,
    .statusWidth = 50,
    .picture = "Hud3.svg",
    .faceEdgeLabel = {10, 90},
    .neckLabel = {128, 158},
    .neckFormula = "(M div 3) + 6",
    .chinEdge = geometry::EdgeKind::Seam,
});

}  // namespace tavelin
