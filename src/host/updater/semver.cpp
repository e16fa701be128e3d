/*
 * Parses version texts with one anchored pattern and extra number checks, writes them back, and
 * orders them by precedence. parse() rejects numeric identifiers that have leading zeros or
 * overflow 64 bits, and compareSemVer() relies on this when it converts them without a check of
 * its own.
 */
#include "host/updater/semver.h"

#include <QRegularExpression>

namespace pantrel::host {

namespace {

bool isNumeric(const QString& s)
{
    if (s.isEmpty())
        return false;
    // Only ASCII digits count; QChar::isDigit() would also accept digits of other scripts.
    for (QChar c : s)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

std::optional<quint64> number(const QString& s)
{
    // "0" passes but "01" does not. A value beyond 64 bits is caught by the ok flag below.
    if (!isNumeric(s) || (s.size() > 1 && s.startsWith(u'0')))
        return std::nullopt;
    bool ok = false;
    const quint64 v = s.toULongLong(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

} // namespace

std::optional<SemVer> SemVer::parse(const QString& input)
{
    static const QRegularExpression shape(QStringLiteral(
        R"(^v?([0-9]+)\.([0-9]+)\.([0-9]+)(?:-([0-9A-Za-z-]+(?:\.[0-9A-Za-z-]+)*))?(?:\+([0-9A-Za-z-]+(?:\.[0-9A-Za-z-]+)*))?$)"));
    // For "v1.2.3-rc.1+7" the groups are 1, 2, 3, "rc.1" and "7".
    const auto m = shape.match(input.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    SemVer v;
    const auto major = number(m.captured(1));
    const auto minor = number(m.captured(2));
    const auto patch = number(m.captured(3));
    if (!major || !minor || !patch)
        return std::nullopt;
    v.major = *major;
    v.minor = *minor;
    v.patch = *patch;
    if (m.hasCaptured(4)) {
        v.preRelease = m.captured(4).split(u'.');
        for (const QString& id : v.preRelease)
            if (isNumeric(id) && !number(id))
                return std::nullopt; // numeric identifiers carry no leading zeros
    }
    // Without build metadata the group is empty, and toString() then leaves out the plus sign.
    v.build = m.captured(5);
    return v;
}

QString SemVer::toString() const
{
    QString s = QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(patch);
    if (!preRelease.isEmpty())
        s += u'-' + preRelease.join(u'.');
    if (!build.isEmpty())
        s += u'+' + build;
    return s;
}

int compareSemVer(const SemVer& a, const SemVer& b)
{
    // Comparing avoids subtraction, which would wrap around on unsigned values.
    auto cmp = [](quint64 x, quint64 y) { return x < y ? -1 : (x > y ? 1 : 0); };
    if (int c = cmp(a.major, b.major))
        return c;
    if (int c = cmp(a.minor, b.minor))
        return c;
    if (int c = cmp(a.patch, b.patch))
        return c;
    // A release ranks above any of its pre-releases.
    if (a.preRelease.isEmpty() || b.preRelease.isEmpty())
        return a.preRelease.isEmpty() == b.preRelease.isEmpty() ? 0
                                                                : (a.preRelease.isEmpty() ? 1 : -1);
    // The shared identifiers are compared from left to right and the first difference decides. For
    // alpha.2 against alpha.10, "alpha" ties and 2 < 10 gives -1, where a text comparison would
    // put "10" first.
    const qsizetype n = std::min(a.preRelease.size(), b.preRelease.size());
    for (qsizetype i = 0; i < n; ++i) {
        const QString& x = a.preRelease[i];
        const QString& y = b.preRelease[i];
        const bool xn = isNumeric(x);
        const bool yn = isNumeric(y);
        if (xn && yn) {
            if (int c = cmp(x.toULongLong(), y.toULongLong()))
                return c;
        } else if (xn != yn) {
            return xn ? -1 : 1; // numeric identifiers rank below alphanumeric ones
        } else if (int c = QString::compare(x, y, Qt::CaseSensitive)) {
            return c < 0 ? -1 : 1; // ASCII order
        }
    }
    // With all shared identifiers equal, the longer list ranks higher: alpha is below alpha.1.
    return cmp(quint64(a.preRelease.size()), quint64(b.preRelease.size()));
}

} // namespace pantrel::host
