#include "entities.h"

#include <gumbo.h>

namespace pantrel::recipes {

namespace {

// textContent: every text node in document order. Comments carry no text, and a template's
// children belong to its inert contents, not to the element.
void appendText(const GumboNode* node, QByteArray& out)
{
    switch (node->type) {
    case GUMBO_NODE_TEXT:
    case GUMBO_NODE_CDATA:
    case GUMBO_NODE_WHITESPACE:
        out.append(node->v.text.text);
        return;
    case GUMBO_NODE_ELEMENT:
    case GUMBO_NODE_DOCUMENT: {
        const GumboVector& children =
            node->type == GUMBO_NODE_ELEMENT ? node->v.element.children : node->v.document.children;
        for (unsigned i = 0; i < children.length; ++i)
            appendText(static_cast<const GumboNode*>(children.data[i]), out);
        return;
    }
    case GUMBO_NODE_TEMPLATE:
    case GUMBO_NODE_COMMENT:
        return;
    }
}

} // namespace

QString decodeEntities(const QString& text)
{
    if (!text.contains(u'&'))
        return text;
    const QByteArray utf8 = text.toUtf8();
    GumboOptions options = kGumboDefaultOptions;
    // Parsed as the content of a <div>: no document structure is invented around it, and
    // nothing is fetched or run (gumbo builds a tree and nothing else).
    options.fragment_context = GUMBO_TAG_DIV;
    options.fragment_namespace = GUMBO_NAMESPACE_HTML;
    GumboOutput* output = gumbo_parse_with_options(&options, utf8.constData(), size_t(utf8.size()));
    if (!output)
        return text;
    QByteArray decoded;
    decoded.reserve(utf8.size());
    appendText(output->root, decoded);
    gumbo_destroy_output(&options, output);
    return QString::fromUtf8(decoded);
}

} // namespace pantrel::recipes
