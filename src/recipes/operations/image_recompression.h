#pragma once
// The settings page's pass over stored images that are too large.
#include <functional>

namespace pantrel::store {
class Store;
}

namespace pantrel::recipes {

struct RecompressResult {
    int total = 0;
    int recompressed = 0;
    int failed = 0;
};

// Images whose data address is longer than this many characters are recompressed.
constexpr int kLargeImageChars = 4'000'000;

// Loads every live image row over the limit and compresses each again (1920 x 1920 at
// 0.82, or 1280 x 1280 at 0.65 when that is still too long), one per event-loop turn so
// the interface stays responsive. `progress(done, total)` after each image.
void recompressLargeImages(store::Store& store, std::function<void(int, int)> progress,
                           std::function<void(RecompressResult)> done);

} // namespace pantrel::recipes
