/*
 * Turns the HTML of a method into lines of Markdown. Gumbo parses it and DirectionsWriter walks
 * the tree in document order, gathering inline text in m_current until a block boundary calls
 * flush(), which adds marker, indent and quote signs and appends the line. Block elements flush
 * before they change the nesting state and again before they restore it, so each line is written
 * under the state its text was read in.
 */
#include "recipes/export/method_directions.h"

#include <QRegularExpression>
#include <QStringList>
#include <gumbo.h>
#include <utility>

namespace pantrel::recipes {
namespace {

class DirectionsWriter {
public:
    QString result() &&
    {
        // Text after the last block has not been written yet.
        flush();
        while (!m_lines.isEmpty() && m_lines.back().isEmpty())
            m_lines.removeLast();
        return m_lines.join(u'\n');
    }

    void node(const GumboNode* n)
    {
        switch (n->type) {
        case GUMBO_NODE_TEXT:
        case GUMBO_NODE_CDATA:
            text(QString::fromUtf8(n->v.text.text));
            break;
        case GUMBO_NODE_WHITESPACE:
            // Blanks between blocks are dropped, but after text they separate words, as between a
            // bold and an italic one.
            if (!m_current.isEmpty())
                text(QString::fromUtf8(n->v.text.text));
            break;
        case GUMBO_NODE_DOCUMENT:
        case GUMBO_NODE_ELEMENT:
        case GUMBO_NODE_TEMPLATE:
            element(n);
            break;
        case GUMBO_NODE_COMMENT:
            break;
        }
    }

private:
    void children(const GumboNode* n)
    {
        // n->v is a union, so the node type decides which child list may be read.
        const GumboVector& list =
            n->type == GUMBO_NODE_DOCUMENT ? n->v.document.children : n->v.element.children;
        for (unsigned i = 0; i < list.length; ++i)
            node(static_cast<const GumboNode*>(list.data[i]));
    }

    static QString attribute(const GumboNode* n, const char* name)
    {
        const GumboAttribute* a = gumbo_get_attribute(&n->v.element.attributes, name);
        return a ? QString::fromUtf8(a->value) : QString();
    }

