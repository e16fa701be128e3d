/*
 * Builds small recipes in memory and checks what the text export, the HTML escaping, the printable
 * page and the Qt print path make of them. The recipe tests start from minimal() and set further
 * fields on their own copy, so no state passes between them. The text tests compare the whole
 * output, while the page tests look for fragments and then compare their positions. The last test
 * goes all the way through Qt, from the layout in a QTextDocument to a PDF in a temporary folder.
 */
#include "../catalogue/qt_print.h"
#include "recipes/export/print_recipe.h"
#include "recipes/export/recipe_export.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace pantrel::recipes;

namespace {

RecipeForExport minimal()
{
    // The fields not set here stay empty, and the tests for absent sections and labels depend on
    // that.
    RecipeForExport r;
    r.title = "Toast";
    r.ingredients = {"1 slice bread"};
    r.method = "<p>Toast it.</p><p>Eat.</p>";
    return r;
}

// Encodes a one-colour picture in memory and returns it as a data address, so that the tests need
// no image files on disk.
QString jpegDataAddress(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::darkYellow);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // QBuffer writes straight into bytes, so they are complete once save returns and need no
    // close.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return QStringLiteral("data:image/jpeg;base64,") + QString::fromLatin1(bytes.toBase64());
}

TEST(RecipeAsText, MinimalRecipeHasNoDoubleEmptyLine)
{
    // The end of a paragraph adds no separator, so the method's two paragraphs come out joined as
    // "Toast it.Eat."
    EXPECT_EQ(recipeAsText(minimal()),
              "Toast\n\nIngredients:\n- 1 slice bread\n\nMethod:\nToast it.Eat.");
}

TEST(RecipeAsText, FullRecipe)
{
    RecipeForExport r = minimal();
    r.prepTime = "5 min";
    r.totalTime = "10 min";
    r.servings = "2";
    r.url = "https://example.com/toast";
    r.method = "<h2>Go</h2><ul><li><p>Heat &amp; <strong>toast</strong></p></li></ul>";
    // The times and servings form one block with a single empty line after it. Heading and list
    // item are joined like paragraphs, and the entity in the method comes out as a plain
    // ampersand.
    EXPECT_EQ(recipeAsText(r), "Toast\n\nPrep Time: 5 min\nTotal Time: 10 min\nServings: 2\n\n"
                               "Ingredients:\n- 1 slice bread\n\nMethod:\nGoHeat & toast\n\n"
                               "Source: https://example.com/toast");
}

TEST(RecipeAsText, NotesAndNutritionFollowTheMethodWhenThereAreAny)
{
    // The second row holds only white space and must give the same text as the first, without
    // headings. The last row loses its outer white space but keeps the empty line inside the
    // notes.
    const struct {
        const char* notes;
        const char* nutrition;
        const char* tail; // after the method's text
    } cases[] = {
        {"", "", ""},
        {" \n ", "\t", ""},
        {"Good w bacon", "", "\n\nNotes:\nGood w bacon"},
        {"", "Calories: 5987", "\n\nNutrition:\nCalories: 5987"},
        {"  KRM always make at least 2x\n\nDifficulty: Easy\n", "Calories: 5987\nFat: 12 g",
         "\n\nNotes:\nKRM always make at least 2x\n\nDifficulty: Easy"
         "\n\nNutrition:\nCalories: 5987\nFat: 12 g"},
    };
    for (const auto& c : cases) {
        RecipeForExport r = minimal();
        r.notes = QString::fromUtf8(c.notes);
        r.nutrition = QString::fromUtf8(c.nutrition);
        // With a source set, the text goes on after the tail, so a stray empty line at the end of
        // a section would show.
        r.url = "https://example.com/toast";
        EXPECT_EQ(recipeAsText(r),
                  "Toast\n\nIngredients:\n- 1 slice bread\n\nMethod:\nToast it.Eat." +
                      QString::fromUtf8(c.tail) + "\n\nSource: https://example.com/toast")
            << c.notes << " / " << c.nutrition;
    }
}

TEST(EscapeHtml, EscapesInOrder)
{
    // The ampersand has to be replaced first; otherwise the one in a fresh "&lt;" would be escaped
    // again. Input that already looks escaped gets no exception.
    EXPECT_EQ(escapeHtml("a & <b> \"c\" &amp;"), "a &amp; &lt;b&gt; &quot;c&quot; &amp;amp;");
}

TEST(PrintDocument, MinimalRecipeHasOnlyTitleIngredientsAndMethod)
{
    const QString html = printDocumentHtml(minimal());
    EXPECT_TRUE(html.contains("<title>Toast</title>"));
    EXPECT_TRUE(html.contains("<h1>Toast</h1>"));
    EXPECT_TRUE(html.contains("<h2>Ingredients</h2>"));
    EXPECT_TRUE(html.contains(
        QStringLiteral("<li><span class=\"ring\">\u25CB\u00A0\u00A0</span>1 slice bread</li>")));
    EXPECT_TRUE(
        html.contains("<h2>Method</h2>\n<div class=\"method\"><p>Toast it.</p><p>Eat.</p></div>"));
    // The search covers the whole page and respects case, so "Notes" and "Nutrition" may not occur
    // anywhere in it, not even in a style sheet.
    for (const char* absent :
         {"class=\"meta\"", "<img", "class=\"tags\"", "Source:", "Notes", "Nutrition"})
        EXPECT_FALSE(html.contains(absent)) << absent;
}

