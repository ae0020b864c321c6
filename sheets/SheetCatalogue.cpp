/*
 * Gives access to the program's fixed set of sheet descriptions, either as one list or by window
 * class name, the lookup being an exact-match scan of that same list.
 */
#include "SheetCatalogue.h"

#include "Aketon.h"
#include "Armed.h"
#include "Garnash.h"
#include "Hud.h"
#include "Hud3.h"
#include "Leg.h"
#include "Mantia.h"
#include "Steg.h"
#include "StegVorot2.h"
#include "Stegs.h"
#include "Surco.h"
#include "bre.h"
#include "bres.h"
#include "cap2.h"
#include "chepec.h"
#include "kamiz2.h"
#include "kotta.h"
#include "porti2.h"
#include "reincoat.h"
#include "rubaha.h"
#include "shens.h"
#include "shose.h"
#include "varegki.h"

namespace tavelin {

const std::vector<const SheetDescription*>& sheetDescriptions() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // returned reference; the pointers do not own the sheets.
    static const std::vector<const SheetDescription*> sheets{
        &breSheet,    &bresSheet,       &porti2Sheet,  &shensSheet,    &rubahaSheet,  &kamiz2Sheet,
        &SurcoSheet,  &MantiaSheet,     &GarnashSheet, &reincoatSheet, &kottaSheet,   &cap2Sheet,
        &StegSheet,   &StegsSheet,      &AketonSheet,  &LegSheet,      &shoseSheet,   &ArmedSheet,
        &chepecSheet, &StegVorot2Sheet, &HudSheet,     &Hud3Sheet,     &varegkiSheet,
    };
    return sheets;
}

const SheetDescription* findSheet(std::string_view className) {
    for (const SheetDescription* sheet : sheetDescriptions()) {
        if (sheet->className == className) return sheet;
    }
    return nullptr;
}

}  // namespace tavelin
