#pragma once
// Benchmark libraries written into a real profile through the store: recipes with ten
// ingredient lines, a method of about 200 words, tags, times, a rating and one photo of
// about 250 KB stored as a JPEG data address.
#include <QString>
#include <QStringList>
#include <functional>

namespace pantrel::store {
class Store;
}

namespace pantrel::bench {

struct LibraryProfileOptions {
    int recipes = 10000;
    int batchSize = 500; // recipes per store batch (one event-loop turn each)
    int photoPool = 64;  // distinct photos, reused in turn
    int photoWidth = 1500;
    int photoHeight = 1125;
    int photoQuality = 85;
    quint32 seed = 1;
};

// "data:image/jpeg;base64,..." of one procedurally drawn photo.
QString photoDataAddress(int seed, int width, int height, int quality);

// Inserts the recipes into a started store, one batch per turn, waiting for each to be
// applied before the next. `progress` receives the count written so far. Returns an error
// text, empty on success.
QString writeLibrary(store::Store& store, const LibraryProfileOptions& options,
                     const std::function<void(int)>& progress = {});

} // namespace pantrel::bench
