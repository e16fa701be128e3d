#pragma once
// An in-memory preferences map with the frame's access functions, for router tests.
#include "frame/core/preference_access.h"

#include <QMap>

struct MemoryPrefs {
    QMap<QString, QString> values;
    bool failWrites = false;

    pantrel::frame::PreferenceAccess access()
    {
        return {[this](const QString& k) { return values.value(k); },
                [this](const QString& k, const QString& v) {
                    if (failWrites)
                        return false;
                    values.insert(k, v);
                    return true;
                },
                [this](const QString& k) { values.remove(k); }};
    }
};
