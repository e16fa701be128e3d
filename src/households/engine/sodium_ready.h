#pragma once

namespace pantrel::households {

// Initialises libsodium once per process; every function that uses it calls this first.
void ensureSodium();

} // namespace pantrel::households
