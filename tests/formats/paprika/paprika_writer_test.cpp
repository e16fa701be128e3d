// The writer of the format, read back by its reader: ZIP64 past the classic entry count, and
// the entry names it gives recipe titles.
#include "formats/paprika/paprika_reader.h"
#include "formats/paprika/paprika_writer.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace pantrel::import;

// Streams a 70,000-entry archive to a temporary file and passes its bytes to the reader, which
// must report that many recipes and no error message; a second test drives the naming object
// alone. An EntryNames remembers the names it has given out, so both tests keep one instance for
// their whole run. Entries go in first, finish() then ends the archive, and the file is closed
// before it is reopened for reading.
TEST(PaprikaWriter, ManyEntriesUseZip64AndReadBack)
{
    // More entries than the classic end record can count.
    QTemporaryDir dir;
    QFile file(dir.filePath("many.paprikarecipes"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    paprika::ZipStreamWriter zip(&file);
    const QByteArray entry = paprika::gzip(R"({"name":"n","ingredients":"x"})");
    paprika::EntryNames names;
    // The classic count is a 16-bit field, which stops at 65,535.
    for (int i = 0; i < 70000; ++i)
        ASSERT_TRUE(zip.addEntry(names.nameFor(QStringLiteral("n")), entry));
    ASSERT_TRUE(zip.finish());
    file.close();

    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    qsizetype recipes = 0;
    int total = 0;
    readPaprikaRequest({QStringLiteral("extract_buffer"), file.readAll(),
                        QStringLiteral("many.paprikarecipes"), QStringLiteral("paprika")},
                       [&](const ReaderMessage& m) {
                           // Recipes are summed over the messages, so the sum and the total in the
                           // "complete" message check one another.
                           recipes += m.recipes.size();
                           if (m.type == QLatin1String("complete"))
                               total = m.totalRecipes;
                           EXPECT_NE(m.type, QStringLiteral("error")) << m.message.toStdString();
                       });
    EXPECT_EQ(recipes, 70000);
    EXPECT_EQ(total, 70000);
}

TEST(PaprikaWriter, EntryNames)
{
    paprika::EntryNames names;
    // The order of the rows matters. "soup" clashes with "Soup" despite its case and gets (2); the
    // title "Soup (2)" then finds that name taken and gets a (2) of its own; the next "Soup" moves
    // on to (3). In the last row the emoji fills UTF-16 units 100 and 101, and the name ends
    // before it, so no half of the pair is left.
    const struct {
        QString title;
        QString name;
    } cases[] = {
        {"Soup", "Soup.paprikarecipe"},
        {"soup", "soup (2).paprikarecipe"},
        {"Soup (2)", "Soup (2) (2).paprikarecipe"},
        {"Soup", "Soup (3).paprikarecipe"},
        {"a/b\\c:d*e?f\"g<h>i|j\nk", "a_b_c_d_e_f_g_h_i_j_k.paprikarecipe"},
        {"", "Recipe.paprikarecipe"},
        {"..", "Recipe (2).paprikarecipe"},
        {".hidden", "Recipe.hidden.paprikarecipe"},
        {QString(99, u'x') + QStringLiteral("🍲tail"), QString(99, u'x') + ".paprikarecipe"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(names.nameFor(c.title), c.name) << c.title.toStdString();
}
