/*
 * Builds both forms of a recipe by appending to strings, with no files and no state kept between
 * calls. printDocumentHtml wraps printDocumentStyle and printDocumentBody in a page, so a caller
 * that puts several recipes into one page can use those two directly. Plain fields go through
 * escapeHtml on their way into markup. The method is the exception: it is HTML already and goes in
 * unchanged, while recipeAsText has Gumbo reduce it to text. Optional fields are tested for
 * emptiness first, so an absent one leaves no label or heading behind.
 */
#include "recipes/export/recipe_export.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <gumbo.h>

namespace pantrel::recipes {
namespace {

// A label marked with QT_TRANSLATE_NOOP("RecipeExport", ...) in the interface's language.
QString translated(const char* text)
{
    return QCoreApplication::translate("RecipeExport", text);
}

const char* const kStyle = R"css(
body { font-family: Georgia, "Times New Roman", serif; color: #1a1a1a; max-width: 700px; margin: 0 auto; padding: 20px; line-height: 1.6; }
h1 { font-size: 28px; margin: 0 0 8px 0; }
.meta { color: #666; font-size: 14px; margin-bottom: 16px; }
.meta span { margin-right: 16px; }
.image { max-width: 100%; border-radius: 8px; margin-bottom: 16px; }
h2 { font-size: 18px; border-bottom: 1px solid #ddd; padding-bottom: 4px; margin-top: 24px; }
.ingredients { list-style: none; padding: 0; margin: 0; }
.ingredients li { padding: 6px 0; border-bottom: 1px dotted #eee; }
.ring { color: #999; }
.method { white-space: pre-wrap; }
.method ul, .method ol { padding-left: 20px; }
.method li { margin-bottom: 8px; }
.method p { margin: 0 0 12px 0; }
.notes p, .nutrition p { margin: 0 0 8px 0; }
.tags { margin-top: 24px; }
.tag { display: inline-block; border: 1px solid #ccc; border-radius: 12px; font-size: 12px; color: #555; padding: 2px 10px; margin: 0 6px 6px 0; }
.source { color: #888; font-size: 12px; margin-top: 16px; word-break: break-all; }
@media print { body { padding: 0; } @page { margin: 1cm; } }
)css";

// Walks the tree depth first and collects the text in document order in one buffer. Elements add
// nothing of their own, not even a separator, so "<p>Mix</p><p>Bake</p>" gives "MixBake".
void appendText(const GumboNode* node, QByteArray& out)
{
    switch (node->type) {
    case GUMBO_NODE_TEXT:
    case GUMBO_NODE_WHITESPACE:
    case GUMBO_NODE_CDATA:
        out.append(node->v.text.text);
        break;
    case GUMBO_NODE_ELEMENT:
    case GUMBO_NODE_TEMPLATE:
    case GUMBO_NODE_DOCUMENT: {
        // Gumbo keeps a node's data in a union, so the node type decides which member holds the
        // children; templates share the element's member.
        const GumboVector& children = node->type == GUMBO_NODE_DOCUMENT ? node->v.document.children
                                                                        : node->v.element.children;
        for (unsigned i = 0; i < children.length; ++i)
            appendText(static_cast<const GumboNode*>(children.data[i]), out);
        break;
    }
    case GUMBO_NODE_COMMENT:
        break;
    }
}

// Plain text as HTML: escaped, one paragraph per blank-line-separated block, single line
// breaks kept (Qt's document printing honours <br> where it may not honour pre-wrap).
QString plainTextHtml(QString text)
{
    // The pairs go first: if lone "\r" were replaced before them, "\r\n" would become two line
    // breaks and a single break would read as a blank line.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    // The greedy \s* takes a whole run of blank lines, also ones holding spaces, as one separator.
    // "a\nb\n \n\nc" splits into "a\nb" and "c" and ends as "<p>a<br>b</p><p>c</p>".
    static const QRegularExpression blankLine(QStringLiteral("\n\\s*\n"));
    QString html;
    for (const QString& block : text.trimmed().split(blankLine)) {
        // Escaping has to come before the line breaks are turned into <br>, or the tags would be
        // escaped too and show up as text.
        const QString trimmed = block.trimmed();
        if (!trimmed.isEmpty())
            html += QStringLiteral("<p>%1</p>")
                        .arg(escapeHtml(trimmed).replace(u'\n', QLatin1String("<br>")));
    }
    return html;
}

} // namespace

QString escapeHtml(const QString& text)
{
    QString out = text;
    // The ampersand must be first: replaced last, it would hit the entities made by the other
    // lines and turn "<" into "&amp;lt;" instead of "&lt;".
    out.replace(u'&', QStringLiteral("&amp;"));
    out.replace(u'<', QStringLiteral("&lt;"));
    out.replace(u'>', QStringLiteral("&gt;"));
    out.replace(u'"', QStringLiteral("&quot;"));
    return out;
}

QString htmlTextContent(const QString& html)
{
    if (html.isEmpty())
        return {};
    // Gumbo works on UTF-8, and its output refers back into the input buffer, so this array has to
    // live until the output is destroyed.
    const QByteArray utf8 = html.toUtf8();
    // Parsed as the content of a <div>, as the fragment would be in a page.
    GumboOptions options = kGumboDefaultOptions;
    options.fragment_context = GUMBO_TAG_DIV;
    options.fragment_namespace = GUMBO_NAMESPACE_HTML;
    GumboOutput* output = gumbo_parse_with_options(&options, utf8.constData(), size_t(utf8.size()));
    // The texts are copied out here because the nodes are freed with the output. Destroying takes
    // the same options as parsing, since they carry the allocator functions.
    QByteArray text;
    appendText(output->root, text);
    gumbo_destroy_output(&options, output);
    return QString::fromUtf8(text);
}

QString printDocumentStyle()
{
    return QString::fromUtf8(kStyle);
}

QString printDocumentBody(const RecipeForExport& r)
{
    // Escaped once and used twice, as the heading and inside the quoted alt attribute; the latter
    // is why escapeHtml covers the double quote as well.
    const QString title = escapeHtml(r.title);
    QString html = QStringLiteral("<h1>%1</h1>\n").arg(title);

    // The labels are only marked for translation here and looked up in the loop, so each call
    // follows the current language. The values are pointers into `r`, which saves copying them.
    const std::pair<const char*, const QString*> meta[] = {
        {QT_TRANSLATE_NOOP("RecipeExport", "Prep: %1"), &r.prepTime},
        {QT_TRANSLATE_NOOP("RecipeExport", "Cook: %1"), &r.cookTime},
        {QT_TRANSLATE_NOOP("RecipeExport", "Total: %1"), &r.totalTime},
        {QT_TRANSLATE_NOOP("RecipeExport", "Servings: %1"), &r.servings}};
    QString metaItems;
    for (const auto& [label, value] : meta) {
        if (!value->isEmpty())
            metaItems +=
                QStringLiteral("<span>%1</span>").arg(translated(label).arg(escapeHtml(*value)));
    }
    if (!metaItems.isEmpty())
        html += QStringLiteral("<div class=\"meta\">%1</div>\n").arg(metaItems);

    // Empty entries are passed over and the loop ends at the first usable image: for {"", A, B}
    // only A is shown.
    for (const QString& image : r.images) {
        if (image.isEmpty())
            continue;
        html += QStringLiteral("<img class=\"image\" src=\"%1\" alt=\"%2\">\n")
                    .arg(escapeHtml(image), title);
        break;
    }

    // This heading and the method's are written even when there is nothing below them, unlike the
    // optional sections that follow.
    html += QStringLiteral("<h2>%1</h2>\n<ul class=\"ingredients\">\n")
                .arg(QCoreApplication::translate("RecipeExport", "Ingredients"));
    for (const QString& line : r.ingredients) {
        // The ring sign is real text rather than a CSS ::before, so Qt's document printing
        // (which knows no generated content) shows it too.
        html += QStringLiteral("<li><span class=\"ring\">\u25CB\u00A0\u00A0</span>%1</li>\n")
                    .arg(escapeHtml(line));
    }
    // Both values go into one arg() call, which fills the places in a single pass. With chained
    // calls, a "%2" or "%1" occurring in the inserted text could be taken for a place marker.
    html += QStringLiteral("</ul>\n<h2>%1</h2>\n<div class=\"method\">%2</div>\n")
                .arg(QCoreApplication::translate("RecipeExport", "Method"), r.method);
    // Trimmed for the test, so notes made up of spaces or line breaks count as absent and leave no
    // empty section.
    if (!r.notes.trimmed().isEmpty())
        html +=
            QStringLiteral("<h2>%1</h2>\n<div class=\"notes\">%2</div>\n")
                .arg(QCoreApplication::translate("RecipeExport", "Notes"), plainTextHtml(r.notes));
    if (!r.nutrition.trimmed().isEmpty())
        html += QStringLiteral("<h2>%1</h2>\n<div class=\"nutrition\">%2</div>\n")
                    .arg(QCoreApplication::translate("RecipeExport", "Nutrition"),
                         plainTextHtml(r.nutrition));

    if (!r.tags.isEmpty()) {
        html += QStringLiteral("<div class=\"tags\">");
        for (const QString& tag : r.tags)
            html += QStringLiteral("<span class=\"tag\">%1</span>").arg(escapeHtml(tag));
        html += QStringLiteral("</div>\n");
    }
    if (!r.url.isEmpty())
        html += QStringLiteral("<div class=\"source\">%1</div>\n")
                    .arg(QCoreApplication::translate("RecipeExport", "Source: %1")
                             .arg(escapeHtml(r.url)));
    return html;
}

QString printDocumentHtml(const RecipeForExport& r)
{
    QString html;
    html += QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n");
    html += QStringLiteral("<title>%1</title>\n<style>%2</style>\n</head>\n<body>\n")
                .arg(escapeHtml(r.title), printDocumentStyle());
    html += printDocumentBody(r);
    html += QStringLiteral("</body>\n</html>\n");
    return html;
}

QString recipeAsText(const RecipeForExport& r)
{
    // The empty string becomes the blank line below the title. Nothing is escaped in this form,
    // since the result is not markup.
    QStringList lines{r.title, QString()};
    const std::pair<const char*, const QString*> meta[] = {
        {QT_TRANSLATE_NOOP("RecipeExport", "Prep Time: %1"), &r.prepTime},
        {QT_TRANSLATE_NOOP("RecipeExport", "Cook Time: %1"), &r.cookTime},
        {QT_TRANSLATE_NOOP("RecipeExport", "Total Time: %1"), &r.totalTime},
        {QT_TRANSLATE_NOOP("RecipeExport", "Servings: %1"), &r.servings}};
    // Remembers whether a time or the servings were written, so their closing blank line appears
    // only then. Without them the text starts with the title, one blank line and "Ingredients:".
    bool anyMeta = false;
    for (const auto& [label, value] : meta) {
        if (!value->isEmpty()) {
            lines.append(translated(label).arg(*value));
            anyMeta = true;
        }
    }
    if (anyMeta)
        lines.append(QString());
    lines.append(QCoreApplication::translate("RecipeExport", "Ingredients:"));
    for (const QString& line : r.ingredients)
        lines.append(QStringLiteral("- ") + line);
    lines.append(QString());
    lines.append(QCoreApplication::translate("RecipeExport", "Method:"));
    lines.append(htmlTextContent(r.method));
    const std::pair<const char*, const QString*> texts[] = {
        {QT_TRANSLATE_NOOP("RecipeExport", "Notes:"), &r.notes},
        {QT_TRANSLATE_NOOP("RecipeExport", "Nutrition:"), &r.nutrition}};
    // Each section that has content brings its own blank line in front, so a skipped one leaves no
    // gap and the text never ends in an empty line because of it.
    for (const auto& [heading, value] : texts) {
        if (value->trimmed().isEmpty())
            continue;
        lines.append(QString());
        lines.append(translated(heading));
        lines.append(value->trimmed());
    }
    if (!r.url.isEmpty()) {
        lines.append(QString());
        lines.append(QCoreApplication::translate("RecipeExport", "Source: %1").arg(r.url));
    }
    return lines.join(u'\n');
}

} // namespace pantrel::recipes
