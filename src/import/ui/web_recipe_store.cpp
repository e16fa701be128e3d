/*
 * Stores a recipe through the import engine and supplies what the engine takes from the host:
 * options read from the preferences at the moment of the call, and a callback that fetches images.
 * That callback hands over the image bytes or nothing. A missing store, or a std::exception out of
 * the engine, comes back to the caller as an empty result.
 */
#include "import/ui/web_recipe_store.h"

#include "frame/core/preference_access.h"
#include "frame/core/services.h"
#include "host/net/http_client.h"
#include "import/engine/insert_recipe.h"

#include <QDebug>
#include <QPointer>
#include <QTimer>
#include <QUrl>

namespace pantrel::import {

ImportOptions currentImportOptions(const frame::Services& services)
{
    const frame::PreferenceAccess* prefs = services.prefs;
    return ImportOptions::fromPreferences([prefs](const QString& key) -> std::optional<QString> {
        if (!prefs || !prefs->read)
            return std::nullopt;
        const QString value = prefs->read(key);
        // A null string means the key is not set; an empty but non-null string still counts as a
        // stored value.
        return value.isNull() ? std::nullopt : std::optional<QString>(value);
    });
}

std::optional<QString> storeWebRecipe(const frame::Services& services,
                                      const ExtractedRecipe& recipe,
                                      const std::optional<QString>& sourceUrl)
{
    if (!services.store)
        return std::nullopt;
    // The downloader may be kept after this call returns, so it holds a QPointer, which turns null
    // once the client is destroyed.
    QPointer<host::HttpClient> client = services.http;
    ImageDownloader download = [client](const QString& address,
                                        std::function<void(std::optional<QByteArray>)> done) {
        const QUrl url(address);
        if (!client || !url.isValid() || url.isRelative() || host::HttpClient::scopeError(url)) {
            // Answers from the event loop, so `done` does not run before the downloader itself has
            // returned.
            QTimer::singleShot(0, [done] { done(std::nullopt); });
            return;
        }
        client->downloadPage(url, [done](const host::HttpPage& page) {
            // The status must also be 2xx: a body that arrives with a 404 is not taken for an
            // image.
            const bool ok = page.ok() && page.head.status >= 200 && page.head.status < 300;
            done(ok ? std::optional<QByteArray>(page.body) : std::nullopt);
        });
    };
    try {
        return insertExtractedRecipe(*services.store, recipe, sourceUrl,
                                     currentImportOptions(services), std::move(download));
    } catch (const std::exception& error) {
        qWarning().noquote() << "[import]" << error.what();
        return std::nullopt;
    }
}

} // namespace pantrel::import
