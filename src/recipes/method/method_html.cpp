/*
 * Converts the method's HTML into a QTextDocument and back. Reading lets Qt parse the text, then
 * walks the blocks to record what the writer needs later: a quote level on the blocks and a start
 * number on each ordered list. Writing walks the blocks once, holding the open quotes in a counter
 * and the open lists in a stack, while paragraph, heading and list text goes through the inline
 * writer, which escapes it and nests the marks. Quote levels and start numbers pass between the
 * two directions only as format properties.
 */
#include "recipes/method/method_html.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <vector>

namespace pantrel::recipes {
namespace {

// The ordered list's first number, kept in the list format (Qt 6.4 drops the attribute).
constexpr int kListStartProperty = QTextFormat::UserProperty + 1;

// Quotation marks pass through unchanged, because the callers place the result between tags and
// not inside an attribute.
QString escapeText(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'&':
            out += QStringLiteral("&amp;");
            break;
        case u'<':
            out += QStringLiteral("&lt;");
            break;
        case u'>':
            out += QStringLiteral("&gt;");
            break;
        case 0x2028:
            out += QStringLiteral("<br>");
            break; // a line break inside the block
        case 0xFFFC:
            break; // an embedded object (image) the subset cannot hold
        default:
            out += c;
        }
    }
    return out;
}

// Start numbers of the <ol> elements in document order (1 when absent or unreadable).
std::vector<int> orderedListStarts(const QString& html)
{
    // The word boundary keeps longer tag names that begin with "ol" from matching. Group 1 is the
    // attribute text up to the closing bracket.
    static const QRegularExpression olTag(QStringLiteral("<ol\\b([^>]*)>"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression startAttr(QStringLiteral("\\bstart\\s*=\\s*[\"']?\\s*(-?\\d+)"),
                                              QRegularExpression::CaseInsensitiveOption);
    std::vector<int> starts;
    for (auto it = olTag.globalMatch(html); it.hasNext();) {
        const auto m = startAttr.match(it.next().captured(1));
        bool ok = false;
        // toInt clears ok when the digits do not fit an int, and that list then starts at 1. An ol
        // with start="3" followed by one without the attribute gives {3, 1}.
        const int start = m.hasMatch() ? m.captured(1).toInt(&ok) : 1;
        starts.push_back(ok ? start : 1);
    }
    return starts;
}

// Letter and roman styles count as ordered, but the writer gives back only the ol element and its
// start number, not the style.
bool isOrdered(const QTextList* list)
{
    const auto style = list->format().style();
    return style == QTextListFormat::ListDecimal || style == QTextListFormat::ListLowerAlpha ||
           style == QTextListFormat::ListUpperAlpha || style == QTextListFormat::ListLowerRoman ||
           style == QTextListFormat::ListUpperRoman;
}

// The presence of the property marks the rule; its value does not matter.
bool isHorizontalRule(const QTextBlock& block)
{
    return block.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth);
}

// The list test matters to the writer's look-ahead, which would otherwise pull a following
// non-breaking list item into the code block.
bool isCodeBlock(const QTextBlock& block)
{
    return block.blockFormat().nonBreakableLines() && !block.textList();
}

bool isCodeFont(const QTextCharFormat& f)
{
    if (f.fontFixedPitch())
        return true;
    // Families are compared as whole names without regard to case, so "Courier" matches while a
    // longer name that merely contains it does not.
    const QStringList families = f.fontFamilies().toStringList();
    return families.contains(QStringLiteral("monospace"), Qt::CaseInsensitive) ||
           families.contains(QStringLiteral("courier"), Qt::CaseInsensitive);
}

// Inline marks in their nesting order, outermost first.
enum Mark { Strong, Em, Strike, Code, MarkCount };
// Both arrays are indexed by Mark, so their entries must stay in the enum's order.
const char* const kOpen[] = {"<strong>", "<em>", "<s>", "<code>"};
const char* const kClose[] = {"</strong>", "</em>", "</s>", "</code>"};

// Writes the block's fragments with as few tag changes as the fixed nesting order allows. A
// heading passes allowStrong as false, so its bold weight adds no mark.
QString inlineHtml(const QTextBlock& block, bool allowStrong)
{
    QString out;
    std::vector<Mark> open;
    auto closeTo = [&](std::size_t keep) {
        while (open.size() > keep) {
            out += QLatin1String(kClose[open.back()]);
            open.pop_back();
        }
    };
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (!fragment.isValid())
            continue;
        const QTextCharFormat f = fragment.charFormat();
        // The marks are pushed in enum order; the prefix comparison below depends on that.
        std::vector<Mark> want;
        if (allowStrong && f.fontWeight() >= QFont::DemiBold)
            want.push_back(Strong);
        if (f.fontItalic())
            want.push_back(Em);
        if (f.fontStrikeOut())
            want.push_back(Strike);
        if (isCodeFont(f))
            want.push_back(Code);
        // Marks shared from the outside in stay open, the rest are closed and the new ones opened.
        // Going from {Strong, Em} to {Strong, Code} keeps one and writes the closing em, then the
        // opening code. Going from {Strong, Em} to {Em} shares nothing, so both close and em opens
        // again.
        std::size_t common = 0;
        while (common < open.size() && common < want.size() && open[common] == want[common])
            ++common;
        closeTo(common);
        for (std::size_t i = common; i < want.size(); ++i) {
            out += QLatin1String(kOpen[want[i]]);
            open.push_back(want[i]);
        }
        out += escapeText(fragment.text());
    }
    closeTo(0);
    return out;
}

