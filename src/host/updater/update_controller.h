#pragma once
// The state behind the update banner: "idle", "checking", "available", "downloading",
// "ready" or "error". The first check runs a few seconds after start, then one every hour.
#include "host/updater/update_feed.h"

#include <QObject>
#include <QString>
#include <optional>

class QTimer;

namespace pantrel::host {

class Updater;

class UpdateController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString state READ state NOTIFY stateChanged)
    Q_PROPERTY(QString version READ version NOTIFY versionChanged)
    Q_PROPERTY(int progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(QString notes READ notes NOTIFY notesChanged)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
public:
    static constexpr int kFirstCheckDelayMs = 3'000;
    static constexpr int kCheckIntervalMs = 3'600'000;

    explicit UpdateController(Updater* updater, QObject* parent = nullptr);

    // Tests shorten the schedule; call before start().
    void setIntervals(int firstCheckDelayMs, int checkIntervalMs);
    void start(); // schedules the first check and the hourly ones
    void stop();

    QString state() const { return m_state; }
    QString version() const { return m_version; }
    int progress() const { return m_progress; }
    QString notes() const { return m_notes; }
    QString error() const { return m_error; }
    const std::optional<UpdateRecord>& update() const { return m_update; }

    Q_INVOKABLE void check();
    Q_INVOKABLE void install();
    Q_INVOKABLE void dismiss();

signals:
    void stateChanged();
    void versionChanged();
    void progressChanged();
    void notesChanged();
    void errorChanged();

private:
    void setState(const QString& state);
    void setProgress(int progress);
    void setError(const QString& error);
    void onCheckDone(quint64 generation, const FeedOutcome& outcome);

    Updater* m_updater;
    QTimer* m_firstTimer;
    QTimer* m_intervalTimer;
    QString m_state = QStringLiteral("idle");
    QString m_version;
    QString m_notes;
    QString m_error;
    int m_progress = 0;
    std::optional<UpdateRecord> m_update;
    qint64 m_total = 0;
    qint64 m_downloaded = 0;
    quint64 m_checkGeneration = 0;
};

} // namespace pantrel::host
