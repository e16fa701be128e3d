#include "import/extract/clean_text.h"

#include "import/html/html_document.h"
#include "import/html/page_encoding.h"

#include <QRegularExpression>
#include <QSet>

namespace pantrel::import {

namespace {

// "1 cup flour ((sifted))": a note wrapped twice. Only a pair around text without further
// parentheses is reduced, so "(1 (14 oz) can)" stays as written.
QString singleParentheses(QString text)
{
    if (!text.contains(QLatin1String("((")))
        return text;
    static const QRegularExpression doubled(QStringLiteral("\\(\\(([^()]*)\\)\\)"));
    return text.replace(doubled, QStringLiteral("(\\1)"));
}

// The visible text of a piece of markup. A "<" that starts no tag ("< 1 tsp") is text to the
// HTML parser and stays.
QString markupText(const QString& text)
{
    const html::Document fragment(text, html::Document::Mode::Fragment);
    if (fragment.refused())
        return text;
    return html::visibleText(fragment.root());
}

} // namespace

QString cleanText(const QString& input)
{
    QString text = input;
    if (text.contains(u'&') || text.contains(u'<')) {
        text = markupText(text);
        // A reference encoded twice by the site ("&amp;nbsp;") has become "&nbsp;"; the
        // space it meant is what a reader expects, not the reference's name.
        if (text.contains(QLatin1String("&nbsp;"), Qt::CaseInsensitive))
            text.replace(QLatin1String("&nbsp;"), QLatin1String(" "), Qt::CaseInsensitive);
    }
    text = html::repairDoubleEncoding(text);
    return singleParentheses(std::move(text));
}

QStringList cleanTerms(const QStringList& terms)
{
    QStringList out;
    QSet<QString> seen;
    for (const QString& term : terms) {
        for (const QString& piece : cleanText(term).split(u',')) {
            const QString trimmedPiece = html::trimmed(piece);
            if (trimmedPiece.isEmpty() || seen.contains(trimmedPiece))
                continue;
            seen.insert(trimmedPiece);
            out << trimmedPiece;
        }
    }
    return out;
}

} // namespace pantrel::import
