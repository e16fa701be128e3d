// Shared spaces in the store: sealed secrets in the person's rows, local writes routed to the
// owner that holds their row or its parent, and the rows of a space the device stops keeping.
#include "store/ids.h"
#include "store/space_owners.h"
#include "store/sqlite/timestamp_set.h"
#include "worker_fixture.h"

#include <sodium.h>

namespace pantrel::store::testing {

namespace {

// Drives a StoreWorker directly, without the interface half, and checks how rows and changes are
// divided between the person and the spaces they belong to. A space is itself a row of the person:
// addSpace derives an owner from a random secret, seals the secret for the person and writes the
// row, after which changes can carry that owner's idBytes. Checks on written changes look at the
// tables and at an owner's history separately, because a change can be in the history without
// having a row in a table.
class SpaceOwners : public WorkerFixture {
protected:
    // A space of the worker's person in the given state; its owner.
    Owner addSpace(StoreWorker& worker, const QString& name, const QString& state)
    {
        // The 32 bytes start uninitialized because randombytes_buf overwrites all of them on the
        // next line.
        QByteArray secret(32, Qt::Uninitialized);
        randombytes_buf(secret.data(), size_t(secret.size()));
        Owner space = deriveOwner(secret);
        Change row =
            insertChange(QStringLiteral("spaces"),
                         {{QStringLiteral("name"), name},
                          {QStringLiteral("secret"), sealSpaceSecret(worker.owner(), secret)},
                          {QStringLiteral("state"), state}});
        // insertChange has given the row an id of its own; it must be replaced by the id derived
        // from the secret, or the worker does not count the row as a space (see the forged row
        // below).
        row.id = space.id;
        worker.mutate({row});
        return space;
    }

