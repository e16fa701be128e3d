/*
 * Holds the visible toasts and announces each change to the attached views. show() numbers a toast
 * and starts its timer, and the timer calls dismiss() with that number. Numbers are used instead
 * of rows because rows shift when an older toast goes.
 */
#include "frame/core/toast_model.h"

#include <QTimer>

namespace pantrel::frame {

ToastModel::ToastModel(QObject* parent) : QAbstractListModel(parent)
{
}

int ToastModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_toasts.size());
}

QVariant ToastModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_toasts.size())
        return {};
    const Toast& toast = m_toasts[index.row()];
    switch (role) {
    case TextRole:
        return toast.text;
    case KindRole:
        return toast.kind;
    case ToastIdRole:
        return toast.id;
    default:
        return {};
    }
}

QHash<int, QByteArray> ToastModel::roleNames() const
{
    return {{TextRole, "text"}, {KindRole, "kind"}, {ToastIdRole, "toastId"}};
}

void ToastModel::show(const QString& text, const QString& kind)
{
    // Makes room by dropping the oldest toast; the single countChanged below covers both the
    // removal and the insertion.
    if (m_toasts.size() >= kMaxVisible) {
        beginRemoveRows({}, 0, 0);
        m_toasts.removeFirst();
        endRemoveRows();
    }
    const int id = m_nextId++;
    beginInsertRows({}, int(m_toasts.size()), int(m_toasts.size()));
    m_toasts.append({id, text, kind});
    endInsertRows();
    Q_EMIT countChanged();
    // The timer of a toast already gone still fires, but dismiss() then finds no match and does
    // nothing. Passing this as context cancels the call if the model is destroyed first.
    QTimer::singleShot(kLifetimeMs, this, [this, id] { dismiss(id); });
}

void ToastModel::dismiss(int toastId)
{
    for (qsizetype i = 0; i < m_toasts.size(); ++i) {
        if (m_toasts[i].id != toastId)
            continue;
        beginRemoveRows({}, int(i), int(i));
        m_toasts.removeAt(i);
        endRemoveRows();
        Q_EMIT countChanged();
        return;
    }
}

} // namespace pantrel::frame
