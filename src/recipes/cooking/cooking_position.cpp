/*
 * Writes a cooking position as compact JSON and reads it back, deciding whether it applies to a
 * recipe, is to be ignored or should be forgotten.
 */
#include "recipes/cooking/cooking_position.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace pantrel::recipes {

QString cookingStateText(const QString& recipeId, int stepIndex, qint64 nowMs)
{
    const QJsonObject object{{QStringLiteral("recipeId"), recipeId},
                             {QStringLiteral("stepIndex"), stepIndex},
                             {QStringLiteral("timestamp"), double(nowMs)}};
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

SavedStepLookup lookupSavedStep(const QString& stored, const QString& recipeId, qint64 nowMs)
{
    SavedStepLookup lookup;
    if (stored.isEmpty())
        return lookup;
    const QJsonDocument document = QJsonDocument::fromJson(stored.toUtf8());
    const QJsonObject object = document.object();
    const QJsonValue step = object.value(QStringLiteral("stepIndex"));
    const QJsonValue stamp = object.value(QStringLiteral("timestamp"));
    // Malformed text yields an empty object, whose missing values fail the number tests as well.
    if (!document.isObject() || !step.isDouble() || !stamp.isDouble()) {
        lookup.remove = true;
        return lookup;
    }
    const qint64 age = nowMs - qint64(stamp.toDouble());
    // An age of exactly 14,400,000 ms is still accepted, as is a negative one after the clock
    // moved back.
    if (age > kCookingStateMaxAgeMs) {
        lookup.remove = true;
        return lookup;
    }
    // A fresh position of another recipe gives no step but is not marked for removal.
    if (object.value(QStringLiteral("recipeId")).toString() == recipeId && step.toDouble() >= 0)
        lookup.step = int(step.toDouble());
    return lookup;
}

} // namespace pantrel::recipes
