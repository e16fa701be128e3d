#pragma once
// The fixed supermarket aisles offered everywhere (chooser and section order).
#include <QString>
#include <QStringList>

namespace pantrel::planning {

struct DefaultAisle {
    const char16_t* name;
    int sortOrder;
};

// The 26 aisles in their table order; "Miscellaneous" is last with sortOrder 99.
const DefaultAisle* defaultAisleTable(int* count);
// Their names in table order.
const QStringList& defaultAisleNames();
// 0-based position of the aisle in the table, or -1 when it is not a default aisle.
int defaultAislePosition(const QString& aisle);

inline const QString kMiscellaneousAisle = QStringLiteral("Miscellaneous");

} // namespace pantrel::planning