bool inTable(const QTextBlock& block)
{
    // previous() on the first block and next() on the last give an invalid block, which counts as
    // outside a table.
    return block.isValid() && QTextCursor(block).currentTable() != nullptr;
}

// The empty blocks Qt puts around a table (tables are not part of the subset; their cell
// texts stay as paragraphs).
bool isTableSpacer(const QTextBlock& block)
{
    return block.text().isEmpty() && !inTable(block) &&
           (inTable(block.previous()) || inTable(block.next()));
}

} // namespace

// A block without the property yields an invalid variant, which converts to level 0.
int quoteLevel(const QTextBlock& block)
{
    return block.blockFormat().property(QTextFormat::BlockQuoteLevel).toInt();
}

int orderedListStart(const QTextBlock& block)
{
    const QTextList* list = block.textList();
    if (!list)
        return 1;
    const QVariant v = list->format().property(kListStartProperty);
    return v.isValid() ? v.toInt() : 1;
}

void readMethodHtml(QTextDocument& doc, const QString& html)
{
    // Turning undo off drops the old history and keeps the load itself out of it, so the user
    // cannot undo back past the loaded text.
    doc.setUndoRedoEnabled(false);
    doc.setHtml(html);
    const std::vector<int> starts = orderedListStarts(html);
    std::size_t nextStart = 0;
    std::vector<QTextList*> seenLists;

    QTextCursor cursor(&doc);
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        // Qt marks only the first paragraph of a blockquote with its level, but indents every
        // one of them: the indentation is the reliable measure of the quote depth.
        QTextBlockFormat bf = block.blockFormat();
        // Rounds to the nearest whole level: a margin of 80 gives 2.5, cut to 2, and a margin of 0
        // gives 0.
        const int level = int(bf.leftMargin() / kQuoteIndent + 0.5);
        if (level != quoteLevel(block)) {
            // setBlockFormat replaces the whole format, so the level is added to a copy of the
            // existing one and the margins and other properties survive.
            bf.setProperty(QTextFormat::BlockQuoteLevel, level);
            cursor.setPosition(block.position());
            cursor.setBlockFormat(bf);
        }
        QTextList* list = block.textList();
        // A list spans several blocks but uses up one start number, taken at its first block. The
        // pairing is purely by order: the second ordered list met in the walk gets the number of
        // the second ol tag in the text.
        if (list && isOrdered(list) &&
            std::find(seenLists.begin(), seenLists.end(), list) == seenLists.end()) {
            seenLists.push_back(list);
            QTextListFormat lf = list->format();
            lf.setProperty(kListStartProperty, nextStart < starts.size() ? starts[nextStart] : 1);
            ++nextStart;
            list->setFormat(lf);
        }
    }
    // Undo comes back only after the format changes above, and the flag is cleared last because
    // those changes mark the document as modified.
    doc.setUndoRedoEnabled(true);
    doc.setModified(false);
}

