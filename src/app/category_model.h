#pragma once
// The sidebar's category tree as a flat list (name and depth per row), following the
// store; choosing a row toggles the "category" parameter of the current address.
#include <QAbstractListModel>

namespace pantrel::recipes {
class CategoryStore;
}
namespace pantrel::frame {
class Router;
}

namespace pantrel::app {

class CategoryModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role { CategoryIdRole = Qt::UserRole + 1, NameRole, DepthRole };

    CategoryModel(recipes::CategoryStore& categories, frame::Router& router,
                  QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE void choose(const QString& categoryId);

Q_SIGNALS:
    void countChanged();

private:
    struct Row {
        QString id;
        QString name;
        int depth = 0;
    };
    void reload();

    recipes::CategoryStore& m_categories;
    frame::Router& m_router;
    QList<Row> m_rows;
};

} // namespace pantrel::app
