/*
 * Turns toolbar commands into edits of a QTextDocument and reads the toolbar's state back from it.
 * Queries and commands alike build a fresh cursor from the stored selection, so that selection
 * must be current before a command runs. Edits reach the owner through the document's
 * contentsChanged signal, which raises edited unless a load is in progress. Commands that change
 * whole blocks group their steps in one edit block, so a single undo takes them back.
 */
#include "recipes/method/method_editor.h"

#include "recipes/method/method_html.h"

#include <QFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

namespace pantrel::recipes {
namespace {

// Heading sizes as Qt's HTML reader gives them (h1 largest).
int headingSizeAdjustment(int level)
{
    // Level 1 gives 3, level 4 gives 0 and level 6 gives -2; level 0, a paragraph, also gives 0,
    // which removes a former heading's size.
    return level >= 1 && level <= 6 ? 4 - level : 0;
}

// Level and margins are set together so that the look matches the stored level; level 0 clears
// both margins.
void applyQuoteLevel(QTextBlockFormat& f, int level)
{
    f.setProperty(QTextFormat::BlockQuoteLevel, level);
    f.setLeftMargin(level * kQuoteIndent);
    f.setRightMargin(level * kQuoteIndent);
}

} // namespace

MethodEditor::MethodEditor(QTextDocument* document, QObject* parent) : QObject(parent)
{
    setDocument(document ? document : new QTextDocument(this));
}

void MethodEditor::setDocument(QTextDocument* document)
{
    if (m_doc == document)
        return;
    // Without this, edits to the old document would still raise edited here.
    if (m_doc)
        disconnect(m_doc, nullptr, this, nullptr);
    m_doc = document;
    connectDocument();
    emit formatChanged();
}

void MethodEditor::connectDocument()
{
    if (!m_doc)
        return;
    connect(m_doc, &QTextDocument::contentsChanged, this, [this] {
        if (!m_loading)
            emit edited();
        emit formatChanged();
    });
    connect(m_doc, &QTextDocument::undoAvailable, this, &MethodEditor::undoStateChanged);
    connect(m_doc, &QTextDocument::redoAvailable, this, &MethodEditor::undoStateChanged);
}

void MethodEditor::load(const QString& html)
{
    // Reading the HTML changes the document, and the flag keeps that from being reported as a
    // user's edit.
    m_loading = true;
    readMethodHtml(*m_doc, html);
    m_doc->clearUndoRedoStacks();
    m_loading = false;
    select(0, 0);
    // select returns early when the selection was already 0, 0, so the new content's format is
    // announced here in any case.
    emit formatChanged();
    emit undoStateChanged();
}

QString MethodEditor::html() const
{
    return writeMethodHtml(*m_doc);
}

void MethodEditor::setSelectionStart(int pos)
{
    select(pos, m_end);
}
void MethodEditor::setSelectionEnd(int pos)
{
    select(m_start, pos);
}

void MethodEditor::select(int start, int end)
{
    // characterCount includes the final paragraph separator: "abc" counts 4, so the last cursor
    // position is 3, and an empty document allows just 0. Start may lie after end; the order is
    // kept.
    const int last = m_doc->characterCount() - 1;
    start = std::clamp(start, 0, last);
    end = std::clamp(end, 0, last);
    if (start == m_start && end == m_end)
        return;
    m_start = start;
    m_end = end;
    emit selectionChanged();
    emit formatChanged();
}

// The anchor is at m_start and the position at m_end. Block and character queries on this cursor
// therefore look at the m_end side of a selection, charFormat normally at the character just
// before it.
QTextCursor MethodEditor::cursor() const
{
    QTextCursor c(m_doc);
    c.setPosition(m_start);
    c.setPosition(m_end, QTextCursor::KeepAnchor);
    return c;
}

// The format at the selection: of its first character, or the one typing would use.
bool MethodEditor::isBold() const
{
    // toggleHeading makes heading text bold, so weight inside a heading doesn't count as the
    // user's bold.
    return cursor().block().blockFormat().headingLevel() == 0 &&
           cursor().charFormat().fontWeight() >= QFont::DemiBold;
}
bool MethodEditor::isItalic() const
{
    return cursor().charFormat().fontItalic();
}
bool MethodEditor::isStrikethrough() const
{
    return cursor().charFormat().fontStrikeOut();
}
bool MethodEditor::isCode() const
{
    const QTextCharFormat f = cursor().charFormat();
    return f.fontFixedPitch() ||
           f.fontFamilies().toStringList().contains(QStringLiteral("monospace"));
}

bool MethodEditor::inBulletList() const
{
    const QTextList* list = cursor().currentList();
    return list && list->format().style() == QTextListFormat::ListDisc;
}

bool MethodEditor::inOrderedList() const
{
    const QTextList* list = cursor().currentList();
    return list && list->format().style() == QTextListFormat::ListDecimal;
}

bool MethodEditor::inBlockquote() const
{
    return quoteLevel(cursor().block()) > 0;
}

QString MethodEditor::blockTypeLabel() const
{
    const QTextBlock block = cursor().block();
    const int h = block.blockFormat().headingLevel();
    if (h >= 1 && h <= 3)
        return tr("Heading %1").arg(h);
    // Levels 4 to 6 fail both tests and end as "Text", as do list items without a heading level
    // and blocks with non-breakable lines.
    if (h == 0 && !block.textList() && !block.blockFormat().nonBreakableLines())
        return tr("Paragraph");
    return tr("Text");
}

void MethodEditor::mergeCharFormatOnSelection(const QTextCharFormat& format)
{
    QTextCursor c = cursor();
    // With just a caret, the format goes to the word around it.
    if (!c.hasSelection())
        c.select(QTextCursor::WordUnderCursor);
    c.mergeCharFormat(format);
    emit formatChanged();
}

void MethodEditor::toggleBold()
{
    QTextCharFormat f;
    // The state read at m_end decides for the whole range: if the text there is bold, a partly
    // bold selection becomes normal throughout.
    f.setFontWeight(isBold() ? QFont::Normal : QFont::Bold);
    mergeCharFormatOnSelection(f);
}

void MethodEditor::toggleItalic()
{
    QTextCharFormat f;
    f.setFontItalic(!isItalic());
    mergeCharFormatOnSelection(f);
}

void MethodEditor::toggleStrikethrough()
{
    QTextCharFormat f;
    f.setFontStrikeOut(!isStrikethrough());
    mergeCharFormatOnSelection(f);
}

void MethodEditor::toggleCode()
{
    QTextCharFormat f;
    if (isCode()) {
        f.setFontFixedPitch(false);
        // A merge leaves unset properties alone, so the empty family list must be set explicitly;
        // otherwise "monospace" would stay and isCode would remain true.
        f.setFontFamilies(QStringList());
    } else {
        f.setFontFixedPitch(true);
        f.setFontFamilies(QStringList{QStringLiteral("monospace")});
    }
    mergeCharFormatOnSelection(f);
}

void MethodEditor::setParagraph()
{
    // Level 0 gives a paragraph whether or not the block is a heading now, because a match with
    // the current level also yields 0.
    toggleHeading(0);
}

void MethodEditor::toggleHeading(int level)
{
    QTextCursor c = cursor();
    const int current = c.block().blockFormat().headingLevel();
    if (level == current)
        level = 0;
    c.beginEditBlock();
    QTextBlockFormat bf = c.blockFormat();
    bf.setHeadingLevel(level);
    // If this stayed set, a block turned back into a paragraph would still be labelled "Text".
    bf.setNonBreakableLines(false);
    c.setBlockFormat(bf);
    // The heading's look lives in its characters, as Qt's reader puts it there.
    QTextCharFormat cf;
    cf.setFontWeight(level ? QFont::Bold : QFont::Normal);
    cf.setProperty(QTextFormat::FontSizeAdjustment, headingSizeAdjustment(level));
    // Widens the range to whole blocks: a caret at 4 in a block spanning 0 to 9 restyles 0 to 9.
    QTextCursor whole = c;
    whole.setPosition(c.selectionStart());
    whole.movePosition(QTextCursor::StartOfBlock);
    whole.setPosition(c.selectionEnd(), QTextCursor::KeepAnchor);
    whole.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    whole.mergeCharFormat(cf);
    // An empty block has no characters to carry the look, so the block's own character format gets
    // it too.
    whole.mergeBlockCharFormat(cf);
    c.endEditBlock();
    emit formatChanged();
}

void MethodEditor::toggleList(bool ordered)
{
    const auto style = ordered ? QTextListFormat::ListDecimal : QTextListFormat::ListDisc;
    QTextCursor c = cursor();
    c.beginEditBlock();
    if (QTextList* list = c.currentList()) {
        if (list->format().style() == style) {
            // Leave the list: every selected block becomes a paragraph again.
            QTextBlock block = m_doc->findBlock(c.selectionStart());
            const QTextBlock last = m_doc->findBlock(c.selectionEnd());
            while (block.isValid()) {
                if (QTextList* l = block.textList())
                    l->remove(block);
                QTextCursor bc(block);
                // Read after the removal: list membership is part of the block format, so an
                // earlier copy would put the block back in the list.
                QTextBlockFormat bf = block.blockFormat();
                bf.setIndent(0);
                bc.setBlockFormat(bf);
                if (block == last)
                    break;
                block = block.next();
            }
        } else {
            // The style belongs to the list, so items outside the selection change with it.
            QTextListFormat lf = list->format();
            lf.setStyle(style);
            list->setFormat(lf);
        }
    } else {
        QTextBlockFormat bf = c.blockFormat();
        bf.setHeadingLevel(0);
        c.setBlockFormat(bf);
        c.createList(style);
    }
    c.endEditBlock();
    emit formatChanged();
}

void MethodEditor::toggleBulletList()
{
    toggleList(false);
}
void MethodEditor::toggleOrderedList()
{
    toggleList(true);
}

void MethodEditor::toggleBlockquote()
{
    QTextCursor c = cursor();
    // Decided once, from the block at m_end, so a mixed selection ends up uniform; a nested quote
    // of level 2 also drops straight to 0.
    const int level = inBlockquote() ? 0 : 1;
    c.beginEditBlock();
    QTextBlock block = m_doc->findBlock(c.selectionStart());
    const QTextBlock last = m_doc->findBlock(c.selectionEnd());
    while (block.isValid()) {
        QTextCursor bc(block);
        QTextBlockFormat bf = block.blockFormat();
        applyQuoteLevel(bf, level);
        bc.setBlockFormat(bf);
        if (block == last)
            break;
        block = block.next();
    }
    c.endEditBlock();
    emit formatChanged();
}

void MethodEditor::insertHorizontalRule()
{
    QTextCursor c = cursor();
    c.beginEditBlock();
    // Dropping the selection keeps insertBlock from deleting the selected text, and moving to the
    // block's end keeps it from splitting the line.
    c.setPosition(c.selectionEnd());
    c.movePosition(QTextCursor::EndOfBlock);
    QTextBlockFormat rule;
    rule.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth,
                     QTextLength(QTextLength::PercentageLength, 100));
    c.insertBlock(rule, QTextCharFormat());
    // The rule is an empty block of its own; this plain one after it takes further typing. In
    // "Soup" with the selection ending at 2, the cursor goes to 4, the rule to 5 and the caret to
    // 6.
    c.insertBlock(QTextBlockFormat(), QTextCharFormat());
    c.endEditBlock();
    select(c.position(), c.position());
    emit formatChanged();
}

bool MethodEditor::canUndo() const
{
    return m_doc->isUndoAvailable();
}
bool MethodEditor::canRedo() const
{
    return m_doc->isRedoAvailable();
}
void MethodEditor::undo()
{
    // This changes the contents like typing does, so edited fires and the result is reported as
    // well.
    m_doc->undo();
}
void MethodEditor::redo()
{
    m_doc->redo();
}

} // namespace pantrel::recipes
