#pragma once
// The method editor's model: a QTextDocument holding the method, the toolbar and block-menu
// commands over the current selection, and the HTML subset it writes back. QML binds its
// TextEdit's cursor to `selectionStart`/`selectionEnd` and calls the commands; the view writes
// `html` to the store after its quiet period whenever `edited` fires.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTextDocument>

class QTextCursor;
class QTextCharFormat;

namespace pantrel::recipes {

class MethodEditor : public QObject {
    Q_OBJECT
    Q_PROPERTY(
        int selectionStart READ selectionStart WRITE setSelectionStart NOTIFY selectionChanged)
    Q_PROPERTY(int selectionEnd READ selectionEnd WRITE setSelectionEnd NOTIFY selectionChanged)
    Q_PROPERTY(bool bold READ isBold NOTIFY formatChanged)
    Q_PROPERTY(bool italic READ isItalic NOTIFY formatChanged)
    Q_PROPERTY(bool strikethrough READ isStrikethrough NOTIFY formatChanged)
    Q_PROPERTY(bool code READ isCode NOTIFY formatChanged)
    Q_PROPERTY(bool bulletList READ inBulletList NOTIFY formatChanged)
    Q_PROPERTY(bool orderedList READ inOrderedList NOTIFY formatChanged)
    Q_PROPERTY(bool blockquote READ inBlockquote NOTIFY formatChanged)
    Q_PROPERTY(QString blockTypeLabel READ blockTypeLabel NOTIFY formatChanged)
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY undoStateChanged)
    Q_PROPERTY(bool canRedo READ canRedo NOTIFY undoStateChanged)
public:
    // Edits `document` (for example a TextEdit's), or a document of its own when null.
    explicit MethodEditor(QTextDocument* document = nullptr, QObject* parent = nullptr);

    QTextDocument* document() const { return m_doc; }
    void setDocument(QTextDocument* document);

    // Loads stored HTML without counting as an edit and clears the undo history.
    Q_INVOKABLE void load(const QString& html);
    Q_INVOKABLE QString html() const;

    int selectionStart() const { return m_start; }
    int selectionEnd() const { return m_end; }
    void setSelectionStart(int pos);
    void setSelectionEnd(int pos);
    Q_INVOKABLE void select(int start, int end);

    bool isBold() const;
    bool isItalic() const;
    bool isStrikethrough() const;
    bool isCode() const;
    bool inBulletList() const;
    bool inOrderedList() const;
    bool inBlockquote() const;
    // "Heading 1" to "Heading 3", "Paragraph" or "Text" (list items, code, other headings).
    QString blockTypeLabel() const;

    Q_INVOKABLE void toggleBold();
    Q_INVOKABLE void toggleItalic();
    Q_INVOKABLE void toggleStrikethrough();
    Q_INVOKABLE void toggleCode();
    Q_INVOKABLE void setParagraph();
    // Choosing the level the block already has turns it back into a paragraph.
    Q_INVOKABLE void toggleHeading(int level);
    Q_INVOKABLE void toggleBulletList();
    Q_INVOKABLE void toggleOrderedList();
    Q_INVOKABLE void toggleBlockquote();
    Q_INVOKABLE void insertHorizontalRule();

    bool canUndo() const;
    bool canRedo() const;
    Q_INVOKABLE void undo();
    Q_INVOKABLE void redo();

signals:
    void selectionChanged();
    void formatChanged();
    void undoStateChanged();
    // The user changed the content (not emitted by load).
    void edited();

private:
    QTextCursor cursor() const;
    void toggleList(bool ordered);
    void mergeCharFormatOnSelection(const QTextCharFormat& format);
    void connectDocument();

    QPointer<QTextDocument> m_doc;
    int m_start = 0;
    int m_end = 0;
    bool m_loading = false;
};

} // namespace pantrel::recipes
