/*
 * Shrinks stored images that are over the size limit, one at a time. A single query collects the
 * ids and data, and a shared Pass then carries the list, the position, the counts and the
 * callbacks from one queued step to the next. The list is fixed when it is loaded, so an image
 * that stays too long is not tried again in the same pass. The store is held by plain pointer and
 * must outlive the pass.
 */
#include "recipes/operations/image_recompression.h"

#include "recipes/images/compress_image.h"
#include "recipes/operations/recipe_operations.h"
#include "store/store.h"

#include <QDebug>
#include <QTimer>
#include <memory>

namespace pantrel::recipes {

namespace {

struct Pass {
    store::Store* store;
    std::vector<std::pair<QString, QString>> images; // id, data address
    size_t next = 0;
    RecompressResult result;
    std::function<void(int, int)> progress;
    std::function<void(RecompressResult)> done;
};

void step(std::shared_ptr<Pass> pass)
{
    if (pass->next >= pass->images.size()) {
        if (pass->done)
            pass->done(pass->result);
        return;
    }
    // The position moves on before the work starts, so the progress call below reports 1 after the
    // first image.
    const auto [id, image] = pass->images[pass->next++];
    auto compressed = compressImageDataUrl(image);
    // The second attempt starts from the stored image, not from the first result, and replaces
    // that result even when it fails.
    if (compressed.ok() && compressed.dataUrl.size() > kLargeImageChars)
        compressed = compressImageDataUrl(image, {1280, 1280, 0.65});
    // An image counts as failed when compression fails or when the store refuses the update; the
    // row then keeps its old data.
    if (compressed.ok() &&
        updateImage(*pass->store, id,
                    {{QStringLiteral("image"), store::Value(compressed.dataUrl)}}))
        ++pass->result.recompressed;
    else
        ++pass->result.failed;
    if (!compressed.ok())
        qWarning().noquote() << "[images] recompression failed:" << compressed.error;
    // Each write is its own batch, so one refused image cannot take others with it.
    pass->store->flush();
    if (pass->progress)
        pass->progress(int(pass->next), pass->result.total);
    QTimer::singleShot(0, [pass] { step(pass); });
}

} // namespace

void recompressLargeImages(store::Store& store, std::function<void(int, int)> progress,
                           std::function<void(RecompressResult)> done)
{
    auto pass = std::make_shared<Pass>();
    pass->store = &store;
    pass->progress = std::move(progress);
    pass->done = std::move(done);
    // The NULL test also guarantees that the text read from each row below is present.
    const auto key = store.createQuery(
        QStringLiteral(
            "SELECT id, image FROM images WHERE image IS NOT NULL AND isDeleted IS NOT 1 "
            "AND length(image) > ?1"),
        {store::Value(double(kLargeImageChars))});
    if (!key) {
        qWarning().noquote() << "[images] query refused:" << key.error().toString();
        if (pass->done)
            pass->done({});
        return;
    }
    store.loadQuery(key.value(), [pass](const store::QueryRows& rows) {
        for (const store::Row& row : rows.rows)
            pass->images.emplace_back(std::get<QString>(row[0]), std::get<QString>(row[1]));
        pass->result.total = int(pass->images.size());
        // With no matching rows this first step calls done at once with a total of 0.
        step(pass);
    });
}

} // namespace pantrel::recipes
