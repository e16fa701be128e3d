#pragma once
// Cooking mode for one recipe: its steps laid out with timer and ingredient chips, the
// current step (remembered on every change), the ingredient panel with ticks and servings,
// and the running timers, which count down together once a second.
#include "recipes/cooking/cooking_timers.h"
#include "recipes/cooking/cooking_types.h"
#include "recipes/cooking/ingredient_panel.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QSet>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>

namespace pantrel::frame {
struct Services;
}

namespace pantrel::recipes {

class TonePlayer;

class CookingSession : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString recipeId READ recipeId WRITE setRecipeId NOTIFY recipeIdChanged)
    Q_PROPERTY(bool ready READ isReady NOTIFY recipeChanged)
    Q_PROPERTY(QString title READ title NOTIFY recipeChanged)
    // [{number, html}]: each step as rich text whose chips are links ("timer:s:t",
    // "mention:<ingredient id>").
    Q_PROPERTY(QVariantList steps READ steps NOTIFY stepsChanged)
    Q_PROPERTY(int stepCount READ stepCount NOTIFY stepsChanged)
    Q_PROPERTY(int currentStep READ currentStep WRITE goTo NOTIFY currentStepChanged)
    Q_PROPERTY(bool panelOpen READ isPanelOpen WRITE setPanelOpen NOTIFY panelOpenChanged)
    // [{id, text, ticked}] in the order the method uses them.
    Q_PROPERTY(QVariantList panelLines READ panelLines NOTIFY panelChanged)
    Q_PROPERTY(int tickedCount READ tickedCount NOTIFY panelChanged)
    Q_PROPERTY(bool scalable READ isScalable NOTIFY servingsChanged)
    Q_PROPERTY(int recipeServings READ recipeServings NOTIFY servingsChanged)
    Q_PROPERTY(int chosenServings READ chosenServings NOTIFY servingsChanged)
    // [{id, label, remaining, isRunning, isFinished}]
    Q_PROPERTY(QVariantList timers READ timers NOTIFY timersChanged)
    // Off in tests, which call tick() themselves.
    Q_PROPERTY(bool autoTick READ autoTick WRITE setAutoTick NOTIFY autoTickChanged)

public:
    using Clock = std::function<qint64()>; // milliseconds since the epoch

    explicit CookingSession(QObject* parent = nullptr);
    ~CookingSession() override;

    void classBegin() override {}
    void componentComplete() override;

    QString recipeId() const { return recipeId_; }
    void setRecipeId(const QString& id);
    bool isReady() const { return loaded_; }
    QString title() const { return title_; }
    QVariantList steps() const { return stepViews_; }
    int stepCount() const { return int(steps_.size()); }
    int currentStep() const { return current_; }
    bool isPanelOpen() const { return panelOpen_; }
    void setPanelOpen(bool open);
    QVariantList panelLines() const;
    int tickedCount() const;
    bool isScalable() const { return servings_ && servings_->isScalable(); }
    int recipeServings() const { return servings_ ? servings_->recipeServings() : 0; }
    int chosenServings() const { return servings_ ? servings_->chosen() : 0; }
    QVariantList timers() const;
    bool autoTick() const { return autoTick_; }
    void setAutoTick(bool on);

    Q_INVOKABLE void goTo(int step);
    Q_INVOKABLE void next();
    Q_INVOKABLE void previous();
    Q_INVOKABLE void togglePanel() { setPanelOpen(!panelOpen_); }
    Q_INVOKABLE void toggleIngredient(const QString& ingredientId);
    Q_INVOKABLE void increaseServings();
    Q_INVOKABLE void decreaseServings();
    // A chip in a step was clicked.
    Q_INVOKABLE void activateLink(const QString& link);
    Q_INVOKABLE QString startTimer(const QString& label, int seconds);
    Q_INVOKABLE void toggleTimer(const QString& id);
    Q_INVOKABLE void resetTimer(const QString& id);
    Q_INVOKABLE void dismissTimer(const QString& id);
    // One second passes for every running timer.
    Q_INVOKABLE void tick();
    // Leaves cooking mode: the saved position is removed.
    Q_INVOKABLE void close();

    void setClock(Clock clock) { clock_ = std::move(clock); }
    // How many tones were asked for (each finished timer plays one).
    int tonesPlayed() const { return tones_; }

signals:
    void recipeIdChanged();
    void recipeChanged();
    void stepsChanged();
    void currentStepChanged();
    void panelOpenChanged();
    void panelChanged();
    void servingsChanged();
    void timersChanged();
    void autoTickChanged();
    void closed();
    // The recipe was deleted while cooking.
    void recipeRemoved();

private:
    struct Line {
        QString id;
        QString text;
    };
    frame::Services* services();
    void bind();
    void unbind();
    void onRows();
    void rebuildSteps();
    void savePosition();
    void updateTicking();
    qint64 now() const;

    frame::Services* services_ = nullptr;
    bool complete_ = false;
    QString recipeId_;
    QString queryKey_;
    std::function<void()> unsubscribe_;
    bool loaded_ = false;
    bool wasPresent_ = false;
    bool closed_ = false;

    QString title_;
    QString method_;
    QString servingsText_;
    QList<Line> lines_;
    QStringList steps_;
    QList<QList<StepTimer>> stepTimers_;
    QList<QList<IngredientMention>> stepMentions_;
    QVariantList stepViews_;
    QList<int> panelOrder_;
    QSet<QString> ticked_;
    std::optional<ServingsControl> servings_;
    bool inlineUnits_ = true;
    int measurement_ = 0;
    int current_ = 0;
    std::optional<int> startStep_;
    bool panelOpen_ = false;

    CookingTimers timers_;
    QTimer ticker_;
    bool autoTick_ = true;
    Clock clock_;
    std::unique_ptr<TonePlayer> tone_;
    int tones_ = 0;
};

} // namespace pantrel::recipes