    // Reads the owner as text, the form Owner::id has. A missing row gives an empty string, which
    // matches no real owner id, so the comparison fails instead of passing by accident.
    static QString ownerOf(Database& db, const QString& table, const QString& id)
    {
        // A table name cannot be a bound parameter in SQLite, so it is put into the text; the id
        // is bound.
        auto st = db.prepare(QStringLiteral("SELECT ownerId FROM \"%1\" WHERE id = ?1").arg(table));
        st->bind(1, id);
        return st->step() ? st->text(0) : QString();
    }
};

TEST_F(SpaceOwners, SealedSecretsOpenOnlyForTheirPerson)
{
    const Owner person = createOwner();
    const Owner other = createOwner();
    const QByteArray secret(32, 'k');
    const QString sealed = sealSpaceSecret(person, secret);
    EXPECT_EQ(openSpaceSecret(person, sealed), secret);
    EXPECT_FALSE(openSpaceSecret(other, sealed));
    QString changed = sealed;
    // Swapping one character for A, or for B where it already was A, guarantees a change and
    // leaves a valid base64 letter. The refusal then comes from the content and not from the
    // decoding, which the next case covers.
    changed[10] = changed[10] == u'A' ? u'B' : u'A';
    EXPECT_FALSE(openSpaceSecret(person, changed));
    // Spaces and the exclamation mark are outside the base64 alphabet; undecodable input has to
    // give an empty result like any other failure.
    EXPECT_FALSE(openSpaceSecret(person, QStringLiteral("not base64 !")));
    // Two seals of one secret differ (fresh nonce), and nothing of it shows.
    EXPECT_NE(sealSpaceSecret(person, secret), sealed);
    EXPECT_FALSE(sealed.contains(QString::fromLatin1(secret.toBase64())));
}

TEST_F(SpaceOwners, SpacesAreReadFromThePersonsRowsAndSurviveARestart)
{
    Owner home, club;
    {
        // The first worker lives in its own block so that it is shut down and destroyed before a
        // second one opens the same store.
        auto worker = startWorker();
        home = addSpace(*worker, QStringLiteral("Home"), space_state::active);
        // A space that was left stays in the list of spaces; only keepsRows tells it from an
        // active one.
        club = addSpace(*worker, QStringLiteral("Club"), space_state::left);
        // A row whose secret derives another owner is not a space.
        Change forged = insertChange(
            QStringLiteral("spaces"),
            {{QStringLiteral("name"), QStringLiteral("Forged")},
             {QStringLiteral("secret"), sealSpaceSecret(worker->owner(), QByteArray(32, 'x'))},
             {QStringLiteral("state"), space_state::active}});
        // The secret is sealed for the right person and does open, but the id from insertChange is
        // not the one that 32 bytes of x derive. The write itself goes through; the row is just
        // not listed, so the size stays 2 and not 3.
        worker->mutate({forged});
        ASSERT_EQ(worker->spaces().size(), 2u);
        worker->shutdown();
    }
    auto worker = startWorker();
    ASSERT_EQ(worker->spaces().size(), 2u);
    // The checks by index expect Home before Club: the order they were added in, not that of their
    // names.
    EXPECT_EQ(worker->spaces()[0].owner.id, home.id);
    EXPECT_EQ(worker->spaces()[0].name, QStringLiteral("Home"));
    EXPECT_TRUE(worker->spaces()[0].keepsRows());
    EXPECT_EQ(worker->spaces()[1].owner.id, club.id);
    EXPECT_FALSE(worker->spaces()[1].keepsRows());
    // The owner of a space comes from the secret alone, so there is no phrase to show for it.
    EXPECT_TRUE(worker->spaces()[1].owner.mnemonic.isEmpty());
}

TEST_F(SpaceOwners, WritesGoToTheOwnerThatHoldsTheRowOrItsParent)
{
    auto worker = startWorker();
    const Owner space = addSpace(*worker, QStringLiteral("Home"), space_state::active);
    const QString me = worker->owner().id;

    Change sharedList = insertChange(QStringLiteral("groceryLists"),
                                     {{QStringLiteral("name"), QStringLiteral("Shared")}});
    // A list has no parent to follow, so the space has to be named here. Without this line it
    // would go to the person, as myList does.
    sharedList.ownerId = space.idBytes;
    const Change myList = insertChange(QStringLiteral("groceryLists"),
                                       {{QStringLiteral("name"), QStringLiteral("Mine")}});
    // A child inserted in the same batch as its parent follows it.
    const Change sameBatchItem = insertChange(QStringLiteral("groceryItems"),
                                              {{QStringLiteral("groceryListId"), sharedList.id},
                                               {QStringLiteral("item"), QStringLiteral("eggs")},
                                               {QStringLiteral("isChecked"), 0.0}});
    // sameBatchItem names no owner, and its list is in no table when the call starts. Routing has
    // to take the owner from the change earlier in the same batch.
    worker->mutate({sharedList, myList, sameBatchItem});
    // A child inserted later follows its parent; the learned aisle stays personal.
    const Change laterItem = insertChange(QStringLiteral("groceryItems"),
                                          {{QStringLiteral("groceryListId"), sharedList.id},
                                           {QStringLiteral("item"), QStringLiteral("milk")},
                                           {QStringLiteral("isChecked"), 0.0}});
    const Change myItem = insertChange(QStringLiteral("groceryItems"),
                                       {{QStringLiteral("groceryListId"), myList.id},
                                        {QStringLiteral("item"), QStringLiteral("tea")},
                                        {QStringLiteral("isChecked"), 0.0}});
    // The mapping names the same product as the shared item, but it refers to no parent row, so
    // nothing leads it to the space.
    const Change mapping = insertChange(QStringLiteral("ingredientMappings"),
                                        {{QStringLiteral("normalizedName"), QStringLiteral("milk")},
                                         {QStringLiteral("displayName"), QStringLiteral("milk")},
                                         {QStringLiteral("aisle"), QStringLiteral("Dairy")}});
    Change recipe = insertChange(QStringLiteral("recipes"), recipeValues(QStringLiteral("Soup")));
    // A recipe is a top-level row like a list, so it too needs its owner named; the photo and the
    // ingredient line below then follow it.
    recipe.ownerId = space.idBytes;
    worker->mutate({laterItem, myItem, mapping, recipe});
    const Change photo = insertChange(QStringLiteral("images"),
                                      {{QStringLiteral("relation"), QStringLiteral("recipes")},
                                       {QStringLiteral("relationId"), recipe.id},
                                       {QStringLiteral("image"), QStringLiteral("data:,x")}});
    const Change line = insertChange(QStringLiteral("ingredients"),
                                     {{QStringLiteral("recipeId"), recipe.id},
                                      {QStringLiteral("item"), QStringLiteral("1 leek")}});
    // An update finds the row's owner by itself.
    const Change tick =
        updateChange(QStringLiteral("groceryItems"),
                     {{QStringLiteral("id"), laterItem.id}, {QStringLiteral("isChecked"), 1.0}});
    // Three ways to find an owner in one batch: the photo through the pair relation and
    // relationId, the line through its recipeId column, and the tick through the stored row, since
    // it carries only an id and isChecked.
    const ChangeBatch stamped = worker->mutate({photo, line, tick});

    Database& db = worker->database();
    const struct {
        const char* table;
        QString id;
        QString owner;
    } cases[] = {
        {"groceryLists", sharedList.id, space.id},
        {"groceryLists", myList.id, me},
        {"groceryItems", sameBatchItem.id, space.id},
        {"groceryItems", laterItem.id, space.id},
        {"groceryItems", myItem.id, me},
        {"ingredientMappings", mapping.id, me},
        {"recipes", recipe.id, space.id},
        {"images", photo.id, space.id},
        {"ingredients", line.id, space.id},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ownerOf(db, QString::fromLatin1(c.table), c.id), c.owner) << c.table;
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT isChecked FROM groceryItems WHERE id = '%1'")
                             .arg(laterItem.id)),
              1);
    // The stamped batch names each change's owner, so sync pushes it in the right session.
    ASSERT_EQ(stamped.size(), 3u);
    for (const auto& [t, change] : stamped)
        EXPECT_EQ(change.ownerId, space.idBytes);
    // The history of each owner holds its own changes only.
    EXPECT_EQ(worker->timestampSet(space.idBytes).count(), 7);
}

