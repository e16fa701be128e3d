/*
 * Reads the one stored cooking position through the preference functions reached from the QML
 * engine, and lets lookupSavedStep() decide against the current time whether it still counts for
 * the given recipe.
 */
#include "recipes/cooking/ui/cooking_state.h"

#include "frame/core/preference_access.h"
#include "frame/core/services.h"
#include "recipes/cooking/cooking_position.h"

#include <QDateTime>
#include <QQmlEngine>

namespace pantrel::recipes {

CookingState::CookingState(QQmlEngine* engine, QObject* parent) : QObject(parent), m_engine(engine)
{
}

CookingState* CookingState::create(QQmlEngine* engine, QJSEngine*)
{
    return new CookingState(engine);
}

int CookingState::savedStep(const QString& recipeId) const
{
    const frame::Services* s = frame::servicesOf(m_engine);
    if (recipeId.isEmpty() || !s || !s->prefs || !s->prefs->read)
        return -1;
    const QString key = QString::fromLatin1(kCookingStateKey);
    const SavedStepLookup saved =
        lookupSavedStep(s->prefs->read(key), recipeId, QDateTime::currentMSecsSinceEpoch());
    if (saved.remove && s->prefs->remove)
        s->prefs->remove(key);
    // Step 0 is a valid position, so -1 rather than 0 stands for none.
    return saved.step.value_or(-1);
}

} // namespace pantrel::recipes
