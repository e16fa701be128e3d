#pragma once
// The three method shapes the extractor writes: paragraphs, section headings and step
// lists. Every text is cleaned (references decoded once, tags gone) and then escaped, so
// the markup never shows "&amp;" or a page's tags as text.
#include "import/extract/clean_text.h"
#include "import/html/html_document.h"

#include <QString>
#include <QStringList>

namespace pantrel::import::markup {

inline QString escape(QString text)
{
    text.replace(u'&', QLatin1String("&amp;"));
    text.replace(u'<', QLatin1String("&lt;"));
    text.replace(u'>', QLatin1String("&gt;"));
    return text;
}

inline QString shown(const QString& text)
{
    return html::trimmed(cleanText(text));
}

// Empty text gives nothing.
inline QString paragraph(const QString& text)
{
    const QString clean = shown(text);
    return clean.isEmpty() ? QString()
                           : QLatin1String("<p>") + escape(clean) + QLatin1String("</p>");
}

inline QString heading(const QString& text)
{
    const QString clean = shown(text);
    return clean.isEmpty() ? QString()
                           : QLatin1String("<h3>") + escape(clean) + QLatin1String("</h3>");
}

// Empty steps are dropped; no steps left gives the empty text, not an empty list.
inline QString stepList(const QStringList& steps)
{
    QString out;
    for (const QString& step : steps) {
        const QString clean = shown(step);
        if (!clean.isEmpty())
            out += QLatin1String("<li><p>") + escape(clean) + QLatin1String("</p></li>");
    }
    return out.isEmpty() ? QString() : QLatin1String("<ol>") + out + QLatin1String("</ol>");
}

// Text split at runs of line feeds, each non-blank piece a paragraph of its own.
QString paragraphs(const QString& text);

} // namespace pantrel::import::markup
