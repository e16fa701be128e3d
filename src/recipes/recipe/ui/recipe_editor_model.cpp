/*
 * Keeps a cached copy of one recipe for QML and sends the view's edits to the store. Once the
 * component is complete and has a recipe id, bind() subscribes to a query, and onRows() turns its
 * row into the cached members and the change signals. Edits go the other way, straight to store
 * operations, and normally reach the cache only when the query reports them. Text passes through
 * one delayed writer per field, which uses whatever recipe is current when it fires, so waiting
 * edits must be cancelled before the id changes. Picker, copy, print and upload callbacks can
 * outlive the model and guard against that.
 */
#include "recipes/recipe/ui/recipe_editor_model.h"

#include "frame/core/preference_access.h"
#include "frame/core/services.h"
#include "frame/core/toast_model.h"
#include "households/spaces/space_directory.h"
#include "recipes/catalogue/catalogue.h"
#include "recipes/export/print_recipe.h"
#include "recipes/export/recipe_export.h"
#include "recipes/images/compress_image.h"
#include "recipes/ingredients/scaling.h"
#include "recipes/operations/recipe_copy.h"
#include "recipes/operations/recipe_operations.h"
#include "recipes/recipe/ui/quiet_writer.h"
#include "store/store.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPrintDialog>
#include <QPrinter>
#include <QQmlEngine>
#include <QThread>
#include <memory>

