#pragma once
// The edits that turn one id list into another with few row signals: the ids whose relative
// order survives (a longest increasing run of their new positions) stay in place, the others
// are removed and the missing ones inserted. A grid following these edits keeps the
// delegates of every row that stayed.
#include <QStringList>
#include <vector>

namespace pantrel::recipes {

struct IdListEdit {
    enum Kind { Remove, Insert } kind;
    int first = 0;   // row of the first removed id, or the row the inserted ids start at
    int count = 0;   // removed rows
    QStringList ids; // inserted ids
};

// Applied in order, the edits turn `from` into `to` (each edit's rows refer to the list as
// the previous edits left it). Removals come first, from the end of the list.
std::vector<IdListEdit> diffIdLists(const QStringList& from, const QStringList& to);

} // namespace pantrel::recipes
