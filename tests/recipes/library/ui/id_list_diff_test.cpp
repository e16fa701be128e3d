// The edits between two id lists: applied in order they give the new list, and the ids whose
// order survives are never removed (their rows keep their delegates).
#include "recipes/library/ui/id_list_diff.h"

#include <gtest/gtest.h>

using namespace pantrel::recipes;

namespace {

// Replays the edits from diffIdLists on a copy of the old list and compares the result with the
// new one. Each position refers to the list as the earlier edits left it, so the order of edits
// matters. The bounds are checked before every change, and the tests also count removed rows and
// edits, because a diff that rebuilt everything would still give the right list.
QStringList apply(QStringList list, const std::vector<IdListEdit>& edits)
{
    for (const IdListEdit& e : edits) {
        if (e.kind == IdListEdit::Remove) {
            EXPECT_GE(e.first, 0);
            EXPECT_LE(e.first + e.count, list.size());
            list.remove(e.first, e.count);
        } else {
            EXPECT_LE(e.first, list.size());
            for (int i = 0; i < e.ids.size(); ++i)
                list.insert(e.first + i, e.ids[i]);
        }
    }
    return list;
}

int removedRows(const std::vector<IdListEdit>& edits)
{
    int n = 0;
    for (const IdListEdit& e : edits)
        n += e.kind == IdListEdit::Remove ? e.count : 0;
    return n;
}

struct Case {
    const char* name;
    QStringList from;
    QStringList to;
    int expectedRemoved; // rows removed: only those gone or out of order
    int expectedEdits;
};

TEST(IdListDiff, EditsTurnOneListIntoTheOther)
{
    // In "mixed", b and d keep their order and stay; a, c and e go in three separate removals,
    // then "e x" and "y" arrive in two insertions, giving five edits.
    const std::vector<Case> cases{
        {"unchanged", {"a", "b", "c"}, {"a", "b", "c"}, 0, 0},
        {"from empty", {}, {"a", "b"}, 0, 1},
        {"to empty", {"a", "b"}, {}, 2, 1},
        {"one deleted in the middle", {"a", "b", "c", "d"}, {"a", "c", "d"}, 1, 1},
        {"one added at the end", {"a", "b"}, {"a", "b", "c"}, 0, 1},
        {"search narrows", {"a", "b", "c", "d", "e"}, {"b", "d"}, 3, 3},
        {"one moved to the front", {"a", "b", "c", "d"}, {"d", "a", "b", "c"}, 1, 2},
        {"reversed", {"a", "b", "c", "d"}, {"d", "c", "b", "a"}, 3, 2},
        {"mixed", {"a", "b", "c", "d", "e"}, {"e", "x", "b", "d", "y"}, 3, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto edits = diffIdLists(c.from, c.to);
        EXPECT_EQ(apply(c.from, edits), c.to);
        EXPECT_EQ(removedRows(edits), c.expectedRemoved);
        EXPECT_EQ(int(edits.size()), c.expectedEdits);
    }
}

TEST(IdListDiff, LargeReorderStaysInFewEdits)
{
    QStringList from;
    for (int i = 0; i < 10000; ++i)
        from.append(QString::number(i));
    QStringList to(from.rbegin(), from.rend());
    const auto edits = diffIdLists(from, to);
    EXPECT_EQ(apply(from, edits), to);
    // Reversed, only one id can stay in place; the other 9999 must go in one run and return in
    // one.
    EXPECT_LE(edits.size(), 2u);
}

} // namespace
