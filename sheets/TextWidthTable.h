#pragma once

#include <QFont>
#include <QHash>
#include <QString>
#include <optional>

namespace tavelin {

// The width of a text in one font, as QFontMetrics::horizontalAdvance gives
// it, summed from the characters' own advances where that is exact: for
// digits, signs, spaces and separators that the font does not kern, ligate or
// space apart. Any other text is shaped as before. Shaping each dimension label's
// text was most of the show action's time.
class TextWidthTable {
public:
    explicit TextWidthTable(const QFont& font) : font_(font) {}

    const QFont& font() const { return font_; }
    int width(const QString& text);
    // Whether the text's width is summed from its characters' advances.
    bool sums(const QString& text);

private:
    std::optional<qreal> advance(QChar character) const;
    void learnCharactersOf(const QString& text);
    void learn(const QString& newCharacters);

    QFont font_;
    // Each character met so far: its advance, or none when it must be shaped.
    QHash<char16_t, std::optional<qreal>> advances_;
};

}  // namespace tavelin
