/*
 * Runs update checks on timers and leads an update from discovery through download to restart,
 * with m_state deciding which calls are accepted. The updater answers through callbacks that hold
 * a QPointer, so they do nothing once the controller is destroyed. A generation counter lets the
 * controller drop check results that install(), dismiss() or a newer check has overtaken. The
 * setters emit their signals only on a real change.
 */
#include "host/updater/update_controller.h"

#include "host/updater/updater.h"

#include <QPointer>
#include <QTimer>
#include <cmath>

namespace pantrel::host {

namespace {

const QString kIdle = QStringLiteral("idle");
const QString kChecking = QStringLiteral("checking");
const QString kAvailable = QStringLiteral("available");
const QString kDownloading = QStringLiteral("downloading");
const QString kReady = QStringLiteral("ready");
const QString kError = QStringLiteral("error");

} // namespace

UpdateController::UpdateController(Updater* updater, QObject* parent)
    : QObject(parent), m_updater(updater), m_firstTimer(new QTimer(this)),
      m_intervalTimer(new QTimer(this))
{
    m_firstTimer->setSingleShot(true);
    m_firstTimer->setInterval(kFirstCheckDelayMs);
    m_intervalTimer->setInterval(kCheckIntervalMs);
    // The repeating timer starts only now, so its interval counts from the first check: a delay of
    // 10 s and an interval of 60 s give checks at 10, 70 and 130 s.
    connect(m_firstTimer, &QTimer::timeout, this, [this] {
        m_intervalTimer->start();
        check();
    });
    connect(m_intervalTimer, &QTimer::timeout, this, &UpdateController::check);
}

void UpdateController::setIntervals(int firstCheckDelayMs, int checkIntervalMs)
{
    m_firstTimer->setInterval(firstCheckDelayMs);
    m_intervalTimer->setInterval(checkIntervalMs);
}

void UpdateController::start()
{
    m_firstTimer->start();
}

void UpdateController::stop()
{
    // Only the timers stop; a check already under way still delivers its result.
    m_firstTimer->stop();
    m_intervalTimer->stop();
}

void UpdateController::check()
{
    // A running check is not started twice; a download or restart is never interrupted.
    if (m_state == kDownloading || m_state == kReady || m_state == kChecking)
        return;
    setState(kChecking);
    setError({});
    const quint64 generation = ++m_checkGeneration;
    QPointer<UpdateController> self(this);
    m_updater->check([self, generation](const FeedOutcome& outcome) {
        if (self)
            self->onCheckDone(generation, outcome);
    });
}

void UpdateController::onCheckDone(quint64 generation, const FeedOutcome& outcome)
{
    // The state alone is not enough. If check 5 is dismissed (6) and a new check starts (7), the
    // state is checking again when the result of 5 arrives, and only the number shows that it is
    // stale.
    if (generation != m_checkGeneration || m_state != kChecking)
        return;
    if (outcome.failed()) {
        // The error text is set before the state, so a stateChanged() handler already reads the
        // right message. Version and notes below follow the same order.
        setError(outcome.error.isEmpty() ? QStringLiteral("Update check failed") : outcome.error);
        setState(kError);
        return;
    }
    if (!outcome.update) {
        setState(kIdle);
        return;
    }
    m_update = outcome.update;
    if (m_version != m_update->version) {
        m_version = m_update->version;
        emit versionChanged();
    }
    const QString notes = m_update->body.value_or(QString());
    if (m_notes != notes) {
        m_notes = notes;
        emit notesChanged();
    }
    setState(kAvailable);
}

void UpdateController::install()
{
    // Needs an update found by an earlier check. The error state is let through, so a failed
    // download can be tried again.
    if (!m_update || m_state == kDownloading || m_state == kReady)
        return;
    ++m_checkGeneration; // a check still under way no longer decides the state
    setState(kDownloading);
    setProgress(0);
    m_total = 0;
    m_downloaded = 0;
    QPointer<UpdateController> self(this);
    m_updater->downloadAndInstall(
        *m_update,
        [self](const DownloadEvent& event) {
            if (!self || self->m_state != kDownloading)
                return;
            switch (event.kind) {
            case DownloadEvent::Kind::Started:
                // An unknown length becomes 0, which keeps the progress at 0 until the Finished
                // event sets it to 100.
                self->m_total = event.contentLength.value_or(0);
                break;
            case DownloadEvent::Kind::Progress:
                self->m_downloaded += event.chunkLength;
                if (self->m_total > 0) {
                    const double percent = double(self->m_downloaded) / double(self->m_total) * 100;
                    // With 3 of 8 bytes received, 37.5 percent rounds to 38. The cap covers a
                    // download that delivers more than its announced length.
                    self->setProgress(int(std::lround(std::min(percent, 100.0))));
                }
                break;
            case DownloadEvent::Kind::Finished:
                self->setProgress(100);
                break;
            }
        },
        [self](const QString& error) {
            if (!self)
                return;
            // An empty text means success.
            if (!error.isEmpty()) {
                self->setError(error);
                self->setState(kError);
                return;
            }
            // The ready state comes before the restart, so check(), install() and dismiss() refuse
            // to act while the application shuts down.
            self->setState(kReady);
            self->stop();
            self->m_updater->restart();
        });
}

void UpdateController::dismiss()
{
    // The banner offers "Dismiss" only while an update is available; a download under way
    // is not hidden from the user.
    if (m_state == kDownloading || m_state == kReady)
        return;
    // Raising the number disowns a check still in flight, so its late result cannot bring the
    // dismissed update back.
    ++m_checkGeneration;
    setState(kIdle);
}

void UpdateController::setState(const QString& state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged();
}

void UpdateController::setProgress(int progress)
{
    if (m_progress == progress)
        return;
    m_progress = progress;
    emit progressChanged();
}

void UpdateController::setError(const QString& error)
{
    if (m_error == error)
        return;
    m_error = error;
    emit errorChanged();
}

} // namespace pantrel::host
