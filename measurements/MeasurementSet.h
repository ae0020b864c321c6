#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

namespace tavelin {

// One of the nineteen measurement rows of the main window, in screen order.
struct MeasurementRow {
    char letter;
    std::string_view box;           // the bound edit box, e.g. "DBEdit1"
    std::string_view field;         // the stored column
    std::string_view letterLabel;   // the bold letter left of the caption
    std::string_view captionLabel;  // the caption whose hint explains the measurement
    std::string_view caption;
    std::string_view hint;
};

// Texts are UTF-8.
inline constexpr std::array<MeasurementRow, 19> measurementRows{{
    {'A', "DBEdit1", "A", "Label2", "Label15", "Длина от стопы до колена",
     "Длина от основания стопы до середины колена"},
    {'B', "DBEdit2", "B", "Label3", "Label16", "Обхват голени", "Обхват голени"},
    {'C', "DBEdit3", "C", "Label4", "Label17", "Обхват бедер", "Обхват бедер"},
    {'D', "DBEdit4", "D", "Label5", "Label18", "Обхват икры", "Обхват икры"},
    {'E', "DBEdit5", "E", "Label6", "Label19", "Обхват талии", "Обхват талии"},
    {'F', "DBEdit6", "F", "Label7", "Label20", "Длина от колена до талии",
     "Расстояние от середины колена до талии спереди"},
    {'J', "DBEdit7", "J", "Label8", "Label21", "Длина предплечья ",
     "Длина от плечевой точки до локтя по внешней стороне предплечья"},
    {'K', "DBEdit8", "K", "Label9", "Label22", "Длина плеча",
     "Расстояние от основания шеи до плечевой точки"},
    {'L', "DBEdit9", "L", "Label10", "Label23", "Ширина плеч (по спине)",
     "Расстояние между плечевыми точками (по спине)"},
    {'M', "DBEdit10", "M", "Label11", "Label24", "Обхват головы", "Обхват головы"},
    {'N', "DBEdit11", "N", "Label12", "Label25", "Длина кисти",
     "Длина кисти от запястья до кончиков пальцев"},
    {'O', "DBEdit12", "O", "Label13", "Label26", "Расстояние от шеи до макушки",
     "Расстояние от 7-го шейного позвонка до макушки"},
    {'T', "DBEdit13", "T", "Label14", "Label27", "Расстояние от талии до ключицы",
     "Расстояние от талии до ключицы"},
    {'P', "DBEdit14", "P", "Label29", "Label28", "Обхват запястья", "Обхват запястья"},
    {'U', "DBEdit15", "U", "Label31", "Label30", "Обхват плеча", "Обхват плеча"},
    {'R', "DBEdit16", "R", "Label33", "Label32", "Расстояние от виска до виска",
     "Расстояние от виска до виска"},
    {'X', "DBEdit17", "X", "Label34", "Label35", "Обхват бедра", "Обхват бедра"},
    {'Z', "DBEdit18", "Z", "Label36", "Label37", "Обхват колена", "Обхват колена"},
    {'Q', "DBEdit19", "Q", "Label39", "Label40", "Ширина ладони", "Ширина ладони"},
}};

// The row of a letter, or nullptr when the letter names no measurement.
const MeasurementRow* findMeasurementRow(char letter);

// The measurements of the person the main window shows, as its boxes show them.
class MeasurementSet {
public:
    virtual ~MeasurementSet() = default;
    // The text of the letter's box at this moment, untrimmed; empty for an unknown letter.
    virtual std::string MeasurementText(char letter) const = 0;
    // The name of the person whose measurements these are; empty when none is known.
    virtual std::string PersonName() const { return {}; }
};

// A measurement set held in memory: for the command-line tool and for tests.
class MeasurementValues : public MeasurementSet {
public:
    MeasurementValues() = default;
    MeasurementValues(std::initializer_list<std::pair<const char, std::string>> texts)
        : texts_(texts) {}

    void set(char letter, std::string text) { texts_[letter] = std::move(text); }
    std::string MeasurementText(char letter) const override;

private:
    std::map<char, std::string> texts_;
};

}  // namespace tavelin
