#pragma once
// One open recipe for the recipe view: its row, images, ingredient lines and tags from a live
// query, and every edit the view's controls make. Text controls write after their own quiet
// period; rating, tags and images are written at once.
#include "recipes/recipe/ui/editor_rules.h"

#include <QHash>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

namespace pantrel::frame {
struct Services;
}
namespace pantrel::households {
class SpaceDirectory;
}

namespace pantrel::recipes {

class QuietWriter;
struct RecipeForExport;

class RecipeEditorModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString recipeId READ recipeId WRITE setRecipeId NOTIFY recipeIdChanged)
    // The row was loaded and is a live recipe of the library or of a shared space.
    Q_PROPERTY(bool ready READ isReady NOTIFY readyChanged)
    // The recipe belongs to a shared space (a copy planned there), not to the person.
    Q_PROPERTY(bool inSpace READ inSpace NOTIFY spaceChanged)
    Q_PROPERTY(QString spaceName READ spaceName NOTIFY spaceChanged)
    Q_PROPERTY(QString title READ title NOTIFY recipeChanged)
    Q_PROPERTY(QString description READ description NOTIFY recipeChanged)
    Q_PROPERTY(QString url READ url NOTIFY recipeChanged)
    Q_PROPERTY(QString method READ method NOTIFY recipeChanged)
    Q_PROPERTY(QString servings READ servings NOTIFY recipeChanged)
    Q_PROPERTY(QString prepTime READ prepTime NOTIFY recipeChanged)
    Q_PROPERTY(QString cookTime READ cookTime NOTIFY recipeChanged)
    Q_PROPERTY(QString totalTime READ totalTime NOTIFY recipeChanged)
    Q_PROPERTY(QString notes READ notes NOTIFY recipeChanged)
    Q_PROPERTY(QString nutrition READ nutrition NOTIFY recipeChanged)
    Q_PROPERTY(int rating READ rating NOTIFY recipeChanged)
    Q_PROPERTY(QStringList ingredientLines READ ingredientLines NOTIFY recipeChanged)
    Q_PROPERTY(QStringList displayLines READ displayLines NOTIFY recipeChanged)
    // [{id, tag}] in stored order.
    Q_PROPERTY(QVariantList tags READ tags NOTIFY recipeChanged)
    Q_PROPERTY(QStringList tagTexts READ tagTexts NOTIFY recipeChanged)
    // The main image first (sortOrder, then creation).
    Q_PROPERTY(QString mainImageId READ mainImageId NOTIFY recipeChanged)
    Q_PROPERTY(int imageCount READ imageCount NOTIFY recipeChanged)
    // Image ids in the image dialog's order.
    Q_PROPERTY(QStringList dialogImageIds READ dialogImageIds NOTIFY recipeChanged)
    Q_PROPERTY(bool uploading READ isUploading NOTIFY uploadingChanged)

public:
    explicit RecipeEditorModel(QObject* parent = nullptr);
    ~RecipeEditorModel() override;

    void classBegin() override {}
    void componentComplete() override;

    QString recipeId() const { return m_recipeId; }
    void setRecipeId(const QString& id);
    bool isReady() const { return m_loaded && m_present && m_live; }

    QString title() const { return text(u"title"); }
    QString description() const { return text(u"description"); }
    QString url() const { return text(u"url"); }
    QString method() const { return text(u"method"); }
    QString servings() const { return text(u"servings"); }
    QString prepTime() const { return text(u"prepTime"); }
    QString cookTime() const { return text(u"cookTime"); }
    QString totalTime() const { return text(u"totalTime"); }
    QString notes() const { return text(u"notes"); }
    QString nutrition() const { return text(u"nutrition"); }
    int rating() const { return m_rating; }
    QStringList ingredientLines() const { return m_lines; }
    QStringList displayLines() const;
    QVariantList tags() const;
    QStringList tagTexts() const;
    QString mainImageId() const { return m_images.empty() ? QString() : m_images.front().id; }
    int imageCount() const { return int(m_images.size()); }
    QStringList dialogImageIds() const;
    bool isUploading() const { return m_uploading > 0; }
    bool inSpace() const;
    QString spaceName() const;

    // A text control changed: "title", "description", "url", "method", "ingredients",
    // "servings", "prepTime", "cookTime", "totalTime", "notes" or "nutrition". Written after
    // the quiet period.
    Q_INVOKABLE void edit(const QString& field, const QString& value);
    Q_INVOKABLE bool hasPendingWrite(const QString& field) const;
    // Leaving the view: what is still waiting is not written.
    Q_INVOKABLE void cancelPendingWrites();

    Q_INVOKABLE void setRating(int value);

    Q_INVOKABLE bool canAddTag(const QString& text) const;
    // Adds the trimmed text unless blank or already on the recipe; false when nothing added.
    Q_INVOKABLE bool addTag(const QString& text);
    Q_INVOKABLE void removeTag(const QString& tagId);
    Q_INVOKABLE QStringList tagSuggestions(const QString& text) const;
    // The source address as shown: its host name, or the text cut to 25 characters.
    Q_INVOKABLE QString sourceLabel(const QString& url) const;

    // Picks an image and adds it: first image (sortOrder 0) or after the others (max + 1).
    Q_INVOKABLE void uploadFirstImage();
    Q_INVOKABLE void uploadImage();
    // Adds picked bytes (compressed off the GUI thread) with the given sortOrder.
    void addImageBytes(const QByteArray& bytes, double sortOrder);
    Q_INVOKABLE void moveImage(int from, int to);
    Q_INVOKABLE void deleteImage(const QString& imageId);

    Q_INVOKABLE void copyAsText();
    Q_INVOKABLE void printRecipe();
    Q_INVOKABLE void deleteRecipe();
    // A copy of the recipe in the person's own library; savedToMyRecipes follows.
    Q_INVOKABLE void saveToMyRecipes();

    // The recipe as the export forms take it (without image data).
    RecipeForExport exportForm() const;

signals:
    void recipeIdChanged();
    void readyChanged();
    void recipeChanged();
    // The first rows of a newly bound recipe arrived: controls take every stored value.
    void recipeLoaded();
    // The recipe was there and is gone (deleted here or elsewhere).
    void recipeRemoved();
    void uploadingChanged();
    // An image finished uploading (added or failed).
    void uploadFinished(bool ok);
    void spaceChanged();
    // saveToMyRecipes made the copy `recipeId` (empty when it could not).
    void savedToMyRecipes(const QString& recipeId);

private:
    QString text(QStringView column) const { return m_texts.value(column.toString()); }
    frame::Services* services();
    void bind();
    void unbind();
    void onRows();
    void updateLive();
    bool computeLive();
    void writeText(const QString& field, const QString& value);
    void pickAndAdd(std::function<double()> sortOrder);
    void uploadFailed();
    std::vector<ImageSlot> imageSlots() const;

    frame::Services* m_services = nullptr;
    bool m_complete = false;
    QString m_recipeId;
    QString m_queryKey;
    std::function<void()> m_unsubscribe;
    QMetaObject::Connection m_catalogueConnection;

    bool m_loaded = false;
    bool m_present = false;
    bool m_live = false;
    QHash<QString, QString> m_texts;
    int m_rating = 0;
    QString m_ownerId; // the row's owner id text
    households::SpaceDirectory* m_spaces = nullptr;
    QStringList m_lines;
    struct Tag {
        QString id;
        QString tag;
    };
    std::vector<Tag> m_tags;
    std::vector<ImageSlot> m_images; // display order of the view
    QHash<QString, QuietWriter*> m_writers;
    int m_uploading = 0;
};

} // namespace pantrel::recipes
