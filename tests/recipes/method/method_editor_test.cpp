/*
 * Drives the method editor through its commands and compares the HTML it writes back. A test loads
 * a short document, selects by character position, runs commands and then reads html() and the
 * state queries such as isBold(). Commands act on the current selection, so the select() before
 * them decides what they change. The fixture holds the editor by value, which gives each test a
 * fresh one with no history from another.
 */
#include "../catalogue/qt_print.h"
#include "recipes/method/method_editor.h"

#include <QSignalSpy>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace pantrel::recipes;

namespace {

class MethodEditorTest : public ::testing::Test {
protected:
    MethodEditor editor;
};

TEST_F(MethodEditorTest, LoadIsNotAnEditAndClearsHistory)
{
    // Attached before load(), so that a signal sent during loading would be counted.
    QSignalSpy edited(&editor, &MethodEditor::edited);
    editor.load("<p>Mix well</p>");
    EXPECT_EQ(edited.count(), 0);
    EXPECT_FALSE(editor.canUndo());
    EXPECT_EQ(editor.html(), "<p>Mix well</p>");
    EXPECT_EQ(editor.blockTypeLabel(), "Paragraph");
}

TEST_F(MethodEditorTest, InlineTogglesAndUndo)
{
    editor.load("<p>Mix well</p>");
    QSignalSpy edited(&editor, &MethodEditor::edited);
    // Positions 0 to 3 cover "Mix"; 4 to 8 further down cover "well".
    editor.select(0, 3);
    editor.toggleBold();
    EXPECT_TRUE(editor.isBold());
    editor.toggleItalic();
    EXPECT_EQ(editor.html(), "<p><strong><em>Mix</em></strong> well</p>");
    EXPECT_GT(edited.count(), 0);
    editor.toggleBold();
    EXPECT_EQ(editor.html(), "<p><em>Mix</em> well</p>");
    editor.select(4, 8);
    editor.toggleStrikethrough();
    editor.toggleCode();
    EXPECT_EQ(editor.html(), "<p><em>Mix</em> <s><code>well</code></s></p>");
    // A toggle is one undo step: the two undos take back code, then strikethrough, and the redo
    // restores strikethrough alone.
    editor.undo();
    editor.undo();
    EXPECT_EQ(editor.html(), "<p><em>Mix</em> well</p>");
    editor.redo();
    EXPECT_EQ(editor.html(), "<p><em>Mix</em> <s>well</s></p>");
}

TEST_F(MethodEditorTest, HeadingsToggleBackToParagraph)
{
    editor.load("<p>Sauce</p>");
    // An empty selection inside the word is enough, as a heading applies to the whole block.
    editor.select(2, 2);
    editor.toggleHeading(2);
    EXPECT_EQ(editor.blockTypeLabel(), "Heading 2");
    EXPECT_FALSE(editor.isBold()) << "a heading's weight is not the user's bold";
    EXPECT_EQ(editor.html(), "<h2>Sauce</h2>");
    editor.toggleHeading(2);
    EXPECT_EQ(editor.html(), "<p>Sauce</p>");
    editor.toggleHeading(1);
    editor.setParagraph();
    EXPECT_EQ(editor.html(), "<p>Sauce</p>");
}

TEST_F(MethodEditorTest, ListsAndQuotes)
{
    editor.load("<p>one</p><p>two</p>");
    // The paragraph break takes one position, so "two" starts at 4 and a selection up to 5 reaches
    // both blocks.
    editor.select(0, 5);
    editor.toggleBulletList();
    EXPECT_TRUE(editor.inBulletList());
    EXPECT_EQ(editor.blockTypeLabel(), "Text");
    EXPECT_EQ(editor.html(), "<ul><li><p>one</p></li><li><p>two</p></li></ul>");
    editor.toggleOrderedList();
    EXPECT_TRUE(editor.inOrderedList());
    EXPECT_EQ(editor.html(), "<ol><li><p>one</p></li><li><p>two</p></li></ol>");
    editor.toggleOrderedList();
    EXPECT_EQ(editor.html(), "<p>one</p><p>two</p>");
    editor.select(0, 0);
    editor.toggleBlockquote();
    EXPECT_TRUE(editor.inBlockquote());
    EXPECT_EQ(editor.html(), "<blockquote><p>one</p></blockquote><p>two</p>");
    editor.toggleBlockquote();
    EXPECT_EQ(editor.html(), "<p>one</p><p>two</p>");
}

TEST_F(MethodEditorTest, HorizontalRuleAndEmptiedEditor)
{
    editor.load("<p>a</p>");
    editor.select(1, 1);
    editor.insertHorizontalRule();
    EXPECT_EQ(editor.html(), "<p>a</p><hr><p></p>");
    // Changes the document behind the editor's commands; html() still gives one empty paragraph,
    // not an empty string.
    editor.document()->setPlainText(QString());
    EXPECT_EQ(editor.html(), "<p></p>");
}

} // namespace
