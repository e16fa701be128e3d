#pragma once
// The two ways a recipe leaves the application: a printable HTML document and a plain-text
// form for the clipboard. Both are built from the recipe as the view holds it.
#include <QString>
#include <QStringList>

namespace pantrel::recipes {

struct RecipeForExport {
    QString title;
    QString prepTime; // empty texts count as absent
    QString cookTime;
    QString totalTime;
    QString servings;
    QStringList images; // image data addresses in display order
    QStringList ingredients;
    QString method; // the stored method HTML, inserted as it is
    QStringList tags;
    QString url;
    QString notes; // plain text; blank counts as absent
    QString nutrition;
};

// "&", "<", ">" and the double quote as entities, in that order.
QString escapeHtml(const QString& text);

// The self-contained print document (UTF-8 HTML with its style sheet).
QString printDocumentHtml(const RecipeForExport& recipe);
// Its parts, for documents that hold several recipes: the style sheet and the body content.
QString printDocumentStyle();
QString printDocumentBody(const RecipeForExport& recipe);

// The plain-text form: title, times, "Ingredients:", "Method:" with the method's text,
// "Notes:" and "Nutrition:" when there are any, source.
QString recipeAsText(const RecipeForExport& recipe);

// The method HTML's text content: all markup removed, consecutive texts run together.
QString htmlTextContent(const QString& html);

} // namespace pantrel::recipes
