#pragma once
// The two import switches of the settings page, read from the preferences.
#include <QString>
#include <functional>
#include <optional>

namespace pantrel::import {

inline constexpr const char* kImportRatingsKey = "pantrel-import-ratings";
inline constexpr const char* kTrimRecipeNameKey = "pantrel-trim-recipe-from-name";

struct ImportOptions {
    bool importRatings = true;   // every stored value but "false" means on
    bool trimRecipeName = false; // only "true" means on

    // `read` returns the stored text of a preference key, or nothing.
    static ImportOptions
    fromPreferences(const std::function<std::optional<QString>(const QString&)>& read)
    {
        ImportOptions options;
        options.importRatings =
            read(QString::fromLatin1(kImportRatingsKey)) != QStringLiteral("false");
        options.trimRecipeName =
            read(QString::fromLatin1(kTrimRecipeNameKey)) == QStringLiteral("true");
        return options;
    }
};

} // namespace pantrel::import