// Each block first settles the quote depth, then the lists, and only then writes its own element,
// so the tags always close in the reverse of the order they opened.
QString writeMethodHtml(const QTextDocument& doc)
{
    QString out;
    int openQuotes = 0;
    struct OpenList {
        const QTextList* list;
        int indent;
    };
    std::vector<OpenList> lists;
    // Every list on the stack has an item still open, so the item's end tag comes with the list's.
    auto closeList = [&] {
        out += isOrdered(lists.back().list) ? QStringLiteral("</li></ol>")
                                            : QStringLiteral("</li></ul>");
        lists.pop_back();
    };
    auto closeAllLists = [&] {
        while (!lists.empty())
            closeList();
    };

    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        if (isTableSpacer(block))
            continue;
        const int level = quoteLevel(block);
        // Lists are closed before the depth changes, since they were opened inside the current
        // quote. Going from level 2 to 1 writes one closing tag; from 0 to 2, two opening ones.
        if (level != openQuotes) {
            closeAllLists();
            for (; openQuotes > level; --openQuotes)
                out += QStringLiteral("</blockquote>");
            for (; openQuotes < level; ++openQuotes)
                out += QStringLiteral("<blockquote>");
        }

        if (const QTextList* list = block.textList()) {
            const int indent = list->format().indent();
            // Closes deeper lists and a different list at the same indent, but leaves shallower
            // ones open so that a nested list lands inside their current item. With "a" and "c" in
            // a list at indent 1 and "b" in one at indent 2, "b" opens inside the item of "a", and
            // "c" closes the inner list and starts the next item.
            while (!lists.empty() && (lists.back().indent > indent ||
                                      (lists.back().indent == indent && lists.back().list != list)))
                closeList();
            if (!lists.empty() && lists.back().list == list) {
                out += QStringLiteral("</li><li>");
            } else {
                if (isOrdered(list)) {
                    const int start = orderedListStart(block);
                    out += start == 1 ? QStringLiteral("<ol>")
                                      : QStringLiteral("<ol start=\"%1\">").arg(start);
                } else {
                    out += QStringLiteral("<ul>");
                }
                out += QStringLiteral("<li>");
                lists.push_back({list, indent});
            }
            out += QStringLiteral("<p>") + inlineHtml(block, true) + QStringLiteral("</p>");
            continue;
        }

        closeAllLists();
        if (isHorizontalRule(block)) {
            out += QStringLiteral("<hr>");
        } else if (isCodeBlock(block)) {
            // Consecutive non-breaking lines at the same quote depth form one code block.
            QStringList lines{escapeText(block.text())};
            // The inner loop moves the outer loop's block forward, so the lines gathered here are
            // not written a second time.
            while (block.next().isValid() && isCodeBlock(block.next()) &&
                   quoteLevel(block.next()) == level) {
                block = block.next();
                lines.append(escapeText(block.text()));
            }
            out +=
                QStringLiteral("<pre><code>") + lines.join(u'\n') + QStringLiteral("</code></pre>");
        } else if (const int h = block.blockFormat().headingLevel(); h >= 1 && h <= 6) {
            // Headings are drawn bold; that weight is not a <strong> of the user's.
            out += QStringLiteral("<h%1>").arg(h) + inlineHtml(block, false) +
                   QStringLiteral("</h%1>").arg(h);
        } else {
            out += QStringLiteral("<p>") + inlineHtml(block, true) + QStringLiteral("</p>");
        }
    }
    closeAllLists();
    for (; openQuotes > 0; --openQuotes)
        out += QStringLiteral("</blockquote>");
    return out.isEmpty() ? QStringLiteral("<p></p>") : out;
}

} // namespace pantrel::recipes
