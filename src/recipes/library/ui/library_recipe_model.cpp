/*
 * Presents the library's shown recipes as a flat list model that QML can follow row by row.
 * attach() connects the two sources: the controller decides which ids are shown and in what order,
 * the catalogue supplies each recipe's data. A change of ids goes through follow(), which applies
 * the edits from diffIdLists(); a change of data goes through refreshRows(), which compares cached
 * rows with fresh ones. Readiness is tracked separately, so that an empty list can be told from
 * one that has not loaded yet.
 */
#include "recipes/library/ui/library_recipe_model.h"

#include "frame/core/services.h"
#include "recipes/catalogue/catalogue.h"
#include "recipes/catalogue/library_controller.h"
#include "recipes/operations/recipe_operations.h"
#include "store/store.h"

#include <QDebug>
#include <QQmlEngine>
#include <QTimer>

namespace pantrel::recipes {

LibraryRecipeModel::LibraryRecipeModel(QObject* parent) : QAbstractListModel(parent)
{
}

void LibraryRecipeModel::componentComplete()
{
    // Sources attached before QML completes the component take precedence over the ones from the
    // services.
    if (m_catalogue)
        return;
    const frame::Services* services = frame::servicesOf(qmlEngine(this));
    if (services && services->catalogue && services->library)
        attach(services->catalogue, services->library);
}

void LibraryRecipeModel::attach(RecipeCatalogue* catalogue, LibraryController* library)
{
    // Without this a second attach() would leave the old sources driving the model beside the new
    // ones.
    if (m_catalogue)
        disconnect(m_catalogue, nullptr, this, nullptr);
    if (m_library)
        disconnect(m_library, nullptr, this, nullptr);
    m_catalogue = catalogue;
    m_library = library;
    connect(m_library, &LibraryController::shownIdsChanged, this, &LibraryRecipeModel::follow);
    // The controller rebuilds its ids on the same change; rows whose ids stay still need
    // their new titles, ratings and images.
    connect(m_catalogue, &RecipeCatalogue::changed, this, [this] {
        refreshRows();
        emit allTagsChanged();
    });
    follow();
    emit allTagsChanged();

    // The catalogue signals its first load, even an empty one; a tracker kept on it remembers
    // that load for pages made later.
    auto* tracker = m_catalogue->findChild<QObject*>(QStringLiteral("libraryLoadTracker"));
    // The tracker is a child of the catalogue and found by name, so models on the same catalogue
    // share it and it outlives each page.
    if (!tracker) {
        tracker = new QObject(m_catalogue);
        tracker->setObjectName(QStringLiteral("libraryLoadTracker"));
        connect(m_catalogue, &RecipeCatalogue::changed, tracker,
                [tracker] { tracker->setProperty("loaded", true); });
    }
    if (tracker->property("loaded").toBool() || !m_catalogue->recipeIdsByTitle().isEmpty()) {
        setReady();
        return;
    }
    connect(m_catalogue, &RecipeCatalogue::changed, this, &LibraryRecipeModel::setReady);
    // A catalogue that loaded empty before the tracker existed never signals again.
    const frame::Services* services = frame::servicesOf(qmlEngine(this));
    // With this model as context, the timer does nothing once the model is gone. If a change
    // signal comes first, the late call is ignored by setReady().
    if (services && services->store && services->store->isReady())
        QTimer::singleShot(1000, this, &LibraryRecipeModel::setReady);
}

void LibraryRecipeModel::setReady()
{
    // Several triggers can arrive, the catalogue's signal repeatedly; only the first one counts.
    if (m_ready)
        return;
    m_ready = true;
    emit readyChanged();
}

LibraryRecipeModel::Row LibraryRecipeModel::rowFor(const QString& id) const
{
    Row row;
    row.id = id;
    const RecipeSummary* s = m_catalogue ? m_catalogue->getSummary(id) : nullptr;
    // An id without a summary still gets a row, so row numbers keep matching the shown ids; loaded
    // is set only below.
    if (!s)
        return row;
    row.loaded = true;
    row.title = s->title;
    row.rating = s->rating;
    row.imageId = s->imageIds.value(0);
    // The total time is preferred, then the cooking time, else the text is empty.
    row.timeText = s->totalTime.value_or(s->cookTime.value_or(QString()));
    row.tags = s->tags;
    return row;
}

void LibraryRecipeModel::follow()
{
    if (!m_library)
        return;
    const QStringList target = m_library->shownIds();
    QStringList current;
    current.reserve(m_rows.size());
    for (const Row& r : std::as_const(m_rows))
        current.append(r.id);
    const int before = int(m_rows.size());
    // Each edit's rows refer to the list as the previous edit left it, so the edits must be
    // applied in order, each inside its own begin/end pair.
    for (const IdListEdit& edit : diffIdLists(current, target)) {
        if (edit.kind == IdListEdit::Remove) {
            // Qt expects the last row inclusively: first 3 and count 2 announce rows 3 to 4.
            beginRemoveRows({}, edit.first, edit.first + edit.count - 1);
            m_rows.remove(edit.first, edit.count);
            endRemoveRows();
        } else {
            beginInsertRows({}, edit.first, edit.first + int(edit.ids.size()) - 1);
            QList<Row> inserted;
            inserted.reserve(edit.ids.size());
            for (const QString& id : edit.ids)
                inserted.append(rowFor(id));
            // Opens the gap with blank rows once and moves the finished rows into it, so later
            // rows shift a single time.
            m_rows.insert(edit.first, inserted.size(), Row());
            std::move(inserted.begin(), inserted.end(), m_rows.begin() + edit.first);
            endInsertRows();
        }
    }
    // The edits only look at ids, so rows that stayed may still hold old data.
    refreshRows();
    // Replacing as many rows as were removed changes the content but not the count.
    if (m_rows.size() != before)
        emit countChanged();
}

void LibraryRecipeModel::refreshRows()
{
    // One signal per run of changed rows.
    int runStart = -1;
    // `end` is the row after the run. If rows 2, 3 and 5 of 7 changed, the unchanged row 4 closes
    // 2 to 3 and row 6 closes 5 to 5.
    auto closeRun = [&](int end) {
        if (runStart >= 0)
            emit dataChanged(index(runStart), index(end - 1));
        runStart = -1;
    };
    for (int i = 0; i < m_rows.size(); ++i) {
        Row fresh = rowFor(m_rows[i].id);
        if (fresh == m_rows[i]) {
            closeRun(i);
            continue;
        }
        m_rows[i] = std::move(fresh);
        if (runStart < 0)
            runStart = i;
    }
    // Closes a run that reaches the last row, which no unchanged row follows.
    closeRun(int(m_rows.size()));
}

int LibraryRecipeModel::rowCount(const QModelIndex& parent) const
{
    // A list has no children, so a valid parent must report 0 rows.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant LibraryRecipeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row& row = m_rows[index.row()];
    switch (role) {
    case RecipeIdRole:
        return row.id;
    case Qt::DisplayRole:
    case TitleRole:
        return row.title;
    case RatingRole:
        return row.rating;
    case ImageIdRole:
        return row.imageId;
    case TimeTextRole:
        return row.timeText;
    case TagsRole:
        return row.tags;
    case LoadedRole:
        return row.loaded;
    default:
        return {};
    }
}

QHash<int, QByteArray> LibraryRecipeModel::roleNames() const
{
    return {{RecipeIdRole, "recipeId"}, {TitleRole, "title"},       {RatingRole, "rating"},
            {ImageIdRole, "imageId"},   {TimeTextRole, "timeText"}, {TagsRole, "tags"},
            {LoadedRole, "loaded"}};
}

QStringList LibraryRecipeModel::allTags() const
{
    return m_catalogue ? m_catalogue->allTags() : QStringList();
}

bool LibraryRecipeModel::setRating(const QString& recipeId, int rating)
{
    const frame::Services* services = frame::servicesOf(qmlEngine(this));
    if (!services || !services->store)
        return false;
    // Out-of-range ratings are clamped: 12 is stored as 10, -1 as 0. The cached row is not touched
    // here; it takes the new rating when refreshRows() next reads the catalogue.
    const bool ok = updateRecipe(*services->store, recipeId,
                                 {{QStringLiteral("rating"), double(qBound(0, rating, 10))}});
    if (!ok)
        qWarning().noquote() << "[library] the rating of" << recipeId << "was not stored";
    return ok;
}

} // namespace pantrel::recipes