TEST(PrintDocument, EscapesEveryTextButTheMethod)
{
    RecipeForExport r = minimal();
    r.title = "Mac & \"Cheese\" <deluxe>";
    r.prepTime = "<5 min";
    r.servings = "4 & more";
    r.ingredients = {"salt & pepper"};
    r.tags = {"<b>tag</b>"};
    r.url = "https://x.example/?a=1&b=\"2\"";
    // The empty first entry has to be passed over, and the picture comes from the second.
    r.images = {QString(), jpegDataAddress(20, 10)};
    r.method = "<p><em>as is</em></p>";
    const QString html = printDocumentHtml(r);
    const QString t = "Mac &amp; &quot;Cheese&quot; &lt;deluxe&gt;";
    EXPECT_TRUE(html.contains("<title>" + t + "</title>"));
    EXPECT_TRUE(html.contains("<h1>" + t + "</h1>"));
    EXPECT_TRUE(html.contains("alt=\"" + t + "\""));
    EXPECT_TRUE(html.contains("<div class=\"meta\"><span>Prep: &lt;5 min</span><span>Servings: 4 "
                              "&amp; more</span></div>"));
    EXPECT_TRUE(html.contains("salt &amp; pepper</li>"));
    EXPECT_TRUE(html.contains("<span class=\"tag\">&lt;b&gt;tag&lt;/b&gt;</span>"));
    EXPECT_TRUE(html.contains("Source: https://x.example/?a=1&amp;b=&quot;2&quot;"));
    EXPECT_TRUE(html.contains("<div class=\"method\"><p><em>as is</em></p></div>"));
    EXPECT_EQ(html.count("<img"), 1) << "the first image with data only";
    // The meta line and the image come before the ingredients.
    EXPECT_LT(html.indexOf("class=\"meta\""), html.indexOf("<img"));
    EXPECT_LT(html.indexOf("<img"), html.indexOf("<h2>Ingredients</h2>"));
}

TEST(PrintDocument, NotesAndNutritionHaveSectionsAfterTheMethod)
{
    RecipeForExport r = minimal();
    // The one CRLF must become a line break, the run of three line ends a single new paragraph,
    // and the last line end nothing.
    r.notes = "KRM always make at least 2x\r\nGood w <b>bacon</b> & eggs\n\n\nDifficulty: Easy\n";
    r.nutrition = "Calories: 5987";
    r.tags = {"Breakfast"};
    const QString html = printDocumentHtml(r);
    EXPECT_TRUE(html.contains("<h2>Notes</h2>\n<div class=\"notes\"><p>KRM always make at least "
                              "2x<br>Good w &lt;b&gt;bacon&lt;/b&gt; &amp; eggs</p>"
                              "<p>Difficulty: Easy</p></div>"))
        << html.toStdString();
    EXPECT_TRUE(
        html.contains("<h2>Nutrition</h2>\n<div class=\"nutrition\"><p>Calories: 5987</p></div>"));
    EXPECT_LT(html.indexOf("<h2>Method</h2>"), html.indexOf("<h2>Notes</h2>"));
    EXPECT_LT(html.indexOf("<h2>Notes</h2>"), html.indexOf("<h2>Nutrition</h2>"));
    EXPECT_LT(html.indexOf("<h2>Nutrition</h2>"), html.indexOf("class=\"tags\""));

    // Qt's document printing shows the line breaks too.
    QTextDocument doc;
    layoutPrintDocument(r, doc);
    const QString text = doc.toPlainText();
    EXPECT_TRUE(text.contains("KRM always make at least 2x\nGood w <b>bacon</b> & eggs"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("Calories: 5987"));
}

TEST(PrintRecipe, PrintsThroughQtIntoAPdf)
{
    QTemporaryDir dir;
    RecipeForExport r = minimal();
    r.images = {jpegDataAddress(1600, 900)};
    QTextDocument doc;
    layoutPrintDocument(r, doc);
    // toPlainText turns the no-break spaces into plain ones.
    EXPECT_TRUE(doc.toPlainText().contains(QStringLiteral("\u25CB  1 slice bread")));
    // The document is asked for the picture under its data address, used as the URL.
    EXPECT_FALSE(doc.resource(QTextDocument::ImageResource, QUrl(r.images.front())).isNull());

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("toast.pdf"));
    // The file is opened while the printer object still exists, so the test counts on the output
    // being written by the time printRecipe returns.
    printRecipe(r, printer);
    QFile pdf(dir.filePath("toast.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    EXPECT_GT(pdf.size(), 1000);
}

} // namespace
