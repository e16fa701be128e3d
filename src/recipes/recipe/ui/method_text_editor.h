#pragma once
// The method editor attached to a QML TextEdit: it edits the TextEdit's own document, so the
// text the user sees is the document the HTML subset is read from and written back from.
#include "recipes/method/method_editor.h"

#include <QPointer>
#include <QQuickTextDocument>
#include <QtQml/qqmlregistration.h>

namespace pantrel::recipes {

class MethodTextEditor : public MethodEditor {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickTextDocument* textDocument READ textDocument WRITE setTextDocument NOTIFY
                   textDocumentChanged)
public:
    explicit MethodTextEditor(QObject* parent = nullptr) : MethodEditor(nullptr, parent) {}

    QQuickTextDocument* textDocument() const { return m_textDocument; }
    void setTextDocument(QQuickTextDocument* document);

signals:
    void textDocumentChanged();

private:
    QPointer<QQuickTextDocument> m_textDocument;
};

} // namespace pantrel::recipes
