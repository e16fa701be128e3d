/*
 * Serves the recipe picker's rows from a list of matching recipe ids, and looks up each summary in
 * the catalogue when a row is read. Filter setters and catalogue changes lead to recompute(),
 * which rebuilds the ids and resets the model. Search text alone takes a detour through a timer,
 * so the text shown and the text in effect are held separately.
 */
#include "planning/mealplans/ui/recipe_picker_model.h"

#include "frame/core/services.h"
#include "recipes/catalogue/catalogue.h"

#include <QQmlEngine>

namespace pantrel::planning {

RecipePickerModel::RecipePickerModel(QObject* parent) : QAbstractListModel(parent)
{
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(kQuietMs);
    connect(&m_quiet, &QTimer::timeout, this, &RecipePickerModel::applySearchNow);
}

void RecipePickerModel::componentComplete()
{
    if (const frame::Services* services = frame::servicesOf(qmlEngine(this)))
        setCatalogue(services->catalogue);
}

void RecipePickerModel::setCatalogue(recipes::RecipeCatalogue* catalogue)
{
    // Without this, a replaced catalogue would go on triggering recompute() here.
    if (m_catalogue)
        disconnect(m_catalogue, nullptr, this, nullptr);
    m_catalogue = catalogue;
    if (m_catalogue)
        connect(m_catalogue, &recipes::RecipeCatalogue::changed, this,
                &RecipePickerModel::recompute);
    recompute();
}

int RecipePickerModel::rowCount(const QModelIndex& parent) const
{
    // A flat list has no rows under a valid parent. Only the rows are capped, while matchCount
    // reports every match: 80 matches give 50 rows and a count of 80.
    return parent.isValid() ? 0 : std::min(int(m_matches.size()), kPickerRows);
}

QVariant RecipePickerModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || !m_catalogue)
        return {};
    const QString& id = m_matches[index.row()];
    // The summary can be null for an id the catalogue no longer holds; the roles below then answer
    // with empty values or 0.
    const recipes::RecipeSummary* s = m_catalogue->getSummary(id);
    switch (role) {
    case RecipeIdRole:
        return id;
    case TitleRole:
        return s ? s->title : QString();
    case ImageIdRole:
        return s && !s->imageIds.isEmpty() ? s->imageIds.first() : QString();
    case TimeRole:
        if (!s)
            return QString();
        // The total time wins; the cook time stands in when the total is absent or empty.
        if (s->totalTime && !s->totalTime->isEmpty())
            return *s->totalTime;
        return s->cookTime.value_or(QString());
    case RatingRole:
        return s ? s->rating : 0;
    case TagsRole:
        return s ? QStringList(s->tags.mid(0, 2)) : QStringList();
    }
    return {};
}

QHash<int, QByteArray> RecipePickerModel::roleNames() const
{
    return {{RecipeIdRole, "recipeId"}, {TitleRole, "title"},   {ImageIdRole, "imageId"},
            {TimeRole, "time"},         {RatingRole, "rating"}, {TagsRole, "tags"}};
}

void RecipePickerModel::setSearchText(const QString& text)
{
    if (text == m_filters.search)
        return;
    m_filters.search = text;
    emit filtersChanged();
    // Starting a running timer restarts it, so a search runs only after a pause in typing.
    m_quiet.start();
}

void RecipePickerModel::applySearchNow()
{
    m_quiet.stop();
    // Text changed and put back within the quiet period needs no new search.
    if (m_appliedSearch == m_filters.search)
        return;
    m_appliedSearch = m_filters.search;
    recompute();
}

void RecipePickerModel::setHighRated(bool on)
{
    if (on == m_filters.highRated)
        return;
    m_filters.highRated = on;
    emit filtersChanged();
    recompute();
}

void RecipePickerModel::setQuickMeals(bool on)
{
    if (on == m_filters.quickMeals)
        return;
    m_filters.quickMeals = on;
    emit filtersChanged();
    recompute();
}

void RecipePickerModel::setChosenTags(const QStringList& tags)
{
    if (tags == m_filters.tags)
        return;
    m_filters.tags = tags;
    emit filtersChanged();
    recompute();
}

void RecipePickerModel::toggleTag(const QString& tag)
{
    QStringList tags = m_filters.tags;
    if (tags.contains(tag))
        tags.removeAll(tag);
    else
        tags.append(tag);
    setChosenTags(tags);
}

void RecipePickerModel::clearFilters()
{
    m_filters = PickerFilters{};
    // Both copies of the search are cleared and the timer stopped, so the reset takes effect at
    // once.
    m_appliedSearch.clear();
    m_quiet.stop();
    emit filtersChanged();
    recompute();
}

QStringList RecipePickerModel::allTags() const
{
    return m_catalogue ? m_catalogue->allTags() : QStringList();
}

bool RecipePickerModel::isReady() const
{
    return m_catalogue && m_catalogue->hasFullLoad();
}

QVariantMap RecipePickerModel::get(int row) const
{
    QVariantMap out;
    const auto names = roleNames();
    // Gives QML a row as a map keyed by role name. A row out of range still yields every key, each
    // with an invalid value.
    for (auto it = names.begin(); it != names.end(); ++it)
        out.insert(QString::fromUtf8(it.value()), data(index(row), it.key()));
    return out;
}

void RecipePickerModel::recompute()
{
    QStringList next;
    if (m_catalogue) {
        // Uses the applied search, not the one being typed: switching highRated on in the middle
        // of a word filters with the earlier text until the timer fires.
        PickerFilters applied = m_filters;
        applied.search = m_appliedSearch;
        // Preloaded summaries lack tags and lines: filter only once everything is loaded.
        if (!applied.active() || m_catalogue->hasFullLoad()) {
            const recipes::RecipeCatalogue* catalogue = m_catalogue;
            next = filterPickerRecipes(
                catalogue->recipeIdsByTitle(),
                [catalogue](const QString& id) { return catalogue->getSummary(id); }, applied);
        }
    }
    beginResetModel();
    m_matches = next;
    endResetModel();
    // Sent even when the matches are unchanged, because allTags and ready also notify through it.
    emit resultsChanged();
}

} // namespace pantrel::planning
