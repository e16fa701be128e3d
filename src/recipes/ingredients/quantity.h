#pragma once
// Amounts as cooks write them: vulgar-fraction glyphs when reading and when printing.
#include <QChar>
#include <QString>
#include <optional>

namespace pantrel::recipes {

// The exact value of one of the fifteen vulgar-fraction glyphs (U+00BD "½" ... U+215E "⅞"),
// nullopt for any other character.
std::optional<double> vulgarFractionValue(QChar glyph);

// The display text of a computed amount: whole numbers as digits ("3"); a fractional part
// within 0.02 of a common fraction as its glyph after the whole part ("2½", "⅓"); anything
// else rounded to two decimals, halves upward, without trailing zeros ("1.3", "0.98").
QString formatQuantity(double value);

} // namespace pantrel::recipes
