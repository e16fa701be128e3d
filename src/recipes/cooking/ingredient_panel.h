#pragma once
// The ingredient panel of cooking mode: lines in the order the method uses them, and the
// servings control that scales them.
#include <QList>
#include <QString>
#include <QStringList>

namespace pantrel::recipes {

// Indexes into parsedNames, ordered by where the method first uses each ingredient: its
// name, else the first of its words longer than 2 letters that occurs. Names of one
// character, and names not found, come last; ties keep the stored order.
QList<int> ingredientPanelOrder(const QString& methodHtml, const QStringList& parsedNames);

// The servings control. The recipe number is the first whole number of its servings text;
// none or 0 means the recipe cannot be scaled.
class ServingsControl {
public:
    explicit ServingsControl(const QString& servingsText);

    bool isScalable() const { return m_recipeServings > 0; }
    int recipeServings() const { return m_recipeServings; }
    int chosen() const { return m_chosen; }
    void decrease(); // not below 1
    void increase();
    // chosen / recipe number; 1 when not scalable.
    double ratio() const;
    // A panel line: as stored when the ratio is 1, else scaled.
    QString displayLine(const QString& line) const;

private:
    int m_recipeServings = 0;
    int m_chosen = 0;
};

} // namespace pantrel::recipes