TEST_F(SpaceOwners, ASpaceNoLongerKeptLosesItsRowsButNotItsHistory)
{
    auto worker = startWorker();
    const Owner space = addSpace(*worker, QStringLiteral("Home"), space_state::active);
    Change list = insertChange(QStringLiteral("groceryLists"),
                               {{QStringLiteral("name"), QStringLiteral("Shared")}});
    list.ownerId = space.idBytes;
    worker->mutate({list});
    // Taken before the space is left, to show that dropping its rows neither removes history nor
    // adds deletions to it.
    const auto history = worker->timestampSet(space.idBytes).count();

    worker->mutate(
        {updateChange(QStringLiteral("spaces"), {{QStringLiteral("id"), space.id},
                                                 {QStringLiteral("state"), space_state::left}})});
    Database& db = worker->database();
    // The shared list was the only one, so a count over the whole table is enough here.
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT count(*) FROM groceryLists")), 0);
    EXPECT_EQ(worker->timestampSet(space.idBytes).count(), history);
    // What still arrives for it goes to the history, not the tables.
    Change late;
    late.table = QStringLiteral("groceryLists");
    late.id = newRowId();
    late.isInsert = true;
    late.values = {{QStringLiteral("name"), QStringLiteral("Late")}};
    // A second ahead of the worker's clock, so this timestamp cannot coincide with one already in
    // the history and the count must grow by exactly one.
    Timestamp t = worker->clock().current();
    t.millis += 1000;
    worker->applyReceived({{t, late}}, space.idBytes);
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT count(*) FROM groceryLists")), 0);
    EXPECT_EQ(worker->timestampSet(space.idBytes).count(), history + 1);
    // The history keeps the change itself and not just its timestamp, so it can still be read back
    // by that timestamp.
    ASSERT_EQ(worker->readChanges({t}, space.idBytes).size(), 1u);

    // Only this call clears the history; leaving the space did not. The set of timestamps and the
    // rows of store_history have to go together, hence the two checks.
    worker->forgetSpaceData(space.idBytes);
    EXPECT_EQ(worker->timestampSet(space.idBytes).count(), 0);
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT count(*) FROM store_history WHERE ownerId = "
                                        "row_id_bytes('%1')")
                             .arg(space.id)),
              0);
    // The person's own data is not a space, so the call has to refuse that owner instead of
    // erasing it.
    EXPECT_THROW(worker->forgetSpaceData(worker->owner().idBytes), StoreException);
}

