#include "import/extract/clean_text.h"

#include "import/html/html_document.h"
#include "import/html/page_encoding.h"

#include <QSet>
#include <vector>

namespace pantrel::import {

namespace {

// "1 cup flour ((sifted))": a note wrapped twice. A pair is dropped only when it wraps
// exactly one parenthesised group, "((a (b) c))" included, so "(1 (14 oz) can)" stays.
QString singleParentheses(const QString& text)
{
    if (!text.contains(QLatin1String("((")))
        return text;
    // Each "(" paired with its ")" in one pass; unpaired ones keep -1.
    std::vector<qsizetype> partner(size_t(text.size()), -1);
    std::vector<qsizetype> open;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'(') {
            open.push_back(i);
        } else if (text[i] == u')' && !open.empty()) {
            partner[size_t(open.back())] = i;
            open.pop_back();
        }
    }
    std::vector<bool> drop(size_t(text.size()), false);
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        const qsizetype outer = partner[size_t(i)];
        const qsizetype inner = partner[size_t(i + 1)];
        if (outer >= 0 && inner >= 0 && text[i + 1] == u'(' && outer == inner + 1) {
            drop[size_t(i)] = true;
            drop[size_t(outer)] = true;
        }
    }
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!drop[size_t(i)])
            out += text[i];
    }
    return out;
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

bool isWhiteSpace(QChar c)
{
    return c.isSpace() || c == QChar(0xFEFF);
}

} // namespace

QString singleLineText(QStringView input)
{
    const QString text = html::trimmed(input);
    QString out;
    out.reserve(text.size());
    bool space = false;
    for (const QChar c : text) {
        if (isWhiteSpace(c)) {
            space = true;
            continue;
        }
        if (space)
            out += u' ';
        space = false;
        out += c;
    }
    return out;
}

QString multiLineText(QStringView input)
{
    const QString text = html::trimmed(input);
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r')
            out += text[i];
        else if (i + 1 == text.size() || text[i + 1] != u'\n')
            out += u'\n';
    }
    return out;
}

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
    return singleParentheses(text);
}

QStringList cleanTerms(const QStringList& terms)
{
    QStringList out;
    QSet<QString> seen;
    for (const QString& term : terms) {
        for (const QString& piece : cleanText(term).split(u',')) {
            const QString trimmedPiece = singleLineText(piece);
            if (trimmedPiece.isEmpty() || seen.contains(trimmedPiece))
                continue;
            seen.insert(trimmedPiece);
            out << trimmedPiece;
        }
    }
    return out;
}

} // namespace pantrel::import
