/*
 * Renders Markdown to HTML through cmark-gfm, and for directions first doubles the line breaks and
 * afterwards passes the HTML to reduceMethodMarkup.
 */
#include "import/markup/method_markup.h"

#include <cmark-gfm-core-extensions.h>
#include <cmark-gfm.h>

#include <cstdlib>
#include <mutex>

namespace pantrel::import {

QString markdownToHtml(const QString& markdown)
{
    // The extension registry is shared by the whole process, so it is filled once, even when
    // threads arrive together.
    static std::once_flag registered;
    std::call_once(registered, [] { cmark_gfm_core_extensions_ensure_registered(); });

    cmark_parser* parser = cmark_parser_new(CMARK_OPT_DEFAULT);
    for (const char* name : {"table", "strikethrough", "autolink", "tagfilter", "tasklist"}) {
        if (cmark_syntax_extension* extension = cmark_find_syntax_extension(name))
            cmark_parser_attach_syntax_extension(parser, extension);
    }
    const QByteArray utf8 = markdown.toUtf8();
    cmark_parser_feed(parser, utf8.constData(), size_t(utf8.size()));
    cmark_node* document = cmark_parser_finish(parser);
    // Rendering borrows the parser's extension list, so the parser is freed only afterwards.
    char* html =
        cmark_render_html(document, CMARK_OPT_DEFAULT, cmark_parser_get_syntax_extensions(parser));
    QString out = QString::fromUtf8(html);
    std::free(html);
    cmark_node_free(document);
    cmark_parser_free(parser);
    return out;
}

QString directionsToMethod(const QString& directions)
{
    QString text = directions;
    // CRLF goes first, or it would count as two breaks. "a\r\nb" becomes "a\n\nb", which Markdown
    // reads as two paragraphs.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    text.replace(QLatin1String("\n"), QLatin1String("\n\n"));
    return reduceMethodMarkup(markdownToHtml(text));
}

} // namespace pantrel::import
