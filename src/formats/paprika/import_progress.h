#pragma once
// One progress report of a file import, from the archive reader ("extracting") or from
// the insertion that follows it ("inserting").
#include <QString>
#include <optional>

namespace pantrel::import {

struct ImportProgress {
    QString phase; // "extracting" or "inserting"
    int total = 0;
    int extracted = 0;                  // extracting
    std::optional<QString> currentFile; // extracting, after an entry was read
    int inserted = 0;                   // inserting
    QString currentRecipe;              // inserting
};

} // namespace pantrel::import