TEST_F(SpaceOwners, CarryOverCopiesTheHistoryWithItsTimestamps)
{
    auto worker = startWorker();
    const Owner from = addSpace(*worker, QStringLiteral("Old"), space_state::active);
    const Owner to = addSpace(*worker, QStringLiteral("New"), space_state::active);
    Change list = insertChange(QStringLiteral("groceryLists"),
                               {{QStringLiteral("name"), QStringLiteral("Shared")}});
    list.ownerId = from.idBytes;
    Change kept = insertChange(QStringLiteral("groceryItems"),
                               {{QStringLiteral("groceryListId"), list.id},
                                {QStringLiteral("item"), QStringLiteral("eggs")},
                                {QStringLiteral("isChecked"), 1.0}});
    Change gone = insertChange(QStringLiteral("groceryItems"),
                               {{QStringLiteral("groceryListId"), list.id},
                                {QStringLiteral("item"), QStringLiteral("milk")},
                                {QStringLiteral("isChecked"), 0.0}});
    kept.ownerId = gone.ownerId = from.idBytes;
    // The stamped batch keeps the order of its input, so written[1] is the change that inserted
    // kept; its timestamp is used twice further down.
    const ChangeBatch written = worker->mutate({list, kept, gone});
    worker->mutate(
        {updateChange(QStringLiteral("groceryItems"),
                      {{QStringLiteral("id"), gone.id}, {QStringLiteral("isDeleted"), 1.0}})});
    // A change another device made: copied in full, left out of "own changes only".
    Change theirs = insertChange(QStringLiteral("groceryItems"),
                                 {{QStringLiteral("groceryListId"), list.id},
                                  {QStringLiteral("item"), QStringLiteral("tea")},
                                  {QStringLiteral("isChecked"), 0.0}});
    // Flipping the bits of one node byte makes the timestamp another device's, and ten
    // milliseconds more keep it apart from the local ones.
    Timestamp other = worker->clock().current();
    other.millis += 10;
    other.node[0] ^= 0xff;
    worker->applyReceived({{other, theirs}}, from.idBytes);

    Database& db = worker->database();
    // Counts the items an owner still shows. IS NOT 1 also accepts NULL, which a plain comparison
    // would drop, so rows that never had isDeleted set are counted.
    auto live = [&](const Owner& o) {
        return scalar(db, QStringLiteral("SELECT count(*) FROM groceryItems WHERE ownerId = '%1' "
                                         "AND isDeleted IS NOT 1")
                              .arg(o.id));
    };
    const Owner mine = addSpace(*worker, QStringLiteral("Mine only"), space_state::active);
    // With the last argument true only this device's changes are copied: the list, eggs, milk and
    // the deletion of milk, four of the five in the history.
    EXPECT_EQ(worker->carryOver(from.idBytes, mine.idBytes, {}, true).size(), 4u);
    EXPECT_EQ(live(mine), 1); // eggs; milk deleted; tea is not this device's

    // Without it the other device's tea comes along: five changes, and two live items, eggs and
    // tea. Copying to one owner has left the source as it was.
    EXPECT_EQ(worker->carryOver(from.idBytes, to.idBytes).size(), 5u);
    EXPECT_EQ(live(to), 2);
    // The copies keep their row ids, so the same id now exists under several owners and the query
    // must name the owner as well.
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT isChecked FROM groceryItems WHERE ownerId = '%1' "
                                        "AND id = '%2'")
                             .arg(to.id, kept.id)),
              1);
    // The copy keeps each change's timestamp: an older write still loses to it, a newer wins.
    const ChangeBatch again = worker->readChanges({written[1].first}, to.idBytes);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again.front().second.id, kept.id);
    Change late =
        updateChange(QStringLiteral("groceryItems"),
                     {{QStringLiteral("id"), kept.id}, {QStringLiteral("isChecked"), 0.0}});
    // Despite its name this timestamp ranks after the copied one, because its counter is one
    // higher in the same millisecond. The write therefore wins and isChecked goes from 1 to 0. Had
    // the copy been stamped with the time of the copying, this write would have lost.
    Timestamp before = written[1].first;
    before.counter += 1;
    before.node[0] ^= 0xff;
    worker->applyReceived({{before, late}}, to.idBytes);
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT isChecked FROM groceryItems WHERE ownerId = '%1' "
                                        "AND id = '%2'")
                             .arg(to.id, kept.id)),
              0);
}

} // namespace

} // namespace pantrel::store::testing
