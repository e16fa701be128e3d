#pragma once
// The frame reads and writes a few preferences ("pantrel-nav-state"); it reaches the
// preferences store through these three functions so its rules can be tested without it.
#include <QString>
#include <functional>

namespace pantrel::frame {

struct PreferenceAccess {
    std::function<QString(const QString& key)> read; // null QString when missing
    std::function<bool(const QString& key, const QString& value)> write;
    std::function<void(const QString& key)> remove;
};

} // namespace pantrel::frame
