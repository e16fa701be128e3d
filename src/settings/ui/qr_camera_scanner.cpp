/*
 * Runs a camera into a viewfinder and looks for a QR code in its frames until one is found. Frames
 * arrive in onFrame, one at a time goes to a worker thread, and the watcher brings the text back
 * to this object, which emits it once per start. The state moves between idle, running and failed,
 * and both frames and results are ignored unless it is running.
 */
#include "settings/ui/qr_camera_scanner.h"

#include "settings/engine/settings_rules.h"
#include "settings/qr/qr_code.h"

#include <QCamera>
#include <QCameraDevice>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>
#include <QtConcurrent/QtConcurrentRun>

namespace pantrel::settings {

QrCameraScanner::QrCameraScanner(QObject* parent) : QObject(parent)
{
    connect(&m_watcher, &QFutureWatcher<std::optional<QString>>::finished, this, [this] {
        const std::optional<QString> text = m_watcher.result();
        // A decode can finish after stop or fail, so its result counts only while the scanner is
        // running and has not reported yet.
        if (text && !m_done && m_state == QLatin1String("running")) {
            m_done = true;
            Q_EMIT decoded(*text);
        }
    });
}

QrCameraScanner::~QrCameraScanner()
{
    stop();
    // The worker may still be decoding a frame; waiting keeps it from outliving the scanner.
    m_watcher.waitForFinished();
}

void QrCameraScanner::start(QObject* viewfinder)
{
    stop();
    if (!viewfinder) {
        m_state = QStringLiteral("failed");
        m_message = noViewfinderMessage();
        Q_EMIT stateChanged();
        return;
    }
    const QList<QCameraDevice> cameras = QMediaDevices::videoInputs();
    if (cameras.isEmpty()) {
        // This wording is one that cameraFailureMessage recognises and turns into the text for a
        // missing camera.
        fail(QStringLiteral("Requested device not found"));
        return;
    }
    QCameraDevice device = QMediaDevices::defaultVideoInput();
    // The first back-facing camera wins over the system's default, which remains the choice when
    // there is none.
    for (const QCameraDevice& candidate : cameras)
        if (candidate.position() == QCameraDevice::BackFace) {
            device = candidate;
            break;
        }
    m_camera = std::make_unique<QCamera>(device);
    connect(m_camera.get(), &QCamera::errorOccurred, this,
            [this](QCamera::Error, const QString& description) { fail(description); });
    m_session = std::make_unique<QMediaCaptureSession>();
    m_session->setCamera(m_camera.get());
    m_session->setVideoOutput(viewfinder);
    m_sink = viewfinder->property("videoSink").value<QVideoSink*>();
    if (m_sink)
        connect(m_sink, &QVideoSink::videoFrameChanged, this, &QrCameraScanner::onFrame);
    m_done = false;
    // An invalid timer lets the first frame be tried at once.
    m_sinceAttempt.invalidate();
    // Set before the camera starts, so an error reported during the start ends in "failed" and is
    // not overwritten.
    m_state = QStringLiteral("running");
    m_message.clear();
    Q_EMIT stateChanged();
    m_camera->start();
}

void QrCameraScanner::stop()
{
    // Frames are cut off first, then the session goes before the camera it uses. The signal is
    // sent only if state or message changes.
    if (m_sink)
        disconnect(m_sink, nullptr, this, nullptr);
    m_sink = nullptr;
    if (m_camera)
        m_camera->stop();
    m_session.reset();
    m_camera.reset();
    m_done = false;
    if (m_state != QLatin1String("idle") || !m_message.isEmpty()) {
        m_state = QStringLiteral("idle");
        m_message.clear();
        Q_EMIT stateChanged();
    }
}

void QrCameraScanner::fail(const QString& description)
{
    // Stopped but not destroyed, because this can run inside that camera's own error signal. The
    // next stop releases it.
    if (m_camera)
        m_camera->stop();
    m_state = QStringLiteral("failed");
    m_message = cameraFailureMessage(description);
    Q_EMIT stateChanged();
}

void QrCameraScanner::onFrame(const QVideoFrame& frame)
{
    // Frames that arrive during a decode are dropped, not queued, so a slow decode does not build
    // up a backlog.
    if (m_done || m_state != QLatin1String("running") || m_watcher.isRunning())
        return;
    if (m_sinceAttempt.isValid() && m_sinceAttempt.elapsed() < kDecodeIntervalMs)
        return;
    // Restarted before the conversion, so a frame that yields no image also uses up its interval.
    m_sinceAttempt.start();
    const QImage image = frame.toImage();
    if (image.isNull())
        return;
    const QRect square = centredScanSquare(image.size());
    // Image and square are captured by value, so the worker does not touch the scanner's members.
    m_watcher.setFuture(QtConcurrent::run([image, square] { return decodeQr(image, square); }));
}

} // namespace pantrel::settings