namespace pantrel::recipes {

namespace {

// These names serve as SELECT columns, keys of m_texts and field names for edit(), so a new one
// must also be added to recipeSql(); a column the query lacks would read as empty text.
const QStringList kTextColumns{"title",    "description", "url",       "method", "servings",
                               "prepTime", "cookTime",    "totalTime", "notes",  "nutrition"};

// Nullable texts that an emptied field stores as null; other texts are stored as typed.
const QStringList kNullWhenEmpty{"description", "notes", "nutrition"};

// Yields one row per recipe, with images, ingredients and tags folded into JSON arrays so that a
// single subscription covers them all. The inner subselects sort before json_group_array collects,
// which is what fixes the order of the lists. "IS NOT 1" also keeps rows whose isDeleted is null.
QString recipeSql()
{
    return QStringLiteral(
        "SELECT r.title, r.description, r.url, r.method, r.servings, r.prepTime, r.cookTime, "
        "r.totalTime, r.notes, r.nutrition, r.rating, "
        "(SELECT json_group_array(json_object('id', id, 'sortOrder', sortOrder)) FROM "
        "  (SELECT id, sortOrder FROM images WHERE relation = 'recipes' AND relationId = r.id "
        "   AND typeof(image) <> 'null' AND isDeleted IS NOT 1 "
        "   ORDER BY sortOrder, createdAt, creation_stamp('images', id), id)) "
        "  AS images, "
        "(SELECT json_group_array(item) FROM (SELECT item FROM ingredients "
        "  WHERE recipeId = r.id AND item IS NOT NULL AND isDeleted IS NOT 1 "
        "  ORDER BY createdAt, creation_stamp('ingredients', id), id)) AS ingredients, "
        "(SELECT json_group_array(json_object('id', id, 'tag', tag)) FROM (SELECT id, tag "
        "  FROM recipeTags WHERE recipeId = r.id AND tag IS NOT NULL AND isDeleted IS NOT 1 "
        "  ORDER BY createdAt, creation_stamp('recipeTags', id), id)) AS tags, "
        "r.ownerId "
        "FROM recipes r WHERE r.id = ? AND r.isDeleted IS NOT 1");
}

// Null, a non-text value or text that is not a JSON array all give an empty array, so callers can
// loop without checking.
QJsonArray jsonArray(const store::Value& value)
{
    const QString* text = std::get_if<QString>(&value);
    return text ? QJsonDocument::fromJson(text->toUtf8()).array() : QJsonArray();
}

} // namespace

RecipeEditorModel::RecipeEditorModel(QObject* parent) : QObject(parent)
{
    // Ingredients get a writer like the text columns but are stored as rows of their own, which is
    // why they are not in kTextColumns.
    const QStringList fields = kTextColumns + QStringList{QStringLiteral("ingredients")};
    for (const QString& field : fields) {
        m_writers.insert(
            field, new QuietWriter([this, field](const QString& value) { writeText(field, value); },
                                   this));
    }
}

RecipeEditorModel::~RecipeEditorModel()
{
    // The store's listener captures a bare this, so the subscription has to end before the object
    // does.
    cancelPendingWrites();
    unbind();
}

void RecipeEditorModel::componentComplete()
{
    // QML may assign recipeId while the component is still being created; until this flag is set,
    // setRecipeId() only remembers the id and the first bind happens here.
    m_complete = true;
    bind();
}

frame::Services* RecipeEditorModel::services()
{
    // A failed lookup is not remembered, so it is tried again on the next call.
    if (!m_services)
        m_services = frame::servicesOf(qmlEngine(this));
    return m_services;
}

void RecipeEditorModel::setRecipeId(const QString& id)
{
    // Setting the same id again returns before the cancel, so edits still waiting for this recipe
    // survive.
    if (id == m_recipeId)
        return;
    // Another recipe (or none): edits still waiting belonged to the one being left.
    cancelPendingWrites();
    unbind();
    m_recipeId = id;
    emit recipeIdChanged();
    if (m_complete)
        bind();
}

void RecipeEditorModel::unbind()
{
    if (m_unsubscribe)
        m_unsubscribe();
    m_unsubscribe = nullptr;
    QObject::disconnect(m_catalogueConnection);
    // Readiness is derived from the three flags below, so it has to be read before they are
    // cleared for readyChanged to fire only on a real change.
    const bool wasReady = isReady();
    m_loaded = m_present = m_live = false;
    m_texts.clear();
    m_rating = 0;
    m_ownerId.clear();
    m_lines.clear();
    m_tags.clear();
    m_images.clear();
    if (wasReady)
        emit readyChanged();
    emit recipeChanged();
    emit spaceChanged();
}

void RecipeEditorModel::bind()
{
    frame::Services* s = services();
    if (m_recipeId.isEmpty() || !s || !s->store)
        return;
    // The directory does not depend on the recipe, so it is created once and kept across rebinds,
    // unlike the catalogue connection, which unbind() drops.
    if (!m_spaces) {
        m_spaces = new households::SpaceDirectory(*s->store, this);
        connect(m_spaces, &households::SpaceDirectory::changed, this,
                &RecipeEditorModel::spaceChanged);
    }
    // A recipe can enter or leave the library list without its own row changing, so readiness must
    // follow the catalogue as well as the query.
    if (s->catalogue) {
        m_catalogueConnection =
            connect(s->catalogue, &RecipeCatalogue::changed, this, &RecipeEditorModel::updateLive);
    }
    updateLive();
    const auto key = s->store->createQuery(recipeSql(), {store::Value(m_recipeId)});
    if (!key) {
        qWarning().noquote() << "[recipe view] query refused:" << key.error().toString();
        return;
    }
    // onRows() finds its rows through m_queryKey, so the key must be stored before any listener
    // can run.
    m_queryKey = key.value();
    m_unsubscribe = s->store->subscribeQuery(m_queryKey, [this] { onRows(); });
    // A query still cached from an earlier opening of this recipe is not loaded again, so
    // its listener only hears of the next change: take its rows now.
    if (!s->store->getQueryRows(m_queryKey).rows.empty())
        onRows();
}

void RecipeEditorModel::updateLive()
{
    const bool before = isReady();
    m_live = computeLive();
    if (before != isReady())
        emit readyChanged();
}

bool RecipeEditorModel::computeLive()
{
    // The library lists the person's own recipes; a space's copy is live while its row is.
    frame::Services* s = services();
    // A person's own recipe is live only through the catalogue: with its row present but its id
    // not listed, inSpace() is false and so is the result. The second branch reads m_ownerId and
    // m_texts, so onRows() must fill them before asking.
    return (s && s->catalogue && s->catalogue->recipeIdsByTitle().contains(m_recipeId)) ||
           (inSpace() && !m_texts.value(QStringLiteral("title")).isEmpty());
}

bool RecipeEditorModel::inSpace() const
{
    // Being const, this reads the cached m_services instead of calling services(), so it stays
    // false until a lookup has succeeded. An empty owner id counts as the person's own recipe.
    return m_present && !m_ownerId.isEmpty() && m_services && m_services->store &&
           m_ownerId != m_services->store->ownerId();
}

QString RecipeEditorModel::spaceName() const
{
    const households::SpaceEntry* space =
        inSpace() && m_spaces ? m_spaces->find(m_ownerId) : nullptr;
    return space ? space->name : QString();
}

void RecipeEditorModel::saveToMyRecipes()
{
    frame::Services* s = services();
    if (!s || !s->store || !isReady())
        return;
    // The copy may finish after the view has closed, so the callback holds a guarded pointer and
    // gives up when the model is gone. savedToMyRecipes is emitted on failure too, with an empty
    // id.
    QPointer<RecipeEditorModel> self(this);
    copyRecipe(*s->store, m_recipeId, {}, false, [self](const QString& copyId) {
        if (!self)
            return;
        frame::Services* found = self->services();
        if (found && found->toasts) {
            if (copyId.isEmpty())
                found->toasts->error(tr("Could not save the recipe"));
            else
                found->toasts->success(tr("Saved to your recipes"));
        }
        emit self->savedToMyRecipes(copyId);
    });
}

void RecipeEditorModel::onRows()
{
    frame::Services* s = services();
    if (!s || !s->store)
        return;
    // The old state is captured before anything is overwritten, because the signals at the end
    // depend on comparing before and after.
    const bool readyBefore = isReady();
    const bool firstLoad = !m_loaded;
    const bool wasPresent = m_present;
    const QString ownerBefore = m_ownerId;
    const store::QueryRows& rows = s->store->getQueryRows(m_queryKey);
    m_loaded = true;
    m_present = !rows.rows.empty();
    // When the row has gone, the cached texts and lists are left as they were; only m_present, and
    // with it isReady(), turns false. Handlers of recipeRemoved can therefore still read the last
    // title.
    if (m_present) {
        const store::Row& row = rows.rows.front();
        // The shared static null gives a missing column something to refer to, since the lambda
        // returns a reference.
        auto column = [&](const QString& name) -> const store::Value& {
            static const store::Value null;
            const int i = rows.columnIndex(name);
            return i >= 0 ? row[i] : null;
        };
        for (const QString& name : kTextColumns) {
            const QString* text = std::get_if<QString>(&column(name));
            m_texts.insert(name, text ? *text : QString());
        }
        // Only a double is accepted, and its fraction is cut off: 4.5 reads as 4, while null reads
        // as 0.
        const double* rating = std::get_if<double>(&column(QStringLiteral("rating")));
        m_rating = rating ? int(*rating) : 0;
        const QString* owner = std::get_if<QString>(&column(QStringLiteral("ownerId")));
        m_ownerId = owner ? *owner : QString();

        m_images.clear();
        for (const QJsonValue& v : jsonArray(column(QStringLiteral("images")))) {
            const QJsonObject o = v.toObject();
            ImageSlot slot{o.value(QStringLiteral("id")).toString(), std::nullopt};
            // A JSON null leaves sortOrder unset instead of 0, so nextSortOrder() and
            // swapSortOrders() can tell a missing order from a stored 0.
            if (o.value(QStringLiteral("sortOrder")).isDouble())
                slot.sortOrder = o.value(QStringLiteral("sortOrder")).toDouble();
            m_images.push_back(slot);
        }
        m_lines.clear();
        for (const QJsonValue& v : jsonArray(column(QStringLiteral("ingredients"))))
            m_lines.append(v.toString());
        // Rebuilding the whole list also replaces any entry addTag() put in without an id.
        m_tags.clear();
        for (const QJsonValue& v : jsonArray(column(QStringLiteral("tags")))) {
            const QJsonObject o = v.toObject();
            m_tags.push_back({o.value(QStringLiteral("id")).toString(),
                              o.value(QStringLiteral("tag")).toString()});
        }
    }
    // computeLive() is called directly, not through updateLive(), so that readyChanged goes out
    // after recipeChanged and recipeLoaded, when the controls have already been told of the new
    // values.
    m_live = computeLive();
    emit recipeChanged();
    if (ownerBefore != m_ownerId || firstLoad)
        emit spaceChanged();
    if (firstLoad && m_present)
        emit recipeLoaded();
    if (readyBefore != isReady())
        emit readyChanged();
    if (wasPresent && !m_present)
        emit recipeRemoved();
}

QStringList RecipeEditorModel::displayLines() const
{
    // services() caches its lookup and so is not const; the cast allows that from a property
    // getter.
    auto* self = const_cast<RecipeEditorModel*>(this);
    frame::Services* s = self->services();
    const MeasurementSystem system = s && s->prefs && s->prefs->read
                                         ? measurementSystemFromPreference(s->prefs->read(
                                               QStringLiteral("pantrel-measurement-system")))
                                         : MeasurementSystem::Original;
    // Conversion affects only what is shown. m_lines keeps the stored text, which
    // ingredientLines() and the exports use.
    if (system == MeasurementSystem::Original)
        return m_lines;
    // Each line in the language the recipe's lines decide for it.
    return displayRecipeLines(m_lines, 1, 1, system);
}

QVariantList RecipeEditorModel::tags() const
{
    QVariantList out;
    for (const Tag& t : m_tags)
        out.append(QVariantMap{{QStringLiteral("id"), t.id}, {QStringLiteral("tag"), t.tag}});
    return out;
}

QStringList RecipeEditorModel::tagTexts() const
{
    QStringList out;
    for (const Tag& t : m_tags)
        out.append(t.tag);
    return out;
}

QStringList RecipeEditorModel::dialogImageIds() const
{
    QStringList out;
    // moveImage() sorts with the same function, so an index into this list can be passed to it
    // directly.
    for (const ImageSlot& slot : dialogOrder(m_images))
        out.append(slot.id);
    return out;
}

void RecipeEditorModel::edit(const QString& field, const QString& value)
{
    QuietWriter* writer = m_writers.value(field);
    if (!writer) {
        qWarning().noquote() << "[recipe view] no such field:" << field;
        return;
    }
    if (m_recipeId.isEmpty())
        return;
    // The value is not put into m_texts, so title() and the others keep returning the stored text
    // until the write comes back through the query. Typing "a", "ab", "abc" with less than a
    // second between changes leads to one write, "abc".
    writer->change(value);
}

bool RecipeEditorModel::hasPendingWrite(const QString& field) const
{
    QuietWriter* writer = m_writers.value(field);
    return writer && writer->isPending();
}

void RecipeEditorModel::cancelPendingWrites()
{
    for (QuietWriter* writer : std::as_const(m_writers))
        writer->cancel();
}

void RecipeEditorModel::writeText(const QString& field, const QString& value)
{
    frame::Services* s = services();
    if (!s || !s->store || m_recipeId.isEmpty())
        return;
    if (field == QLatin1String("ingredients")) {
        // The editor's whole text is handed over as the recipe's full set of lines, not as a
        // difference from the previous one.
        saveIngredientLines(*s->store, m_recipeId, editorLines(value));
        return;
    }
    // An emptied description, notes or nutrition is stored as null; other texts exactly as
    // typed.
    const store::Value stored =
        kNullWhenEmpty.contains(field) && value.isEmpty() ? store::Value() : store::Value(value);
    // A refusal needs no rollback here because the cache never took the new value.
    if (!updateRecipe(*s->store, m_recipeId, {{field, stored}}))
        qInfo().noquote() << "[recipe view] change of" << field << "refused; stored value kept";
}

void RecipeEditorModel::setRating(int value)
{
    frame::Services* s = services();
    if (!s || !s->store || m_recipeId.isEmpty())
        return;
    // Clamped to 0 to 10, so 12 is stored as 10 and -1 as 0. It is passed as a double because
    // onRows() accepts no other type for the rating.
    updateRecipe(*s->store, m_recipeId, {{QStringLiteral("rating"), double(qBound(0, value, 10))}});
}

bool RecipeEditorModel::canAddTag(const QString& text) const
{
    return acceptsTag(text, tagTexts());
}

bool RecipeEditorModel::addTag(const QString& text)
{
    frame::Services* s = services();
    if (!s || !s->store || m_recipeId.isEmpty() || !canAddTag(text))
        return false;
    try {
        // A refusal throws before the list is touched. The entry added next has an empty id until
        // onRows() rebuilds the list: removeTag() ignores it meanwhile, but tagTexts() includes
        // it, so adding "soup" right after "Soup" is already rejected.
        recipes::addRecipeTag(*s->store, m_recipeId, text.trimmed());
        // Shown at once; the live query confirms it on its next turn.
        m_tags.push_back({QString(), text.trimmed()});
        emit recipeChanged();
        return true;
    } catch (const RecipeError& error) {
        if (s->toasts)
            s->toasts->error(error.text());
        return false;
    }
}

void RecipeEditorModel::removeTag(const QString& tagId)
{
    frame::Services* s = services();
    if (s && s->store && !tagId.isEmpty())
        removeRecipeTag(*s->store, tagId);
}

QStringList RecipeEditorModel::tagSuggestions(const QString& text) const
{
    auto* self = const_cast<RecipeEditorModel*>(this);
    frame::Services* s = self->services();
    const QStringList library = s && s->catalogue ? s->catalogue->allTags() : QStringList();
    // The qualified name is required, since this member function hides the free function of the
    // same name.
    return recipes::tagSuggestions(library, tagTexts(), text);
}

QString RecipeEditorModel::sourceLabel(const QString& url) const
{
    return sourceDisplayText(url);
}

std::vector<ImageSlot> RecipeEditorModel::imageSlots() const
{
    // This can differ from m_images, where the query puts a null sortOrder ahead of 0. With image
    // b at null and image a at 0, the view starts with b, but the dialog counts both as 0 and
    // starts with a.
    return dialogOrder(m_images);
}

void RecipeEditorModel::uploadFirstImage()
{
    pickAndAdd([] { return 0.0; });
}

void RecipeEditorModel::uploadImage()
{
    // The order is passed as a function so that it is worked out after the picker closes, from the
    // images present by then: orders 0 and 3 give 4, and no images give 1.
    pickAndAdd([this] { return nextSortOrder(m_images); });
}

void RecipeEditorModel::pickAndAdd(std::function<double()> sortOrder)
{
    frame::Services* s = services();
    if (!s || !s->pickImage || m_recipeId.isEmpty())
        return;
    QPointer<RecipeEditorModel> self(this);
    const QString id = m_recipeId;
    s->pickImage([self, id, sortOrder](const std::optional<frame::PickedImage>& picked) {
        // Nothing is added when no image was picked or another recipe was opened meanwhile. The
        // check on self also protects sortOrder(), which may hold a bare this.
        if (!self || !picked || self->m_recipeId != id)
            return;
        self->addImageBytes(picked->bytes, sortOrder());
    });
}

void RecipeEditorModel::addImageBytes(const QByteArray& bytes, double sortOrder)
{
    // This is a count and not a flag because uploads can overlap; isUploading() stays true until
    // the last one ends.
    ++m_uploading;
    emit uploadingChanged();
    // Worker and handler share ownership of the result, so the worker can still write to it if the
    // model is destroyed first.
    auto result = std::make_shared<recipes::CompressedImage>();
    // Decoding and encoding a camera photo takes long enough to freeze the window.
    QThread* worker =
        QThread::create([bytes, result] { *result = recipes::compressImageBytes(bytes); });
    const QString id = m_recipeId;
    // With this as context, the handler runs on the model's thread after the worker has ended, so
    // reading the result needs no lock, and it is not called once the model is gone.
    connect(worker, &QThread::finished, this, [this, result, sortOrder, id] {
        --m_uploading;
        emit uploadingChanged();
        frame::Services* s = services();
        // An upload that ends after a switch to another recipe counts as failed, which keeps the
        // image from being added to a recipe no longer open.
        if (!result->ok() || !s || !s->store || id != m_recipeId) {
            uploadFailed();
            return;
        }
        try {
            recipes::addImage(*s->store, QStringLiteral("recipes"), id, result->dataUrl, sortOrder);
            emit uploadFinished(true);
        } catch (const RecipeError& error) {
            qInfo().noquote() << "[recipe view] image refused:" << error.text();
            uploadFailed();
        }
    });
    // Tied to the worker itself, so the thread object is freed even when the model no longer
    // exists.
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start();
}

void RecipeEditorModel::uploadFailed()
{
    frame::Services* s = services();
    if (s && s->toasts)
        s->toasts->error(
            tr("Failed to upload image. The file may be too large or in an unsupported format."));
    emit uploadFinished(false);
}

void RecipeEditorModel::moveImage(int from, int to)
{
    frame::Services* s = services();
    if (!s || !s->store)
        return;
    // Both positions count in the dialog's order, not in that of m_images. A position out of range
    // gives no swap and nothing is written.
    const auto swap = swapSortOrders(imageSlots(), from, to);
    if (!swap)
        return;
    updateImage(*s->store, swap->firstId, {{QStringLiteral("sortOrder"), swap->firstSortOrder}});
    updateImage(*s->store, swap->secondId, {{QStringLiteral("sortOrder"), swap->secondSortOrder}});
}

void RecipeEditorModel::deleteImage(const QString& imageId)
{
    frame::Services* s = services();
    if (s && s->store && !imageId.isEmpty())
        removeImage(*s->store, imageId);
}

RecipeForExport RecipeEditorModel::exportForm() const
{
    // Built from the cache, so edits still in their quiet period are not included, and ingredients
    // appear as stored, not converted. Images stay empty for the caller to fill.
    RecipeForExport r;
    r.title = title();
    r.prepTime = prepTime();
    r.cookTime = cookTime();
    r.totalTime = totalTime();
    r.servings = servings();
    r.ingredients = m_lines;
    r.method = method();
    r.tags = tagTexts();
    r.url = url();
    r.notes = notes();
    r.nutrition = nutrition();
    return r;
}

void RecipeEditorModel::copyAsText()
{
    frame::Services* s = services();
    if (!s || !isReady())
        return;
    if (s->copyText)
        s->copyText(recipeAsText(exportForm()));
    if (s->toasts)
        s->toasts->success(tr("Recipe copied to clipboard"));
}

void RecipeEditorModel::printRecipe()
{
    frame::Services* s = services();
    if (!s || !s->store || !isReady())
        return;
    // The live query carries only image ids, so the data is loaded when printing asks for it, in
    // the same order as the view, main image first.
    const auto key = s->store->createQuery(
        QStringLiteral("SELECT image FROM images WHERE relation = 'recipes' AND relationId = ? "
                       "AND typeof(image) <> 'null' AND isDeleted IS NOT 1 "
                       "ORDER BY sortOrder, createdAt, creation_stamp('images', id), id"),
        {store::Value(m_recipeId)});
    if (!key)
        return;
    QPointer<RecipeEditorModel> self(this);
    s->store->loadQuery(key.value(), [self](const store::QueryRows& rows) {
        if (!self)
            return;
        // The recipe is gathered in full before the dialog opens: exec() runs its own event loop,
        // during which the model may change or be destroyed, and nothing after it touches self.
        RecipeForExport recipe = self->exportForm();
        for (const store::Row& row : rows.rows) {
            if (const QString* image = std::get_if<QString>(&row.front()))
                recipe.images.append(*image);
        }
        QPrinter printer;
        QPrintDialog dialog(&printer);
        dialog.setWindowTitle(tr("Print Recipe"));
        if (dialog.exec() == QDialog::Accepted)
            recipes::printRecipe(recipe, printer);
    });
}

void RecipeEditorModel::deleteRecipe()
{
    frame::Services* s = services();
    if (!s || !s->store || m_recipeId.isEmpty())
        return;
    // Cancelled first so that no waiting text is written to the recipe after its deletion. The
    // view learns of the removal through onRows(), when the row drops out of the query.
    cancelPendingWrites();
    recipes::deleteRecipe(*s->store, m_recipeId);
}

} // namespace pantrel::recipes
