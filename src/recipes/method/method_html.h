#pragma once
// The method's stored HTML subset and its QTextDocument form. Reading keeps what the editor
// understands (paragraphs, h1-h6, strong, em, s, code, pre/code, blockquote, ul, ol with start,
// li, hr, br); writing walks the blocks and emits only those elements, with no line breaks
// between them. Qt's own toHtml/toMarkdown are not used: they emit styles and leak state.
#include <QString>

class QTextDocument;
class QTextBlock;

namespace pantrel::recipes {

// Replaces the document's content with the method HTML (an empty text gives one empty
// paragraph). Block quotations are normalised into a quote level per block and ordered
// lists keep their start number (Qt 6.4 has none of its own).
void readMethodHtml(QTextDocument& doc, const QString& html);

// The document's serialisation; an emptied document gives "<p></p>".
QString writeMethodHtml(const QTextDocument& doc);

// Block properties the reader sets and the writer and the editor use.
int quoteLevel(const QTextBlock& block);
int orderedListStart(const QTextBlock& block); // 1 unless the block's list says otherwise

// Indentation of one quote level (what Qt's HTML reader gives a blockquote).
inline constexpr double kQuoteIndent = 40.0;

} // namespace pantrel::recipes
