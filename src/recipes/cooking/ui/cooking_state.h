#pragma once
// The saved cooking position as the recipe view asks for it: the step to reopen cooking
// mode at, if any.
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace pantrel::recipes {

class CookingState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit CookingState(QQmlEngine* engine, QObject* parent = nullptr);
    static CookingState* create(QQmlEngine* engine, QJSEngine*);

    // The saved step for this recipe when it is at most four hours old, else -1 (an older
    // saved position is removed).
    Q_INVOKABLE int savedStep(const QString& recipeId) const;

private:
    QQmlEngine* m_engine;
};

} // namespace pantrel::recipes
