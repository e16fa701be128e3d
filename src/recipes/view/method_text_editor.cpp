/*
 * Puts a newly set document into the editor; a null one changes the property but leaves the
 * current document in place.
 */
#include "recipes/view/method_text_editor.h"

namespace pantrel::recipes {

void MethodTextEditor::setTextDocument(QQuickTextDocument* document)
{
    if (textDocument_ == document)
        return;
    textDocument_ = document;
    if (document && document->textDocument())
        setDocument(document->textDocument());
    emit textDocumentChanged();
}

} // namespace pantrel::recipes
