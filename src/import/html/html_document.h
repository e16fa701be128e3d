#pragma once
// An inert HTML5 document: parsed once, never runs scripts or loads anything. Elements are
// addressed by index in document (pre-order) order so callers can walk the tree without
// recursion, however deeply the page nests its markup.
#include <QString>
#include <QStringView>
#include <memory>
#include <optional>
#include <vector>

struct GumboInternalNode;

namespace pantrel::import::html {

class Document {
public:
    enum class Mode { Page, Fragment }; // a fragment parses as the content of a div
    explicit Document(const QByteArray& utf8, Mode mode = Mode::Page);
    explicit Document(const QString& text, Mode mode = Mode::Page);
    ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    // True when parsing the text was refused (the document is then empty): it nests
    // elements so deeply that the parser's time grows with the square of the depth, or its
    // parsed form would outgrow a memory budget of a few times the text's size.
    bool refused() const { return m_refused; }

    // All elements in document order; an element's descendants are the indices
    // (index, end(index)) of this list.
    int elementCount() const { return int(m_elements.size()); }
    int subtreeEnd(int element) const { return m_elements[size_t(element)].end; }

    QString tagName(int element) const; // lower case, "" for unknown tags
    bool is(int element, const char* tag) const;
    std::optional<QString> attribute(int element, const char* name) const;
    // The concatenated text of every text node below the element (DOM textContent).
    QString textContent(int element) const;

    // Raw access for serialisers that walk the node tree themselves.
    const GumboInternalNode* node(int element) const { return m_elements[size_t(element)].node; }
    const GumboInternalNode* root() const;

private:
    struct Element {
        const GumboInternalNode* node;
        int end; // one past the last descendant
    };
    void index();

    struct Output;
    std::unique_ptr<Output> m_output;
    std::vector<Element> m_elements;
    bool m_refused = false;
};

// Parsing is refused above this estimated nesting depth; real pages stay below a few
// hundred, while ten thousand nested elements keep the parser busy for seconds.
constexpr int kMaxNestingDepth = 2000;

// A quick upper estimate of the element nesting of a text: start tags minus the end tags of
// elements still open, as they come, leaving out void elements, elements that close
// themselves implicitly, and the content of script, style and comments.
int estimatedNestingDepth(const QByteArray& utf8);

// DOM textContent of any node (iterative).
QString textContent(const GumboInternalNode* node);

// The text a reader sees below a node: like textContent, but without the content of script,
// style and template elements, and with a space where a line break or a block element (a
// paragraph, list item, heading, division, table cell) separates two pieces of text.
QString visibleText(const GumboInternalNode* node);

// Trims what a browser's String.prototype.trim removes: Unicode white space and U+FEFF.
QString trimmed(QStringView text);

} // namespace pantrel::import::html
