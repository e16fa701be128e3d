#pragma once
// A look at a real start: with PANTREL_START_CHECK naming a folder, the application, once
// started as usual (its own store, its own credentials), opens every page the features
// registered, in the navigation's order, the way a user would, waits for each to settle,
// saves a picture of it there and notes what it found in start-check.json: whether the
// library's first card shows its photo, the recipe photos each page shows or failed to
// load, and every warning the run logged. Then it quits.
// PANTREL_START_CHECK_SIZE ("1200x800") sets the window's size for the pictures.
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

class QQuickItem;
class QQuickWindow;

namespace pantrel::app {

class Interface;

class StartCheck : public QObject {
public:
    // Null when the environment asks for no check.
    static StartCheck* fromEnvironment(Interface& interface, QObject* parent = nullptr);
    // Forwards every message to the previous handler and keeps the warnings for the report;
    // installed before anything is logged.
    static void captureWarnings();

    StartCheck(Interface& interface, QString folder, QSize size, QObject* parent = nullptr);
    // Starts the visit once the window is there; the application quits when it is done.
    void begin(QQuickWindow* window);

private:
    struct Step {
        QString name;
        std::function<void()> act;                         // navigate, or press what a user presses
        std::function<bool()> ready = [] { return true; }; // the page's own sign of life
    };
    void buildSteps();
    void runStep();
    void poll();
    void finishStep(bool settled);
    void finish();

    std::vector<QQuickItem*> items(const char* typePrefix) const;
    QQuickItem* firstVisible(const char* typePrefix, const char* objectName = nullptr) const;
    // Cooking mode's session object, when cooking mode is open.
    QObject* cookingSession() const;
    // "timer:STEP:INDEX" of the first timer in the session's steps; empty when none.
    static QString firstTimerLink(const QObject* session);
    bool photosLoading() const;
    QJsonObject photoCounts() const;
    bool firstCardShowsPhoto(QString* imageId) const;

    Interface& m_interface;
    QString m_folder;
    QSize m_size;
    QQuickWindow* m_window = nullptr;
    std::vector<Step> m_steps;
    size_t m_step = 0;
    int m_framesSinceStep = 0;
    int m_stablePolls = 0;
    qint64 m_stepStarted = 0;
    QJsonArray m_pages;
    QJsonObject m_firstCard;
};

} // namespace pantrel::app
