/*
 * Checks how learned aisle choices override the detection and what gets written when one is
 * learned. AisleMappings keeps rows in memory by normalised name: lookupAisle looks for an equal
 * key and otherwise falls back on detection, learnAisle changes the map and passes the row to a
 * writer, and replaceAll swaps in a whole new set of rows. The recording writer takes the place of
 * the store, so a test can tell an insert from an update.
 */
#include "planning/groceries/aisles/aisle_mappings.h"

#include <gtest/gtest.h>

using namespace pantrel::planning;

namespace {

// Collects what the mappings ask the store to write.
class RecordingWriter : public IngredientMappingWriter {
public:
    void insertMapping(const IngredientMapping& row) override { inserted.append(row); }
    void updateMapping(const IngredientMapping& row) override { updated.append(row); }
    QList<IngredientMapping> inserted;
    QList<IngredientMapping> updated;
};

TEST(AisleMappings, LearnedKeyWinsOverDetectionForEqualKeysOnly)
{
    // Declared before the mappings, which hold a pointer to it, so it is destroyed after them.
    RecordingWriter writer;
    AisleMappings mappings(&writer);
    EXPECT_EQ(mappings.lookupAisle(QStringLiteral("Tomatoes")), QStringLiteral("Produce"));

    mappings.learnAisle(QStringLiteral("Tomatoes"), QStringLiteral("Canned Veges"));
    ASSERT_EQ(writer.inserted.size(), 1);
    // The id is empty because the row is new. The key is the normalised "tomato", while the
    // display name keeps the spelling that was typed.
    EXPECT_EQ(writer.inserted[0],
              (IngredientMapping{QString(), QStringLiteral("tomato"), QStringLiteral("Tomatoes"),
                                 QStringLiteral("Canned Veges")}));
    // Same key, other spelling.
    EXPECT_EQ(mappings.lookupAisle(QStringLiteral("tomato (ripe)")),
              QStringLiteral("Canned Veges"));
    // Similar but not equal keys use the detection.
    EXPECT_EQ(mappings.lookupAisle(QStringLiteral("cherry tomatoes")), QStringLiteral("Produce"));
}

TEST(AisleMappings, RelearningUpdatesTheStoredRow)
{
    RecordingWriter writer;
    AisleMappings mappings(&writer);
    mappings.replaceAll({{QStringLiteral("row1"), QStringLiteral("milk"), QStringLiteral("Milk"),
                          QStringLiteral("Beverages")}});
    EXPECT_EQ(mappings.lookupAisle(QStringLiteral("MILK")), QStringLiteral("Beverages"));

    // The bracketed part is dropped from the key, so this is "milk" again and meets row1, which
    // makes it an update instead of an insert.
    mappings.learnAisle(QStringLiteral("Milk (cold)"), QStringLiteral("Dairy"));
    EXPECT_TRUE(writer.inserted.isEmpty());
    ASSERT_EQ(writer.updated.size(), 1);
    EXPECT_EQ(writer.updated[0].id, QStringLiteral("row1"));
    EXPECT_EQ(writer.updated[0].displayName, QStringLiteral("Milk (cold)"));
    EXPECT_EQ(writer.updated[0].aisle, QStringLiteral("Dairy"));
}

TEST(AisleMappings, AisleOutsideTheDefaultTableIsHonoured)
{
    // Works without a writer, as long as rows come in through replaceAll.
    AisleMappings mappings;
    mappings.replaceAll({{QStringLiteral("r"), QStringLiteral("spam"), QStringLiteral("Spam"),
                          QStringLiteral("Garage")}});
    EXPECT_EQ(mappings.lookupAisle(QStringLiteral("Spam")), QStringLiteral("Garage"));
    // The live query replaces the whole map.
    mappings.replaceAll({});
    EXPECT_EQ(mappings.lookupAisle(QStringLiteral("Spam")), QStringLiteral("Miscellaneous"));
}

TEST(AisleMappings, InvalidInputWritesNothing)
{
    RecordingWriter writer;
    AisleMappings mappings(&writer);
    // One character over the limit of 1000, used below both as a name and as an aisle.
    const QString tooLong(1001, u'x');
    mappings.learnAisle(QStringLiteral("Fresh"), QStringLiteral("Produce")); // empty key
    mappings.learnAisle(QStringLiteral("Milk"), QString());
    mappings.learnAisle(tooLong, QStringLiteral("Dairy"));
    mappings.learnAisle(QStringLiteral("Milk"), tooLong);
    EXPECT_TRUE(writer.inserted.isEmpty());
    EXPECT_TRUE(writer.updated.isEmpty());
    // The refused calls leave the map in memory unchanged too, not just the store.
    EXPECT_EQ(mappings.size(), 0);
    // The limit itself is accepted.
    mappings.learnAisle(QString(1000, u'x'), QStringLiteral("Dairy"));
    EXPECT_EQ(writer.inserted.size(), 1);
}

} // namespace
