#include "TextWidthTable.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QTextLayout>
#include <algorithm>

namespace tavelin {
namespace {

// Characters that a shaper leaves as they are in every script around them, on one line.
bool mayBeSummed(QChar character) {
    switch (character.category()) {
        case QChar::Mark_NonSpacing:
        case QChar::Other_Format:
        case QChar::Other_Control:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return false;
        default:
            return !character.isSurrogate() && character.script() == QChar::Script_Common;
    }
}

}  // namespace

int TextWidthTable::width(const QString& text) {
    learnCharactersOf(text);
    qreal sum = 0;
    for (QChar character : text) {
        const std::optional<qreal> advance = advances_.value(character.unicode());
        if (!advance) return QFontMetrics(font_).horizontalAdvance(text);
        sum += *advance;
    }
    // Advances are whole 64ths of a pixel, so the sum is exact; rounded as Qt rounds it.
    return qRound(sum);
}

bool TextWidthTable::sums(const QString& text) {
    learnCharactersOf(text);
    return std::all_of(text.begin(), text.end(), [this](QChar character) {
        return advances_.value(character.unicode()).has_value();
    });
}

void TextWidthTable::learnCharactersOf(const QString& text) {
    QString unknown;
    for (QChar character : text) {
        if (!advances_.contains(character.unicode()) && !unknown.contains(character))
            unknown += character;
    }
    if (!unknown.isEmpty()) learn(unknown);
}

std::optional<qreal> TextWidthTable::advance(QChar character) const {
    if (!mayBeSummed(character)) return std::nullopt;
    return QFontMetricsF(font_).horizontalAdvance(character);
}

void TextWidthTable::learn(const QString& newCharacters) {
    QHash<char16_t, qreal> summable;
    for (auto entry = advances_.cbegin(); entry != advances_.cend(); ++entry) {
        if (entry->has_value()) summable.insert(entry.key(), **entry);
    }
    QString candidates;
    for (QChar character : newCharacters) {
        const std::optional<qreal> advance = this->advance(character);
        advances_.insert(character.unicode(), advance);
        if (!advance) continue;
        summable.insert(character.unicode(), *advance);
        candidates += character;
    }
    if (candidates.isEmpty()) return;
    // Every pair of a new character with any summable one, in both orders, shaped
    // once: a character that the shaper moves off its own advance anywhere, spaced
    // or kerned by the font, is shaped from then on. The others stand at their
    // advances beside each other, whatever text they make.
    QString pairs;
    for (QChar character : candidates) {
        for (auto partner = summable.cbegin(); partner != summable.cend(); ++partner)
            pairs += QString(character) + QChar(partner.key());
        pairs += character;
    }
    QTextLayout layout(pairs, font_);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    qreal left = line.cursorToX(0);
    for (int i = 0; i < pairs.size(); ++i) {
        const qreal right = line.cursorToX(i + 1);
        const char16_t character = pairs.at(i).unicode();
        if (right - left != summable.value(character)) advances_.insert(character, std::nullopt);
        left = right;
    }
}

}  // namespace tavelin
