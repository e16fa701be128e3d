#include "html_document.h"

#include <QHash>
#include <gumbo.h>

#include <algorithm>
#include <cctype>
#include <csetjmp>
#include <cstddef>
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

// gumbo's memory: an arena that hands out pieces of larger chunks and frees them all at once
// with the document. Freeing is then a walk over a few chunks (gumbo's own free recurses, and
// a page with a few hundred thousand nested elements overflows the stack there), the many
// small allocations of parsing cost next to nothing, and parsing stops once a page needs
// more memory than its budget: some markup makes gumbo build a number of elements that grows
// with the square of the text (formatting elements reopened again and again). Pieces gumbo
// gives back stay in the arena until the end; real pages waste a third at most.
struct Allocations {
    struct alignas(std::max_align_t) Chunk {
        Chunk* previous;
    };
    static constexpr size_t kAlign = alignof(std::max_align_t);
    static constexpr size_t kFirstChunk = 16 * 1024;
    static constexpr size_t kLargestChunk = 1024 * 1024;

    Chunk* last = nullptr;
    char* cursor = nullptr;
    size_t left = 0;
    size_t nextChunk = kFirstChunk;
    size_t used = 0;
    size_t budget = 0;
    std::jmp_buf overBudget;

    char* newChunk(size_t size)
    {
        auto* chunk = static_cast<Chunk*>(std::malloc(sizeof(Chunk) + size));
        if (!chunk)
            std::abort();
        chunk->previous = last;
        last = chunk;
        return reinterpret_cast<char*>(chunk + 1);
    }

    void* take(size_t size)
    {
        size = (size + kAlign - 1) & ~(kAlign - 1);
        if (used + size > budget)
            std::longjmp(overBudget, 1); // only gumbo's C frames lie between here and setjmp
        used += size;
        if (size > left) {
            if (size > nextChunk / 4)
                return newChunk(size); // a piece of its own; the current chunk stays open
            cursor = newChunk(nextChunk);
            left = nextChunk;
            nextChunk = std::min(nextChunk * 2, kLargestChunk);
        }
        void* piece = cursor;
        cursor += size;
        left -= size;
        return piece;
    }

    void freeAll()
    {
        while (last) {
            Chunk* previous = last->previous;
            std::free(last);
            last = previous;
        }
        cursor = nullptr;
        left = 0;
        used = 0;
        nextChunk = kFirstChunk;
    }
};

void* allocate(void* userdata, size_t size)
{
    return static_cast<Allocations*>(userdata)->take(size);
}

void deallocate(void*, void*)
{
}

// Real pages stay below ten times their size in parsed form.
constexpr size_t kParseBudgetBase = 32u * 1024 * 1024;
constexpr size_t kParseBudgetPerByte = 16;

// Nothing with a destructor may live in this frame: the allocator jumps back into it.
GumboOutput* parseWithinBudget(GumboOptions* options, Allocations* allocations, const char* data,
                               size_t size)
{
    if (setjmp(allocations->overBudget) != 0) {
        allocations->freeAll();
        return nullptr;
    }
    return gumbo_parse_with_options(options, data, size);
}

} // namespace

struct Document::Output {
    GumboOptions options = kGumboDefaultOptions;
    Allocations allocations;
    GumboOutput* output = nullptr;
    ~Output() { allocations.freeAll(); }
};

Document::Document(const QByteArray& utf8, Mode mode) : m_output(std::make_unique<Output>())
{
    GumboOptions& options = m_output->options;
    if (mode == Mode::Fragment)
        options.fragment_context = GUMBO_TAG_DIV;
    options.allocator = allocate;
    options.deallocator = deallocate;
    options.userdata = &m_output->allocations;
    options.max_errors = 0; // parse errors are never read; gumbo copies its stack into each
    m_output->allocations.budget = kParseBudgetBase + kParseBudgetPerByte * size_t(utf8.size());
    m_refused = estimatedNestingDepth(utf8) > kMaxNestingDepth;
    if (!m_refused) {
        m_output->output = parseWithinBudget(&options, &m_output->allocations, utf8.constData(),
                                             size_t(utf8.size()));
        m_refused = !m_output->output;
    }
    if (m_refused)
        m_output->output = gumbo_parse_with_options(&options, "", 0);
    index();
}

Document::Document(const QString& text, Mode mode) : Document(text.toUtf8(), mode)
{
}

Document::~Document() = default;

const GumboInternalNode* Document::root() const
{
    return m_output->output->document;
}

