#include "planning/mealplans/ui/recipe_picker_model.h"

#include "frame/core/services.h"
#include "recipes/catalogue/catalogue.h"

#include <QQmlEngine>

namespace pantrel::planning {

RecipePickerModel::RecipePickerModel(QObject* parent) : QAbstractListModel(parent)
{
    quiet_.setSingleShot(true);
    quiet_.setInterval(kQuietMs);
    connect(&quiet_, &QTimer::timeout, this, &RecipePickerModel::applySearchNow);
}

void RecipePickerModel::componentComplete()
{
    if (const frame::Services* services = frame::servicesOf(qmlEngine(this)))
        setCatalogue(services->catalogue);
}

void RecipePickerModel::setCatalogue(recipes::RecipeCatalogue* catalogue)
{
    if (catalogue_)
        disconnect(catalogue_, nullptr, this, nullptr);
    catalogue_ = catalogue;
    if (catalogue_)
        connect(catalogue_, &recipes::RecipeCatalogue::changed, this,
                &RecipePickerModel::recompute);
    recompute();
}

int RecipePickerModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : std::min(int(matches_.size()), kPickerRows);
}

QVariant RecipePickerModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || !catalogue_)
        return {};
    const QString& id = matches_[index.row()];
    const recipes::RecipeSummary* s = catalogue_->getSummary(id);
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
    if (text == filters_.search)
        return;
    filters_.search = text;
    emit filtersChanged();
    quiet_.start();
}

void RecipePickerModel::applySearchNow()
{
    quiet_.stop();
    if (appliedSearch_ == filters_.search)
        return;
    appliedSearch_ = filters_.search;
    recompute();
}

void RecipePickerModel::setHighRated(bool on)
{
    if (on == filters_.highRated)
        return;
    filters_.highRated = on;
    emit filtersChanged();
    recompute();
}

void RecipePickerModel::setQuickMeals(bool on)
{
    if (on == filters_.quickMeals)
        return;
    filters_.quickMeals = on;
    emit filtersChanged();
    recompute();
}

void RecipePickerModel::setChosenTags(const QStringList& tags)
{
    if (tags == filters_.tags)
        return;
    filters_.tags = tags;
    emit filtersChanged();
    recompute();
}

void RecipePickerModel::toggleTag(const QString& tag)
{
    QStringList tags = filters_.tags;
    if (tags.contains(tag))
        tags.removeAll(tag);
    else
        tags.append(tag);
    setChosenTags(tags);
}

void RecipePickerModel::clearFilters()
{
    filters_ = PickerFilters{};
    appliedSearch_.clear();
    quiet_.stop();
    emit filtersChanged();
    recompute();
}

QStringList RecipePickerModel::allTags() const
{
    return catalogue_ ? catalogue_->allTags() : QStringList();
}

bool RecipePickerModel::isReady() const
{
    return catalogue_ && catalogue_->hasFullLoad();
}

QVariantMap RecipePickerModel::get(int row) const
{
    QVariantMap out;
    const auto names = roleNames();
    for (auto it = names.begin(); it != names.end(); ++it)
        out.insert(QString::fromUtf8(it.value()), data(index(row), it.key()));
    return out;
}

void RecipePickerModel::recompute()
{
    QStringList next;
    if (catalogue_) {
        PickerFilters applied = filters_;
        applied.search = appliedSearch_;
        // Preloaded summaries lack tags and lines: filter only once everything is loaded.
        if (!applied.active() || catalogue_->hasFullLoad()) {
            const recipes::RecipeCatalogue* catalogue = catalogue_;
            next = filterPickerRecipes(
                catalogue->recipeIdsByTitle(),
                [catalogue](const QString& id) { return catalogue->getSummary(id); }, applied);
        }
    }
    beginResetModel();
    matches_ = next;
    endResetModel();
    emit resultsChanged();
}

} // namespace pantrel::planning
