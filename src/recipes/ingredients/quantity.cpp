/*
 * Reads fraction glyphs into numbers and prints computed numbers back as cooks' amounts, using two
 * separate tables for the same fifteen glyphs: reading needs an exact match and returns a
 * full-precision quotient, while printing accepts a tolerance around a rounded value.
 */
#include "quantity.h"

#include <array>
#include <cmath>

namespace pantrel::recipes {

std::optional<double> vulgarFractionValue(QChar glyph)
{
    switch (glyph.unicode()) {
    case 0x00BD:
        return 1.0 / 2;
    case 0x2153:
        return 1.0 / 3;
    case 0x2154:
        return 2.0 / 3;
    case 0x00BC:
        return 1.0 / 4;
    case 0x00BE:
        return 3.0 / 4;
    case 0x2155:
        return 1.0 / 5;
    case 0x2156:
        return 2.0 / 5;
    case 0x2157:
        return 3.0 / 5;
    case 0x2158:
        return 4.0 / 5;
    case 0x2159:
        return 1.0 / 6;
    case 0x215A:
        return 5.0 / 6;
    case 0x215B:
        return 1.0 / 8;
    case 0x215C:
        return 3.0 / 8;
    case 0x215D:
        return 5.0 / 8;
    case 0x215E:
        return 7.0 / 8;
    default:
        return std::nullopt;
    }
}

namespace {

struct FractionGlyph {
    double value;
    char16_t glyph;
};

// Order matters: the first entry within tolerance wins, so 0.35 prints as ⅓, not ⅜.
constexpr std::array<FractionGlyph, 15> fractionGlyphs = {{
    {0.5, u'½'},
    {0.333, u'⅓'},
    {0.667, u'⅔'},
    {0.25, u'¼'},
    {0.75, u'¾'},
    {0.2, u'⅕'},
    {0.4, u'⅖'},
    {0.6, u'⅗'},
    {0.8, u'⅘'},
    {0.167, u'⅙'},
    {0.833, u'⅚'},
    {0.125, u'⅛'},
    {0.375, u'⅜'},
    {0.625, u'⅝'},
    {0.875, u'⅞'},
}};

QString wholeNumberText(double value)
{
    // Format 'f' keeps large amounts out of exponent form; the default would print 1000000 as
    // 1e+06.
    return QString::number(value, 'f', 0);
}

} // namespace

QString formatQuantity(double value)
{
    if (!std::isfinite(value))
        return QString::number(value);
    if (value == 0) // also -0, which would print with its sign
        return QStringLiteral("0");
    if (value == std::floor(value))
        return wholeNumberText(value);
    // Truncating toward zero gives a negative amount a negative fraction, which matches no glyph:
    // -1.5 prints as "-1.5".
    const double whole = std::trunc(value);
    const double fraction = value - whole;
    for (const FractionGlyph& entry : fractionGlyphs) {
        // Tolerances can overlap: 0.385 is within 0.02 of both 0.4 and 0.375, and ⅖ wins because
        // it comes earlier in the table.
        if (std::abs(fraction - entry.value) < 0.02) {
            const QChar glyph(entry.glyph);
            return whole == 0 ? QString(glyph) : wholeNumberText(whole) + glyph;
        }
    }
    const double rounded = std::floor(value * 100 + 0.5) / 100;
    QString text = QString::number(rounded, 'f', 2);
    // Two decimals guarantee a point, so the stripping stops there: 1.996 becomes "2.00", then
    // "2." and finally "2".
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    if (text == u"-0")
        text = QStringLiteral("0");
    return text;
}

} // namespace pantrel::recipes
