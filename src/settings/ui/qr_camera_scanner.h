#pragma once
// The scanner dialog's camera: the rear-facing camera (or the only one) shown in a QML
// VideoOutput, ten decoding attempts a second over the centred 70 % square of the frame,
// each on a worker thread. `decoded` carries the first text found; failures to start
// become the dialog's messages.
#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

class QCamera;
class QMediaCaptureSession;
class QVideoFrame;
class QVideoSink;

namespace pantrel::settings {

class QrCameraScanner : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // "idle", "running" or "failed"
    Q_PROPERTY(QString state READ state NOTIFY stateChanged)
    Q_PROPERTY(QString message READ message NOTIFY stateChanged)

public:
    static constexpr int kDecodeIntervalMs = 100;

    explicit QrCameraScanner(QObject* parent = nullptr);
    ~QrCameraScanner() override;

    QString state() const { return m_state; }
    QString message() const { return m_message; }

    // Starts the camera into `viewfinder` (a VideoOutput); a missing viewfinder or camera
    // fails with its message.
    Q_INVOKABLE void start(QObject* viewfinder);
    // Stops the camera and clears the state.
    Q_INVOKABLE void stop();

Q_SIGNALS:
    void stateChanged();
    void decoded(const QString& text);

private:
    void fail(const QString& description);
    void onFrame(const QVideoFrame& frame);

    QString m_state = QStringLiteral("idle");
    QString m_message;
    std::unique_ptr<QMediaCaptureSession> m_session;
    std::unique_ptr<QCamera> m_camera;
    QPointer<QVideoSink> m_sink;
    QElapsedTimer m_sinceAttempt;
    QFutureWatcher<std::optional<QString>> m_watcher;
    bool m_done = false;
};

} // namespace pantrel::settings
