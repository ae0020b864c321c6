/*
 * Moves ADOTable1 from row to row until showDimensions throws no ConversionFailure; the table
 * stays on the row reached, fitting or last.
 */
#include "FirstFittingPerson.h"

#include "DimValue.h"
#include "PatternSheet.h"
#include "Unit1.h"

namespace tavelin {

bool fillForFirstFittingPerson(TForm1& main, PatternSheet& sheet) {
    for (int row = 0; row < main.ADOTable1.RecordCount(); ++row) {
        main.ADOTable1.moveTo(row);
        try {
            sheet.showDimensions();
            return true;
        } catch (const ConversionFailure&) {
        }
    }
    return false;
}

}  // namespace tavelin
