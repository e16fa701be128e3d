/*
 * Holds a screen saver inhibition by its cookie, where 0 means that none is held. setActive() and
 * the window's visibility both lead to request() or release(), which send D-Bus calls without
 * waiting for them. A reply can therefore arrive after the state has moved on, so request() and
 * release() raise m_generation, and a reply counts only while its own number is still current.
 */
#include "recipes/cooking/ui/keep_awake.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDebug>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>

namespace pantrel::recipes {

namespace {

const QString kService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kPath = QStringLiteral("/org/freedesktop/ScreenSaver");

void logUnavailableOnce(const QString& why)
{
    static bool logged = false;
    if (logged)
        return;
    logged = true;
    qInfo().noquote() << "[cooking] the display may sleep: no screen saver service answers (" << why
                      << ")";
}

} // namespace

KeepAwake::KeepAwake(QObject* parent) : QObject(parent)
{
}

KeepAwake::~KeepAwake()
{
    release();
}

void KeepAwake::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    if (m_active)
        request();
    else
        release();
    emit activeChanged();
}

void KeepAwake::setWindow(QWindow* window)
{
    if (m_window == window)
        return;
    // Without this, the previous window would go on driving request() and release().
    if (m_window)
        disconnect(m_window, nullptr, this, nullptr);
    m_window = window;
    if (m_window) {
        // Asked again whenever the window comes back on screen.
        connect(m_window, &QWindow::visibilityChanged, this, [this](QWindow::Visibility v) {
            if (!m_active)
                return;
            // A cookie still held is kept: a second Inhibit would overwrite it and leave no way to
            // give the first one back.
            if (v == QWindow::Hidden || v == QWindow::Minimized)
                release();
            else if (m_cookie == 0)
                request();
        });
    }
    emit windowChanged();
}

void KeepAwake::request()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        logUnavailableOnce(QStringLiteral("no session bus"));
        return;
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("Inhibit"));
    call << QGuiApplication::applicationDisplayName() << tr("Cooking mode is open");
    // With two requests in flight, numbered 1 and 2, reply 1 finds the counter at 2 and hands its
    // cookie back, while reply 2 is kept.
    const int generation = ++m_generation;
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 3000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, generation](QDBusPendingCallWatcher* w) {
                w->deleteLater();
                const QDBusPendingReply<uint> reply = *w;
                if (reply.isError()) {
                    logUnavailableOnce(reply.error().message());
                    return;
                }
                const uint cookie = reply.value();
                if (generation != m_generation || !m_active) {
                    // Released meanwhile: give the late cookie back at once.
                    QDBusMessage un = QDBusMessage::createMethodCall(kService, kPath, kService,
                                                                     QStringLiteral("UnInhibit"));
                    un << cookie;
                    QDBusConnection::sessionBus().asyncCall(un);
                    return;
                }
                m_cookie = cookie;
                emit inhibitedChanged();
            });
}

void KeepAwake::release()
{
    // Raised even when no cookie is held, which cancels a request still waiting for its reply.
    ++m_generation;
    if (m_cookie == 0)
        return;
    QDBusMessage un =
        QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("UnInhibit"));
    un << m_cookie;
    QDBusConnection::sessionBus().asyncCall(un);
    m_cookie = 0;
    // Sent after the cookie is cleared, so that a listener reads isInhibited() as false.
    emit inhibitedChanged();
}

} // namespace pantrel::recipes