    void element(const GumboNode* n)
    {
        if (n->type == GUMBO_NODE_DOCUMENT) {
            children(n);
            return;
        }
        const GumboTag tag = n->v.element.tag;
        switch (tag) {
        case GUMBO_TAG_SCRIPT:
        case GUMBO_TAG_STYLE:
        case GUMBO_TAG_TEMPLATE:
            return;
        case GUMBO_TAG_BR:
            flush();
            return;
        // Appended directly, because flush() would escape the leading dash and make it plain text.
        case GUMBO_TAG_HR:
            flush();
            m_lines.append(QStringLiteral("---"));
            return;
        case GUMBO_TAG_H1:
        case GUMBO_TAG_H2:
        case GUMBO_TAG_H3:
        case GUMBO_TAG_H4:
        case GUMBO_TAG_H5:
        case GUMBO_TAG_H6:
            flush();
            // The heading tags are consecutive, so H3 gives 2 + 1 = 3 signs. The marker is set
            // after the flush, or the text before the heading would take it.
            m_pendingMarker = QString(int(tag - GUMBO_TAG_H1) + 1, u'#') + u' ';
            children(n);
            flush();
            m_pendingMarker.clear(); // an empty heading writes nothing
            return;
        case GUMBO_TAG_BLOCKQUOTE:
            flush();
            ++m_quote;
            children(n);
            flush();
            --m_quote;
            return;
        case GUMBO_TAG_UL:
        case GUMBO_TAG_OL: {
            flush();
            bool ok = false;
            // A start of 4 numbers the items from 4 and a start of 0 is kept; a missing or
            // unreadable one gives 1.
            int number = tag == GUMBO_TAG_OL ? attribute(n, "start").toInt(&ok) : 0;
            if (tag == GUMBO_TAG_OL && !ok)
                number = 1;
            m_lists.append({tag == GUMBO_TAG_OL, number});
            children(n);
            flush();
            m_lists.removeLast();
            return;
        }
        case GUMBO_TAG_LI: {
            flush();
            QString marker = QStringLiteral("- ");
            // The number is used up here, so an item that turns out empty still advances the
            // count.
            if (!m_lists.isEmpty() && m_lists.back().ordered)
                marker = QString::number(m_lists.back().next++) + QStringLiteral(". ");
            // The marker waits for the first text: in an item holding a paragraph, the paragraph's
            // opening flush finds nothing to write and leaves it pending.
            m_pendingMarker = QString(listIndent(), u' ') + marker;
            ++m_inItem;
            children(n);
            flush();
            m_pendingMarker.clear(); // an empty item writes nothing
            --m_inItem;
            return;
        }
        case GUMBO_TAG_PRE:
            flush();
            ++m_pre;
            children(n);
            flush();
            --m_pre;
            return;
        case GUMBO_TAG_STRONG:
        case GUMBO_TAG_B:
            wrap(n, QStringLiteral("**"));
            return;
        case GUMBO_TAG_EM:
        case GUMBO_TAG_I:
            wrap(n, QStringLiteral("*"));
            return;
        case GUMBO_TAG_S:
        case GUMBO_TAG_DEL:
        case GUMBO_TAG_STRIKE:
            wrap(n, QStringLiteral("~~"));
            return;
        case GUMBO_TAG_CODE:
            // Inside pre the indent already marks the line as code, so backticks would show up as
            // text.
            if (m_pre) {
                children(n);
            } else {
                // While this is above 0, text() leaves characters unescaped, since a backslash in
                // a code span is literal.
                ++m_code;
                m_current += u'`';
                children(n);
                m_current += u'`';
                --m_code;
            }
            return;
        case GUMBO_TAG_P:
        case GUMBO_TAG_DIV:
        case GUMBO_TAG_SECTION:
        case GUMBO_TAG_ARTICLE:
            flush();
            children(n);
            flush();
            return;
        default:
            children(n);
        }
    }

    void wrap(const GumboNode* n, const QString& mark)
    {
        // Markdown refuses emphasis that opens or closes on a blank, so the blanks go outside.
        QString saved = std::exchange(m_current, QString());
        children(n);
        QString inner = std::exchange(m_current, std::move(saved));
        // Blank content goes back without marks, since a pair with nothing between them is not
        // emphasis.
        if (inner.trimmed().isEmpty() || inner.contains(u'\n')) {
            m_current += inner;
            return;
        }
        // For " salt " lead stops at 1 and trail at 5, so the result is " **salt** ".
        qsizetype lead = 0;
        while (lead < inner.size() && inner[lead].isSpace())
            ++lead;
        qsizetype trail = inner.size();
        while (trail > lead && inner[trail - 1].isSpace())
            --trail;
        m_current +=
            inner.left(lead) + mark + inner.mid(lead, trail - lead) + mark + inner.mid(trail);
    }

    void text(const QString& t)
    {
        // The method keeps its line breaks, so a line feed in a text is a new line too.
        const QStringList parts = t.split(u'\n');
        for (qsizetype i = 0; i < parts.size(); ++i) {
            // Inside pre, true lets an empty line through: "a", two line feeds and "b" keep the
            // blank line between them. Elsewhere it is dropped.
            if (i)
                flush(true);
            m_current += m_pre || m_code ? parts[i] : escapeInline(parts[i]);
        }
    }

    static QString escapeInline(const QString& t)
    {
        // Matches an ampersand only where a character reference would follow, so "&amp;" is
        // escaped and "salt & pepper" is not.
        static const QRegularExpression entity(QStringLiteral("&(?=#?[A-Za-z0-9]+;)"));
        QString out;
        out.reserve(t.size() + 8);
        for (const QChar c : t) {
            if (QStringLiteral("\\`*_~[]<").contains(c))
                out += u'\\';
            out += c;
        }
        // Done after the loop, which would otherwise double the backslash added here.
        out.replace(entity, QStringLiteral("\\&"));
        return out;
    }

