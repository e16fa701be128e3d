/*
 * Runs sodium_init once through a function-local static; a failure throws, and the next call tries
 * again.
 */
#include "households/engine/sodium_ready.h"

#include <sodium.h>
#include <stdexcept>

namespace pantrel::households {

void ensureSodium()
{
    static const bool ready = [] {
        if (sodium_init() < 0)
            throw std::runtime_error("libsodium failed to initialise");
        return true;
    }();
    (void)ready;
}

} // namespace pantrel::households
