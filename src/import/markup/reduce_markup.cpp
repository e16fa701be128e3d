/*
 * Parses markup as a fragment and writes it out again from the node tree, so the output holds only
 * tags built here and escaped text. The walk keeps its own stack: an element that is kept writes
 * its start tag when it is met and its end tag when its frame is popped, while one that is not
 * kept gets a silent frame that only passes its children through. Markup the parser refuses takes
 * a separate path that works on the text alone.
 */
#include "import/markup/method_markup.h"

#include "import/html/html_document.h"

#include <gumbo.h>

#include <QRegularExpression>
#include <cstring>
#include <string>
#include <vector>

namespace pantrel::import {

namespace {

// A void element added here must be added to isVoid as well, or it would be given an end tag.
bool allowed(GumboTag tag)
{
    switch (tag) {
    case GUMBO_TAG_P:
    case GUMBO_TAG_H1:
    case GUMBO_TAG_H2:
    case GUMBO_TAG_H3:
    case GUMBO_TAG_H4:
    case GUMBO_TAG_H5:
    case GUMBO_TAG_H6:
    case GUMBO_TAG_STRONG:
    case GUMBO_TAG_EM:
    case GUMBO_TAG_S:
    case GUMBO_TAG_CODE:
    case GUMBO_TAG_PRE:
    case GUMBO_TAG_BLOCKQUOTE:
    case GUMBO_TAG_UL:
    case GUMBO_TAG_OL:
    case GUMBO_TAG_LI:
    case GUMBO_TAG_HR:
    case GUMBO_TAG_BR:
        return true;
    default:
        return false;
    }
}

// Tested before allowed, and no frame is pushed for these, so their content is never visited.
bool dropped(GumboTag tag)
{
    return tag == GUMBO_TAG_SCRIPT || tag == GUMBO_TAG_STYLE;
}

bool isVoid(GumboTag tag)
{
    return tag == GUMBO_TAG_HR || tag == GUMBO_TAG_BR;
}

// White space between blocks carries nothing; inside text-level elements it is kept.
bool blockContainer(const GumboNode* node)
{
    if (node->type == GUMBO_NODE_DOCUMENT)
        return true;
    if (node->type != GUMBO_NODE_ELEMENT)
        return false;
    // Paragraphs and headings are absent on purpose of the rule above: a line break between two em
    // elements in a paragraph is the space between two words.
    switch (node->v.element.tag) {
    case GUMBO_TAG_HTML:
    case GUMBO_TAG_BODY:
    case GUMBO_TAG_UL:
    case GUMBO_TAG_OL:
    case GUMBO_TAG_LI:
    case GUMBO_TAG_BLOCKQUOTE:
        return true;
    default:
        return false;
    }
}

// Needs at least one line feed: "\n  " qualifies, while a single space or an empty text does not.
bool isLineBreakOnly(const char* text)
{
    bool lineBreak = false;
    for (const char* c = text; *c; ++c) {
        if (*c == '\n')
            lineBreak = true;
        else if (*c != ' ' && *c != '\t' && *c != '\r')
            return false;
    }
    return lineBreak;
}

// The parser has already decoded character references, so a "<" that was escaped in the source
// arrives bare and must be escaped again. Quotes can stay, since this text goes between tags and
// not into attributes.
void appendEscaped(std::string& out, const char* text)
{
    for (const char* c = text; *c; ++c) {
        switch (*c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += *c;
        }
    }
}

std::string startAttribute(const GumboElement& element)
{
    const GumboAttribute* start = gumbo_get_attribute(&element.attributes, "start");
    if (!start)
        return {};
    // At most nine digits, so the number fits in 32 bits. Only the captured part is written: " 3 "
    // gives start="3", while "3a" gives no attribute.
    static const QRegularExpression integer(QStringLiteral("^\\s*(-?\\d{1,9})\\s*$"));
    const auto match = integer.match(QString::fromUtf8(start->value));
    if (!match.hasMatch())
        return {};
    return " start=\"" + match.captured(1).toStdString() + "\"";
}

// Null means the node type has no child list, which the walk treats like a finished node.
const GumboVector* childrenOf(const GumboNode* node)
{
    if (node->type == GUMBO_NODE_DOCUMENT)
        return &node->v.document.children;
    if (node->type == GUMBO_NODE_ELEMENT || node->type == GUMBO_NODE_TEMPLATE)
        return &node->v.element.children;
    return nullptr;
}

} // namespace

QString reduceMethodMarkup(const QString& markup)
{
    if (markup.isEmpty())
        return markup;
    // Owns the nodes that the frames below point to, so it has to outlive the walk.
    const html::Document doc(markup, html::Document::Mode::Fragment);
    if (doc.refused()) {
        // Too deeply nested to parse in reasonable time: keep the words, drop all markup.
        static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
        QString text = markup;
        text.remove(tags);
        // The ampersand is replaced first; later it would also hit the ones that the other two
        // replacements insert.
        text.replace(u'&', QLatin1String("&amp;"))
            .replace(u'<', QLatin1String("&lt;"))
            .replace(u'>', QLatin1String("&gt;"));
        return QLatin1String("<p>") + text + QLatin1String("</p>");
    }

    // Iterative walk: a frame is a node whose closing tag (if any) is still owed.
    std::string out;
    // next is the index of the child to visit when the walk returns to this frame; emitted records
    // whether a start tag was written.
    struct Frame {
        const GumboNode* node;
        unsigned next;
        bool emitted;
    };
    std::vector<Frame> stack{{doc.root(), 0, false}};
    while (!stack.empty()) {
        Frame& top = stack.back();
        const GumboVector* children = childrenOf(top.node);
        if (!children || top.next >= children->length) {
            if (top.emitted) {
                out += "</";
                out += gumbo_normalized_tagname(top.node->v.element.tag);
                out += '>';
            }
            stack.pop_back();
            continue;
        }
        const GumboNode* parent = top.node;
        // The index advances before anything is pushed, because push_back may move the frames and
        // leave top dangling. Nothing may use top after the push.
        const auto* child = static_cast<const GumboNode*>(children->data[top.next++]);
        switch (child->type) {
        case GUMBO_NODE_TEXT:
        case GUMBO_NODE_CDATA:
        case GUMBO_NODE_WHITESPACE:
            // Line breaks between blocks (as converters write them) carry nothing.
            if (!(blockContainer(parent) && isLineBreakOnly(child->v.text.text)))
                appendEscaped(out, child->v.text.text);
            break;
        case GUMBO_NODE_ELEMENT:
        case GUMBO_NODE_TEMPLATE: {
            const GumboTag tag = child->v.element.tag;
            if (dropped(tag))
                break;
            const bool keep = allowed(tag);
            if (keep) {
                out += '<';
                out += gumbo_normalized_tagname(tag);
                if (tag == GUMBO_TAG_OL)
                    out += startAttribute(child->v.element);
                out += '>';
                // Void elements are complete with their start tag, so they get no frame and
                // therefore no end tag.
                if (isVoid(tag))
                    break;
            }
            // An element that is not kept is pushed as well: a div around a paragraph adds no tags
            // of its own, yet the paragraph is still reached.
            stack.push_back({child, 0, keep});
            break;
        }
        default: // comments and the like
            break;
        }
    }
    return QString::fromStdString(out);
}

} // namespace pantrel::import
