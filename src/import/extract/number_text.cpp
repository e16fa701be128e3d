/*
 * Reads the number a text starts with, writes numbers briefly and turns a rating into whole points
 * out of ten.
 */
#include "import/extract/number_text.h"

#include <QRegularExpression>
#include <charconv>
#include <cmath>

namespace pantrel::import {

std::optional<double> leadingNumber(const QString& text)
{
    static const QRegularExpression number(
        QStringLiteral("^[\\s\\x{FEFF}]*([+-]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][+-]?\\d+)?)"));
    const auto match = number.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = match.captured(1).toDouble(&ok);
    // An exponent too large for a double, as in "1e999", counts as no number.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString numberText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    // Also catches negative zero, which to_chars would write as "-0".
    if (value == 0)
        return QStringLiteral("0");
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

double roundHalfUp(double value)
{
    return std::floor(value + 0.5);
}

double scaledRating(double value, double best)
{
    // Written as a negation so that NaN is refused too.
    if (!(best > 0))
        return 0;
    return roundHalfUp(value / best * 10);
}

} // namespace pantrel::import
