#pragma once
// Number reading and writing the way pages expect it from a browser: leading decimal
// numbers ("4.5 stars" is 4.5) and the shortest decimal text of a number.
#include <QString>
#include <optional>

namespace pantrel::import {

std::optional<double> leadingNumber(const QString& text);
QString numberText(double value);
// Rounds halves upward (2.5 to 3, -2.5 to -2), as ratings round.
double roundHalfUp(double value);
// ratingValue / bestRating on the 0 to 10 scale; nothing when bestRating is not a
// positive number (a scale of zero or below has no meaning).
double scaledRating(double value, double best);

} // namespace pantrel::import
