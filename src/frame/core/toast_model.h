/*
 * Declares a flat list model for QML in which each row offers a text, a kind and an id. The
 * shortcuts differ only in the kind they hand to show(), and dismiss() expects the id, not a row.
 */
#pragma once
// Toasts shown at the bottom-right of the window: at most three at once, four seconds each.
#include <QAbstractListModel>
#include <QList>
#include <QString>

class QTimer;

namespace pantrel::frame {

class ToastModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    static constexpr int kMaxVisible = 3;
    static constexpr int kLifetimeMs = 4000;

    // Starts above Qt::UserRole so the values cannot clash with Qt's built-in roles.
    enum Role { TextRole = Qt::UserRole + 1, KindRole, ToastIdRole };

    explicit ToastModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE void success(const QString& text) { show(text, QStringLiteral("success")); }
    Q_INVOKABLE void error(const QString& text) { show(text, QStringLiteral("error")); }
    Q_INVOKABLE void info(const QString& text) { show(text, QStringLiteral("info")); }
    Q_INVOKABLE void show(const QString& text, const QString& kind);
    Q_INVOKABLE void dismiss(int toastId);

    // A row out of range gives an empty text, because value() then returns a default Toast.
    QString textAt(int row) const { return m_toasts.value(row).text; }

Q_SIGNALS:
    void countChanged();

private:
    struct Toast {
        int id = 0;
        QString text;
        QString kind;
    };
    QList<Toast> m_toasts;
    // Starts at 1, which leaves 0 to a default Toast.
    int m_nextId = 1;
};

} // namespace pantrel::frame
