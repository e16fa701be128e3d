/*
 * Keeps one constant table of aisles and derives a name list and a name-to-position hash from it.
 * Each derived container is built on first use and then kept for the rest of the program, so the
 * references handed out stay valid.
 */
#include "planning/groceries/aisles/default_aisles.h"

#include <QHash>
#include <iterator>

namespace pantrel::planning {
namespace {

// Row order matters as well as sortOrder: positions are row indexes, so "Produce" has position 0
// but sortOrder 1, and "Miscellaneous" position 25 but sortOrder 99.
constexpr DefaultAisle kDefaultAisles[] = {
    {u"Produce", 1},
    {u"Meat", 2},
    {u"Seafood", 3},
    {u"Dairy", 4},
    {u"Beverages", 5},
    {u"Deli", 6},
    {u"Snacks", 7},
    {u"Cereals", 8},
    {u"Pasta, Rice and Beans", 9},
    {u"Canned Veges", 10},
    {u"Canned and Jar Goods", 11},
    {u"International Cuisine", 12},
    {u"Sauces and Condiments", 13},
    {u"Baking Goods", 14},
    {u"Oils and Dressings", 15},
    {u"Spices and Seasonings", 16},
    {u"Bakery", 17},
    {u"Breads", 18},
    {u"Cleaning Supplies", 19},
    {u"Home and Garden", 20},
    {u"Pet Products", 21},
    {u"Beer, Wine and Spirits", 22},
    {u"Health and Beauty", 23},
    {u"Baby Products", 24},
    {u"Frozen Foods", 25},
    {u"Miscellaneous", 99},
};

} // namespace

// The table has no end marker, so a caller that walks it needs `count`; null is accepted when only
// the pointer is wanted.
const DefaultAisle* defaultAisleTable(int* count)
{
    if (count)
        *count = int(std::size(kDefaultAisles));
    return kDefaultAisles;
}

const QStringList& defaultAisleNames()
{
    static const QStringList names = [] {
        QStringList list;
        for (const auto& aisle : kDefaultAisles)
            list.append(QString::fromUtf16(aisle.name));
        return list;
    }();
    return names;
}

int defaultAislePosition(const QString& aisle)
{
    static const QHash<QString, int> positions = [] {
        QHash<QString, int> map;
        const QStringList& names = defaultAisleNames();
        for (int i = 0; i < names.size(); ++i)
            map.insert(names.at(i), i);
        return map;
    }();
    // The match is exact, including case: "Deli" gives 5, "deli" gives -1.
    return positions.value(aisle, -1);
}

} // namespace pantrel::planning
