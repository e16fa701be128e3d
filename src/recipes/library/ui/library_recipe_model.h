#pragma once
// The rows of the library's grid and list: one per id the library shows, with what a card or
// a row draws. It follows the library's shown ids and the catalogue with row-level signals
// (inserts, removals, changed rows), never a reset, so the views keep their delegates.
#include "recipes/library/ui/id_list_diff.h"

#include <QAbstractListModel>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace pantrel::recipes {

class RecipeCatalogue;
class LibraryController;

class LibraryRecipeModel : public QAbstractListModel, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    Q_PROPERTY(QStringList allTags READ allTags NOTIFY allTagsChanged)
    // False until the catalogue has had its first load (the empty states wait for it).
    Q_PROPERTY(bool ready READ isReady NOTIFY readyChanged)
public:
    enum Role {
        RecipeIdRole = Qt::UserRole + 1,
        TitleRole,
        RatingRole,
        ImageIdRole,
        TimeTextRole,
        TagsRole,
        LoadedRole,
    };

    explicit LibraryRecipeModel(QObject* parent = nullptr);

    // Follows these two; QML-made models find them through the engine's services.
    void attach(RecipeCatalogue* catalogue, LibraryController* library);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QStringList allTags() const;
    bool isReady() const { return m_ready; }

    // Writes the recipe's rating (0 to 10) at once; false when the store refused it.
    Q_INVOKABLE bool setRating(const QString& recipeId, int rating);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void countChanged();
    void allTagsChanged();
    void readyChanged();

private:
    struct Row {
        QString id;
        QString title;
        int rating = 0;
        QString imageId;
        QString timeText;
        QStringList tags;
        bool loaded = false;
        bool operator==(const Row&) const = default;
    };
    Row rowFor(const QString& id) const;
    void follow();
    void refreshRows();
    void setReady();

    RecipeCatalogue* m_catalogue = nullptr;
    LibraryController* m_library = nullptr;
    QList<Row> m_rows;
    bool m_ready = false;
};

} // namespace pantrel::recipes
