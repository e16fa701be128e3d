/*
 * Lays a recipe out as an HTML text document and prints it. The image is registered with the
 * document before the HTML that refers to it is set, and printRecipe() reuses that layout with 10
 * mm margins.
 */
#include "recipes/export/print_recipe.h"

#include <QImage>
#include <QPrinter>
#include <QTextDocument>
#include <QUrl>

namespace pantrel::recipes {
namespace {

constexpr int kDocumentWidth = 700;

QImage decodeDataAddress(const QString& address)
{
    // A null image comes back for another kind of address, a missing comma or data that cannot be
    // decoded.
    const qsizetype comma = address.indexOf(u',');
    if (!address.startsWith(QStringLiteral("data:")) || comma < 0)
        return {};
    const QByteArray data = QByteArray::fromBase64(address.mid(comma + 1).toLatin1());
    return QImage::fromData(data);
}

} // namespace

void layoutPrintDocument(const RecipeForExport& recipe, QTextDocument& doc)
{
    for (const QString& image : recipe.images) {
        if (image.isEmpty())
            continue;
        QImage decoded = decodeDataAddress(image);
        if (!decoded.isNull()) {
            // Only shrinks, keeping the proportions: 1400 by 1000 becomes 700 by 500.
            if (decoded.width() > kDocumentWidth)
                decoded = decoded.scaledToWidth(kDocumentWidth, Qt::SmoothTransformation);
            // Registered under its address, which is the img element's src.
            doc.addResource(QTextDocument::ImageResource, QUrl(image), decoded);
        }
        // Only the first non-empty address is tried, even if it fails to decode.
        break;
    }
    doc.setTextWidth(kDocumentWidth);
    doc.setHtml(printDocumentHtml(recipe));
}

void printRecipe(const RecipeForExport& recipe, QPrinter& printer)
{
    QTextDocument doc;
    layoutPrintDocument(recipe, doc);
    printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    doc.print(&printer);
}

} // namespace pantrel::recipes