void Document::index()
{
    // Pre-order walk with an explicit stack; each element's end index is filled in once
    // its last descendant has been listed.
    struct Frame {
        const GumboNode* node;
        unsigned next;
        int element; // index in m_elements, -1 for the document
    };
    std::vector<Frame> stack{{m_output->output->document, 0, -1}};
    while (!stack.empty()) {
        Frame& top = stack.back();
        const GumboVector* children = childrenOf(top.node);
        if (!children || top.next >= children->length) {
            if (top.element >= 0)
                m_elements[size_t(top.element)].end = int(m_elements.size());
            stack.pop_back();
            continue;
        }
        const auto* child = static_cast<const GumboNode*>(children->data[top.next++]);
        if (isElement(child)) {
            m_elements.push_back({child, 0});
            stack.push_back({child, 0, int(m_elements.size()) - 1});
        }
    }
}

QString Document::tagName(int element) const
{
    const GumboNode* node = m_elements[size_t(element)].node;
    if (node->v.element.tag == GUMBO_TAG_UNKNOWN) {
        GumboStringPiece piece = node->v.element.original_tag;
        gumbo_tag_from_original_text(&piece);
        return QString::fromUtf8(piece.data, qsizetype(piece.length)).toLower();
    }
    return QString::fromLatin1(gumbo_normalized_tagname(node->v.element.tag));
}

bool Document::is(int element, const char* tag) const
{
    return m_elements[size_t(element)].node->v.element.tag == gumbo_tag_enum(tag);
}

std::optional<QString> Document::attribute(int element, const char* name) const
{
    const GumboAttribute* attr =
        gumbo_get_attribute(&m_elements[size_t(element)].node->v.element.attributes, name);
    if (!attr)
        return std::nullopt;
    return QString::fromUtf8(attr->value);
}

QString Document::textContent(int element) const
{
    return html::textContent(m_elements[size_t(element)].node);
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
    QHash<QByteArray, int> open; // open elements by name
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
            // Only an end tag whose element is open closes anything; a stray one (</x> with
            // no x open) leaves the parser's nesting as it is.
            if (int& count = open[name]; count > 0) {
                --count;
                depth = std::max(0, depth - 1);
            }
            i = close;
            continue;
        }
        if (data[close - 1] == '/') { // <x/> opens nothing in foreign content
            i = close;
            continue;
        }
        ++open[name];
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

QString visibleText(const GumboInternalNode* root)
{
    std::string text;
    bool pendingBreak = false;
    auto separate = [&] {
        if (!text.empty())
            pendingBreak = true;
    };
    // Block elements are pushed a second time below their children, to mark their end.
    struct Step {
        const GumboNode* node;
        bool closing;
    };
    std::vector<Step> stack{{root, false}};
    while (!stack.empty()) {
        const Step step = stack.back();
        stack.pop_back();
        const GumboNode* node = step.node;
        if (node->type == GUMBO_NODE_TEXT || node->type == GUMBO_NODE_CDATA ||
            node->type == GUMBO_NODE_WHITESPACE) {
            const char* piece = node->v.text.text;
            if (pendingBreak && *piece && !std::isspace(uchar(text.back())) &&
                !std::isspace(uchar(*piece)))
                text += ' ';
            pendingBreak = false;
            text += piece;
            continue;
        }
        if (node->type == GUMBO_NODE_COMMENT || node->type == GUMBO_NODE_TEMPLATE)
            continue;
        bool block = false;
        if (node->type == GUMBO_NODE_ELEMENT) {
            switch (node->v.element.tag) {
            case GUMBO_TAG_SCRIPT:
            case GUMBO_TAG_STYLE:
            case GUMBO_TAG_NOSCRIPT:
                continue;
            case GUMBO_TAG_BR:
            case GUMBO_TAG_P:
            case GUMBO_TAG_DIV:
            case GUMBO_TAG_LI:
            case GUMBO_TAG_UL:
            case GUMBO_TAG_OL:
            case GUMBO_TAG_H1:
            case GUMBO_TAG_H2:
            case GUMBO_TAG_H3:
            case GUMBO_TAG_H4:
            case GUMBO_TAG_H5:
            case GUMBO_TAG_H6:
            case GUMBO_TAG_TD:
            case GUMBO_TAG_TH:
            case GUMBO_TAG_TR:
            case GUMBO_TAG_DT:
            case GUMBO_TAG_DD:
            case GUMBO_TAG_BLOCKQUOTE:
            case GUMBO_TAG_SECTION:
            case GUMBO_TAG_ARTICLE:
            case GUMBO_TAG_HR:
                block = true;
                break;
            default:
                break;
            }
        }
        if (block)
            separate();
        if (step.closing)
            continue;
        if (block)
            stack.push_back({node, true});
        if (const GumboVector* children = childrenOf(node)) {
            for (unsigned i = children->length; i > 0; --i)
                stack.push_back({static_cast<const GumboNode*>(children->data[i - 1]), false});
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
