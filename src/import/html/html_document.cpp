#include "html_document.h"

#include <gumbo.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

namespace pantrel::import::html {

namespace {

const GumboVector* childrenOf(const GumboNode* node)
{
    switch (node->type) {
    case GUMBO_NODE_DOCUMENT:
        return &node->v.document.children;
    case GUMBO_NODE_ELEMENT:
    case GUMBO_NODE_TEMPLATE:
        return &node->v.element.children;
    default:
        return nullptr;
    }
}

bool isElement(const GumboNode* node)
{
    return node->type == GUMBO_NODE_ELEMENT || node->type == GUMBO_NODE_TEMPLATE;
}

// gumbo frees its tree recursively, which a page with a few hundred thousand nested
// elements turns into a stack overflow. Such trees are made flat before they are freed:
// every node becomes a direct child of the document, so freeing recurses one level only.
// gumbo's default allocator is malloc/free, which is what the new child list uses.
void flattenForDestruction(GumboOutput* output)
{
    std::vector<GumboNode*> all;
    std::vector<GumboNode*> stack{output->document};
    while (!stack.empty()) {
        GumboNode* node = stack.back();
        stack.pop_back();
        if (node != output->document)
            all.push_back(node);
        if (auto* children = const_cast<GumboVector*>(childrenOf(node))) {
            for (unsigned i = 0; i < children->length; ++i)
                stack.push_back(static_cast<GumboNode*>(children->data[i]));
            if (node != output->document)
                children->length = 0;
        }
    }
    GumboVector& top = output->document->v.document.children;
    auto** data = static_cast<void**>(std::malloc(sizeof(void*) * (all.size() + 1)));
    if (!data)
        std::abort();
    std::memcpy(data, all.data(), sizeof(void*) * all.size());
    std::free(top.data);
    top.data = data;
    top.length = unsigned(all.size());
    top.capacity = unsigned(all.size() + 1);
}

constexpr int kFlattenDepth = 256;

} // namespace

struct Document::Output {
    GumboOptions options = kGumboDefaultOptions;
    GumboOutput* output = nullptr;
    int maxDepth = 0;
    ~Output()
    {
        if (!output)
            return;
        if (maxDepth > kFlattenDepth)
            flattenForDestruction(output);
        gumbo_destroy_output(&options, output);
    }
};

Document::Document(const QByteArray& utf8, Mode mode) : output_(std::make_unique<Output>())
{
    if (mode == Mode::Fragment)
        output_->options.fragment_context = GUMBO_TAG_DIV;
    refused_ = estimatedNestingDepth(utf8) > kMaxNestingDepth;
    const QByteArray& text = refused_ ? QByteArray() : utf8;
    output_->output =
        gumbo_parse_with_options(&output_->options, text.constData(), size_t(text.size()));
    index();
}

Document::Document(const QString& text, Mode mode) : Document(text.toUtf8(), mode)
{
}

Document::~Document() = default;

const GumboInternalNode* Document::root() const
{
    return output_->output->document;
}

void Document::index()
{
    // Pre-order walk with an explicit stack; each element's end index is filled in once
    // its last descendant has been listed.
    struct Frame {
        const GumboNode* node;
        unsigned next;
        int element; // index in elements_, -1 for the document
    };
    std::vector<Frame> stack{{output_->output->document, 0, -1}};
    while (!stack.empty()) {
        Frame& top = stack.back();
        const GumboVector* children = childrenOf(top.node);
        if (!children || top.next >= children->length) {
            if (top.element >= 0)
                elements_[size_t(top.element)].end = int(elements_.size());
            stack.pop_back();
            continue;
        }
        const auto* child = static_cast<const GumboNode*>(children->data[top.next++]);
        if (isElement(child)) {
            elements_.push_back({child, 0});
            stack.push_back({child, 0, int(elements_.size()) - 1});
            output_->maxDepth = std::max(output_->maxDepth, int(stack.size()));
        }
    }
}

QString Document::tagName(int element) const
{
    const GumboNode* node = elements_[size_t(element)].node;
    if (node->v.element.tag == GUMBO_TAG_UNKNOWN) {
        GumboStringPiece piece = node->v.element.original_tag;
        gumbo_tag_from_original_text(&piece);
        return QString::fromUtf8(piece.data, qsizetype(piece.length)).toLower();
    }
    return QString::fromLatin1(gumbo_normalized_tagname(node->v.element.tag));
}

bool Document::is(int element, const char* tag) const
{
    return elements_[size_t(element)].node->v.element.tag == gumbo_tag_enum(tag);
}

std::optional<QString> Document::attribute(int element, const char* name) const
{
    const GumboAttribute* attr =
        gumbo_get_attribute(&elements_[size_t(element)].node->v.element.attributes, name);
    if (!attr)
        return std::nullopt;
    return QString::fromUtf8(attr->value);
}

QString Document::textContent(int element) const
{
    return html::textContent(elements_[size_t(element)].node);
}

int estimatedNestingDepth(const QByteArray& utf8)
{
    static const char* const shallow[] = {"area",  "base",  "br",   "col",  "embed",   "hr",
                                          "img",   "input", "link", "meta", "param",   "source",
                                          "track", "wbr",   "p",    "li",   "option",  "td",
                                          "th",    "tr",    "dt",   "dd",   "!doctype"};
    const QByteArray lower = utf8.toLower();
    const char* data = lower.constData();
    const qsizetype size = lower.size();
    int depth = 0;
    int deepest = 0;
    for (qsizetype i = 0; i < size; ++i) {
        if (data[i] != '<' || i + 1 >= size)
            continue;
        if (data[i + 1] == '!' && i + 3 < size && data[i + 2] == '-' && data[i + 3] == '-') {
            const qsizetype end = lower.indexOf("-->", i + 4);
            if (end < 0)
                break;
            i = end + 2;
            continue;
        }
        const bool closing = data[i + 1] == '/';
        qsizetype begin = i + (closing ? 2 : 1);
        qsizetype end = begin;
        while (end < size &&
               (std::isalnum(uchar(data[end])) || data[end] == '!' || data[end] == '-'))
            ++end;
        if (end == begin || !(std::isalpha(uchar(data[begin])) || data[begin] == '!'))
            continue;
        const QByteArray name(data + begin, end - begin);
        if (std::any_of(std::begin(shallow), std::end(shallow),
                        [&](const char* s) { return name == s; }))
            continue;
        const qsizetype close = lower.indexOf('>', end);
        if (close < 0)
            break;
        if (closing) {
            depth = std::max(0, depth - 1);
            i = close;
            continue;
        }
        if (data[close - 1] == '/') { // <x/> opens nothing in foreign content
            i = close;
            continue;
        }
        deepest = std::max(deepest, ++depth);
        i = close;
        if (name == "script" || name == "style" || name == "textarea" || name == "title") {
            const qsizetype endTag = lower.indexOf("</" + name, close);
            if (endTag < 0)
                break;
            i = endTag - 1;
        }
    }
    return deepest;
}

QString textContent(const GumboInternalNode* root)
{
    std::string text;
    std::vector<const GumboNode*> stack{root};
    while (!stack.empty()) {
        const GumboNode* node = stack.back();
        stack.pop_back();
        switch (node->type) {
        case GUMBO_NODE_TEXT:
        case GUMBO_NODE_CDATA:
        case GUMBO_NODE_WHITESPACE:
            text += node->v.text.text;
            break;
        default:
            if (const GumboVector* children = childrenOf(node)) {
                for (unsigned i = children->length; i > 0; --i)
                    stack.push_back(static_cast<const GumboNode*>(children->data[i - 1]));
            }
        }
    }
    return QString::fromStdString(text);
}

QString trimmed(QStringView text)
{
    auto blank = [](QChar c) { return c.isSpace() || c == QChar(0xFEFF); };
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && blank(text[begin]))
        ++begin;
    while (end > begin && blank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin).toString();
}

} // namespace pantrel::import::html
