#pragma once
// The three method shapes the extractor writes: paragraphs, section headings and step
// lists, with every text escaped the same way.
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

inline QString paragraph(const QString& text)
{
    return QLatin1String("<p>") + escape(text) + QLatin1String("</p>");
}

inline QString heading(const QString& text)
{
    return QLatin1String("<h3>") + escape(text) + QLatin1String("</h3>");
}

// Empty steps are dropped; no steps left gives the empty text, not an empty list.
inline QString stepList(const QStringList& steps)
{
    QString out;
    for (const QString& step : steps) {
        if (!step.isEmpty())
            out += QLatin1String("<li><p>") + escape(step) + QLatin1String("</p></li>");
    }
    return out.isEmpty() ? QString() : QLatin1String("<ol>") + out + QLatin1String("</ol>");
}

// Text split at runs of line feeds, each non-blank piece a paragraph of its own.
QString paragraphs(const QString& text);

} // namespace pantrel::import::markup
