/*
 * Points the editor at a TextEdit's own document when a different one is assigned, then announces
 * the change.
 */
#include "recipes/recipe/ui/method_text_editor.h"

namespace pantrel::recipes {

void MethodTextEditor::setTextDocument(QQuickTextDocument* document)
{
    if (m_textDocument == document)
        return;
    m_textDocument = document;
    if (document && document->textDocument())
        setDocument(document->textDocument());
    emit textDocumentChanged();
}

} // namespace pantrel::recipes
