#pragma once
// Cooking mode for one recipe: its steps laid out with timer and ingredient chips, the
// current step (remembered on every change), the ingredient panel with ticks and servings,
// and the running timers, which count down together once a second.
#include "recipes/cooking/cooking_timers.h"
#include "recipes/cooking/cooking_types.h"
#include "recipes/cooking/ingredient_panel.h"
#include "recipes/ingredients/line_language.h"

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
    static constexpr int kTickMs = 1000;

    explicit CookingSession(QObject* parent = nullptr);
    ~CookingSession() override;

    void classBegin() override {}
    void componentComplete() override;

    QString recipeId() const { return m_recipeId; }
    void setRecipeId(const QString& id);
    bool isReady() const { return m_loaded; }
    QString title() const { return m_title; }
    QVariantList steps() const { return m_stepViews; }
    int stepCount() const { return int(m_steps.size()); }
    int currentStep() const { return m_current; }
    bool isPanelOpen() const { return m_panelOpen; }
    void setPanelOpen(bool open);
    QVariantList panelLines() const;
    int tickedCount() const;
    bool isScalable() const { return m_servings && m_servings->isScalable(); }
    int recipeServings() const { return m_servings ? m_servings->recipeServings() : 0; }
    int chosenServings() const { return m_servings ? m_servings->chosen() : 0; }
    QVariantList timers() const;
    bool autoTick() const { return m_autoTick; }
    void setAutoTick(bool on);

    Q_INVOKABLE void goTo(int step);
    Q_INVOKABLE void next();
    Q_INVOKABLE void previous();
    Q_INVOKABLE void togglePanel() { setPanelOpen(!m_panelOpen); }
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

    void setClock(Clock clock) { m_clock = std::move(clock); }
    // The automatic tick's period: one second; tests shorten it so a tick is not a second
    // of wall clock. A running ticker keeps going at the new period.
    int tickInterval() const { return m_ticker.interval(); }
    void setTickInterval(int ms) { m_ticker.setInterval(ms); }
    // How many tones were asked for (each finished timer plays one).
    int tonesPlayed() const { return m_tones; }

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
        LineLanguage language = LineLanguage::English; // decided over the recipe's lines
    };
    frame::Services* services();
    void bind();
    void unbind();
    void onRows();
    void rebuildSteps();
    void savePosition();
    void updateTicking();
    qint64 now() const;

    frame::Services* m_services = nullptr;
    bool m_complete = false;
    QString m_recipeId;
    QString m_queryKey;
    std::function<void()> m_unsubscribe;
    bool m_loaded = false;
    bool m_wasPresent = false;
    bool m_closed = false;

    QString m_title;
    QString m_method;
    QString m_servingsText;
    QList<Line> m_lines;
    QStringList m_steps;
    QList<QList<StepTimer>> m_stepTimers;
    QList<QList<IngredientMention>> m_stepMentions;
    QVariantList m_stepViews;
    QList<int> m_panelOrder;
    QSet<QString> m_ticked;
    std::optional<ServingsControl> m_servings;
    bool m_inlineUnits = true;
    int m_measurement = 0;
    int m_current = 0;
    std::optional<int> m_startStep;
    bool m_panelOpen = false;

    CookingTimers m_timers;
    QTimer m_ticker;
    bool m_autoTick = true;
    Clock m_clock;
    std::unique_ptr<TonePlayer> m_tone;
    int m_tones = 0;
};

} // namespace pantrel::recipes
