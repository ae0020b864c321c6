/*
 * Finds a measurement row, or a text held in memory, by its letter.
 */
#include "MeasurementSet.h"

namespace tavelin {

const MeasurementRow* findMeasurementRow(char letter) {
    // By reference: the returned pointer must point into measurementRows, since measurementColumn
    // computes an index from the row's address.
    for (const MeasurementRow& row : measurementRows) {
        if (row.letter == letter) return &row;
    }
    return nullptr;
}

std::string MeasurementValues::MeasurementText(char letter) const {
    auto found = texts_.find(letter);
    return found == texts_.end() ? std::string() : found->second;
}

}  // namespace tavelin
