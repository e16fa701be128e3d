/*
 * Parses the method HTML with Gumbo and reads the cooking steps out of the tree. It looks for list
 * items, then paragraphs, and falls back to the lines of the whole text; the first kind of element
 * present decides, even if its texts turn out empty. The nodes belong to the parser's output, so
 * their text is copied into strings before that output is destroyed.
 */
#include "recipes/cooking/step_splitter.h"

#include <QRegularExpression>
#include <gumbo.h>

namespace pantrel::recipes {
namespace {

bool isElement(const GumboNode* node, GumboTag tag)
{
    // The type is tested first because v is a union: its element member is valid only for element
    // and template nodes.
    return node->type == GUMBO_NODE_ELEMENT && node->v.element.tag == tag;
}

bool isList(const GumboNode* node)
{
    return isElement(node, GUMBO_TAG_UL) || isElement(node, GUMBO_TAG_OL);
}

// Text content in document order. A <br> reads as a line break (otherwise the words on
// either side would run together). With skipNestedLists, the text of lists nested inside
// the node is left out: those items are steps of their own.
void appendText(const GumboNode* node, QString& out, bool skipNestedLists)
{
    switch (node->type) {
    case GUMBO_NODE_TEXT:
    case GUMBO_NODE_CDATA:
    case GUMBO_NODE_WHITESPACE:
        out += QString::fromUtf8(node->v.text.text);
        return;
    case GUMBO_NODE_ELEMENT:
    case GUMBO_NODE_TEMPLATE: {
        const GumboTag tag = node->v.element.tag;
        if (tag == GUMBO_TAG_BR) {
            out += u'\n';
            return;
        }
        if (tag == GUMBO_TAG_SCRIPT || tag == GUMBO_TAG_STYLE)
            return;
        // A list item is not itself a list, so its own text is still read:
        // "<li>Sauce<ul><li>Stir</li></ul></li>" gives "Sauce" here, and "Stir" when the inner
        // item has its turn.
        if (skipNestedLists && isList(node))
            return;
        const GumboVector& children = node->v.element.children;
        for (unsigned i = 0; i < children.length; ++i)
            appendText(static_cast<const GumboNode*>(children.data[i]), out, skipNestedLists);
        return;
    }
    case GUMBO_NODE_DOCUMENT: {
        const GumboVector& children = node->v.document.children;
        for (unsigned i = 0; i < children.length; ++i)
            appendText(static_cast<const GumboNode*>(children.data[i]), out, skipNestedLists);
        return;
    }
    default:
        return;
    }
}

// Appends matching nodes in document order, a parent before its descendants. The search goes on
// below a match, which is how the items of nested lists are found. The pointers are valid until
// the Gumbo output is destroyed.
void collect(const GumboNode* node, GumboTag tag, QList<const GumboNode*>& found)
{
    const GumboVector* children = nullptr;
    if (node->type == GUMBO_NODE_DOCUMENT) {
        children = &node->v.document.children;
    } else if (node->type == GUMBO_NODE_ELEMENT || node->type == GUMBO_NODE_TEMPLATE) {
        if (node->v.element.tag == tag)
            found.append(node);
        children = &node->v.element.children;
    }
    if (!children)
        return;
    for (unsigned i = 0; i < children->length; ++i)
        collect(static_cast<const GumboNode*>(children->data[i]), tag, found);
}

QStringList textsOf(const QList<const GumboNode*>& nodes, bool skipNestedLists)
{
    QStringList steps;
    for (const GumboNode* node : nodes) {
        QString text;
        appendText(node, text, skipNestedLists);
        text = text.trimmed();
        // An item that holds nothing but a nested list has no text of its own and makes no step.
        if (!text.isEmpty())
            steps.append(text);
    }
    return steps;
}

} // namespace

QStringList splitSteps(const QString& methodHtml)
{
    if (methodHtml.trimmed().isEmpty())
        return {};
    // Gumbo's tree keeps pointers into the parsed bytes, so this buffer has to outlive the output.
    const QByteArray utf8 = methodHtml.toUtf8();
    GumboOutput* output =
        gumbo_parse_with_options(&kGumboDefaultOptions, utf8.constData(), size_t(utf8.size()));

    QStringList steps;
    QList<const GumboNode*> nodes;
    collect(output->document, GUMBO_TAG_LI, nodes);
    if (!nodes.isEmpty()) {
        steps = textsOf(nodes, true);
    } else {
        collect(output->document, GUMBO_TAG_P, nodes);
        if (!nodes.isEmpty()) {
            steps = textsOf(nodes, false);
        } else {
            QString text;
            appendText(output->document, text, false);
            // appendText has already turned each <br> into a line break, so this split sees those
            // too.
            static const QRegularExpression lineBreak(QStringLiteral("\\r\\n|\\r|\\n"));
            static const QRegularExpression numbering(QStringLiteral("^\\d+[.)]\\s+"));
            for (QString line : text.split(lineBreak)) {
                line = line.trimmed();
                if (line.isEmpty())
                    continue;
                // The pattern needs a space after the mark: "2) Stir" becomes "Stir", while "1.5
                // cups flour" keeps its number.
                line.remove(numbering);
                line = line.trimmed();
                if (!line.isEmpty())
                    steps.append(line);
            }
        }
    }
    // The steps are copies by now; the pointers in nodes dangle after this call.
    gumbo_destroy_output(&kGumboDefaultOptions, output);
    return steps;
}

} // namespace pantrel::recipes
