/*
 * Checks an address, downloads the page under fixed limits and hands its body and declared charset
 * to the extractor. Each outcome reaches the caller through the callback, never as a return value.
 */
#include "import/fetch/fetch_recipe.h"

#include "host/net/http_client.h"
#include "import/extract/extract.h"
#include "import/html/page_encoding.h"

#include <QTimer>
#include <QUrl>

namespace pantrel::import {

host::HttpSettings pageFetchSettings()
{
    host::HttpSettings settings;
    // Both timeouts are 30 seconds, and the body limit is 16 MiB, or 16,777,216 bytes.
    settings.connectTimeoutMs = 30'000;
    settings.readTimeoutMs = 30'000;
    settings.maxBodyBytes = 16ll * 1024 * 1024;
    return settings;
}

void fetchRecipeFromUrl(host::HttpClient& client, const QString& address,
                        std::function<void(std::optional<ExtractedRecipe>)> done)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.isRelative() || host::HttpClient::scopeError(url)) {
        // The zero timer delays the refusal until the event loop runs again, so the callback never
        // fires inside this call and callers can finish their own setup first.
        QTimer::singleShot(0, [done = std::move(done)] { done(std::nullopt); });
        return;
    }
    host::HttpRequest options;
    options.settings = pageFetchSettings();
    client.downloadPage(
        url,
        [done = std::move(done)](const host::HttpPage& page) {
            if (!page.ok()) {
                done(std::nullopt);
                return;
            }
            // The charset the answer declares takes part in deciding the page's encoding.
            done(extractRecipeFromHtml(page.body, html::charsetOfContentType(page.head.header(
                                                      QByteArrayLiteral("Content-Type")))));
        },
        options);
}

} // namespace pantrel::import
