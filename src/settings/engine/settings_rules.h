#pragma once
// The settings page's decisions that need no window: preference reads, texts of outcomes,
// the scanner's failure messages and scan region.
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace pantrel::recipes {
struct CategoryNode;
}

namespace pantrel::settings {

inline const QString kMeasurementKey = QStringLiteral("pantrel-measurement-system");
inline const QString kInlineUnitsKey = QStringLiteral("pantrel-cooking-inline-units");
inline const QString kImportRatingsKey = QStringLiteral("pantrel-import-ratings");
inline const QString kTrimRecipeNameKey = QStringLiteral("pantrel-trim-recipe-from-name");
inline const QString kRelayUrlKey = QStringLiteral("pantrel-relay-url");

// "metric" or "imperial" as stored; anything else (absent, unreadable, other spellings)
// is "original".
QString measurementSystem(const std::optional<QString>& stored);
// A switch that is on unless the stored text is "false" (inline units, import ratings).
inline bool switchOnByDefault(const std::optional<QString>& stored)
{
    return stored != QStringLiteral("false");
}
// A switch that is on only when the stored text is "true" (trim "Recipe" from names).
inline bool switchOffByDefault(const std::optional<QString>& stored)
{
    return stored == QStringLiteral("true");
}

// What a failed camera start shows instead of the viewfinder.
QString cameraFailureMessage(const QString& description);
QString noViewfinderMessage();

// The centred square the scanner decodes: 70 % of the smaller side, rounded down.
QRect centredScanSquare(const QSize& frame);

// The outcome of the image recompression pass as a toast.
struct ToastText {
    QString kind; // "success", "info" or "error"
    QString text;
};
ToastText recompressOutcome(int total, int recompressed, int failed);

// The entries of the new category's parent selector: every top-level category and its
// direct children, in tree order.
struct ParentOption {
    QString id;
    QString name;
    int depth = 0;
};
std::vector<ParentOption> parentOptions(const std::vector<recipes::CategoryNode>& tree);

} // namespace pantrel::settings