    // What would start a block of its own at the beginning of a line is escaped there.
    static QString escapeLineStart(const QString& line)
    {
        // "1. Mix" becomes "1\. Mix". Markdown list numbers have at most nine digits, so longer
        // ones need no escape.
        static const QRegularExpression number(QStringLiteral("^(\\s*\\d{1,9})([.)])"));
        // Asterisks are left out: those in the text were escaped by escapeInline(), and the
        // remaining ones are emphasis marks from wrap().
        static const QRegularExpression marker(QStringLiteral("^(\\s*)([#>+=|-])"));
        QString out = line;
        if (const auto m = number.match(out); m.hasMatch())
            return out.insert(m.capturedEnd(1), u'\\');
        if (const auto m = marker.match(out); m.hasMatch())
            return out.insert(m.capturedStart(2), u'\\');
        return out;
    }

    int listIndent() const
    {
        // Adds up the marker widths of the enclosing lists, 3 for "1. " and 2 for "- ", without
        // the innermost. A list inside a numbered one is thus indented by 3.
        int indent = 0;
        for (qsizetype i = 0; i + 1 < m_lists.size(); ++i)
            indent += m_lists[i].ordered ? 3 : 2;
        return indent;
    }

    void flush(bool keepMarker = false)
    {
        // Nothing to write keeps a pending list marker for the item's first text; an empty
        // line of code is kept.
        if (m_current.trimmed().isEmpty() && !(m_pre && keepMarker)) {
            m_current.clear();
            return;
        }
        QString line = m_current;
        m_current.clear();
        // Code is neither trimmed nor escaped; four leading spaces make it a Markdown code line.
        if (m_pre) {
            line = QStringLiteral("    ") + line;
        } else {
            while (!line.isEmpty() && line.back().isSpace())
                line.chop(1);
            // In a top-level bullet, "Mix", a br and "Rest" give "- Mix" and then "Rest" indented
            // by 2.
            if (m_pendingMarker.isEmpty()) {
                // A continued list item stays inside its item.
                line = (m_inItem ? QString(listIndent() + 2, u' ') : QString()) +
                       escapeLineStart(line.trimmed());
            } else {
                line = m_pendingMarker + escapeLineStart(line.trimmed());
            }
        }
        // Cleared once a line is written, so later lines of the same item count as continuations.
        m_pendingMarker.clear();
        // The quote signs go on last, outside indent and marker: at depth 2 an item reads ">> -
        // Mix".
        if (m_quote)
            line = QString(m_quote, u'>') + u' ' + line;
        m_lines.append(line);
    }

    struct List {
        bool ordered;
        int next;
    };
    QStringList m_lines;
    QString m_current;
    QString m_pendingMarker;
    QList<List> m_lists;
    int m_quote = 0;
    int m_pre = 0;
    int m_code = 0;
    int m_inItem = 0;
};

} // namespace

QString methodAsDirections(const QString& methodHtml)
{
    if (methodHtml.trimmed().isEmpty())
        return {};
    const QByteArray utf8 = methodHtml.toUtf8();
    GumboOptions options = kGumboDefaultOptions;
    // The method is a piece of HTML, so it is parsed as the content of a div rather than as a
    // page.
    options.fragment_context = GUMBO_TAG_DIV;
    options.fragment_namespace = GUMBO_NAMESPACE_HTML;
    GumboOutput* output = gumbo_parse_with_options(&options, utf8.constData(), size_t(utf8.size()));
    DirectionsWriter writer;
    writer.node(output->root);
    // The writer holds QString copies, not pointers into the tree, so the tree can go before
    // result() is called.
    gumbo_destroy_output(&options, output);
    return std::move(writer).result();
}

} // namespace pantrel::recipes
