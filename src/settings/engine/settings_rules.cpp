/*
 * Turns stored preferences, camera errors, frame sizes and counts into the values and texts the
 * settings page shows. The functions keep no state of their own, and the fixed messages pass
 * through one translation helper.
 */
#include "settings/engine/settings_rules.h"

#include "recipes/categories/category_tree.h"

#include <QCoreApplication>

namespace pantrel::settings {

namespace {
// The page's messages in the interface's language (English without a catalogue).
QString shown(const char* text)
{
    // The context must equal the one in the QT_TRANSLATE_NOOP marks: they put the text into the
    // catalogue, and this call looks it up there at run time.
    return QCoreApplication::translate("SettingsRules", text);
}
} // namespace

QString noViewfinderMessage()
{
    return shown(QT_TRANSLATE_NOOP("SettingsRules", "Scanner element not found"));
}

QString measurementSystem(const std::optional<QString>& stored)
{
    // An absent value equals no string, so it is dereferenced only when present.
    if (stored == QStringLiteral("metric") || stored == QStringLiteral("imperial"))
        return *stored;
    return QStringLiteral("original");
}

QString cameraFailureMessage(const QString& description)
{
    // The tests are case-sensitive and their order counts: a description with both "Permission"
    // and "NotFound" is reported as a permission problem. Other text that is not blank is shown as
    // it came, untranslated.
    if (description.contains(QLatin1String("Permission")))
        return shown(QT_TRANSLATE_NOOP("SettingsRules",
                                       "Camera permission denied. Please allow camera access."));
    if (description.contains(QLatin1String("NotFound")) ||
        description.contains(QLatin1String("Requested device not found")))
        return shown(QT_TRANSLATE_NOOP("SettingsRules",
                                       "No camera found. Please use a device with a camera."));
    if (!description.trimmed().isEmpty())
        return description;
    return shown(QT_TRANSLATE_NOOP("SettingsRules", "Failed to start camera"));
}

QRect centredScanSquare(const QSize& frame)
{
    const int smaller = std::min(frame.width(), frame.height());
    if (smaller <= 0)
        return {};
    // Multiplied before dividing, as 7 / 10 alone is 0 in integers. A 1280 x 720 frame gives a
    // side of 504 at (388, 108).
    const int side = smaller * 7 / 10;
    return QRect((frame.width() - side) / 2, (frame.height() - side) / 2, side, side);
}

ToastText recompressOutcome(int total, int recompressed, int failed)
{
    if (total == 0)
        return {QStringLiteral("info"),
                shown(QT_TRANSLATE_NOOP("SettingsRules",
                                        "All images are already optimized for sync."))};
    QString text = recompressed == 1
                       ? shown(QT_TRANSLATE_NOOP("SettingsRules", "Recompressed 1 image."))
                       : shown(QT_TRANSLATE_NOOP("SettingsRules", "Recompressed %1 images."))
                             .arg(recompressed);
    // The message starts with a blank because it is appended: 3 recompressed and 2 failed read
    // "Recompressed 3 images. 2 failed."
    if (failed > 0)
        text += shown(QT_TRANSLATE_NOOP("SettingsRules", " %1 failed.")).arg(failed);
    return {QStringLiteral("success"), text};
}

std::vector<ParentOption> parentOptions(const std::vector<recipes::CategoryNode>& tree)
{
    std::vector<ParentOption> out;
    for (const auto& top : tree) {
        // Each parent comes directly before its children, which lets depth 0 and 1 alone express
        // the nesting.
        out.push_back({top.id, top.name, 0});
        for (const auto& child : top.children)
            out.push_back({child.id, child.name, 1});
    }
    return out;
}

} // namespace pantrel::settings
