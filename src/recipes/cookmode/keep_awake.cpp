/*
 * Keeps the display on by asking the session's screen saver service over D-Bus. request() sends
 * Inhibit and its reply brings a cookie, which release() hands back with UnInhibit; setActive(),
 * the window's visibility and the destructor decide which of the two runs. Since the reply comes
 * later, generation_ tells whether it still belongs to the latest request.
 */
#include "recipes/cookmode/keep_awake.h"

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
    // Shared by the whole process, so only the first failure is logged.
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
    // A repeated true must not reach request(), where a second cookie would replace the one held
    // and leave nothing to give it back with.
    if (active_ == active)
        return;
    active_ = active;
    if (active_)
        request();
    else
        release();
    emit activeChanged();
}

void KeepAwake::setWindow(QWindow* window)
{
    if (window_ == window)
        return;
    if (window_)
        disconnect(window_, nullptr, this, nullptr);
    window_ = window;
    if (window_) {
        // Asked again whenever the window comes back on screen.
        connect(window_, &QWindow::visibilityChanged, this, [this](QWindow::Visibility v) {
            if (!active_)
                return;
            // cookie_ is also 0 while a reply is pending; a second request then makes the first
            // one stale, and its cookie is given back on arrival.
            if (v == QWindow::Hidden || v == QWindow::Minimized)
                release();
            else if (cookie_ == 0)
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
    call << QGuiApplication::applicationDisplayName() << QStringLiteral("Cooking mode is open");
    // If this request is number 1, a release() before the reply makes generation_ 2, and the
    // mismatch marks the cookie as unwanted.
    const int generation = ++generation_;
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
                if (generation != generation_ || !active_) {
                    // Released meanwhile: give the late cookie back at once.
                    QDBusMessage un = QDBusMessage::createMethodCall(kService, kPath, kService,
                                                                     QStringLiteral("UnInhibit"));
                    un << cookie;
                    QDBusConnection::sessionBus().asyncCall(un);
                    return;
                }
                cookie_ = cookie;
                emit inhibitedChanged();
            });
}

void KeepAwake::release()
{
    // Raised even without a cookie, because a request may still be in flight and its reply must
    // then count as late.
    ++generation_;
    if (cookie_ == 0)
        return;
    QDBusMessage un =
        QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("UnInhibit"));
    un << cookie_;
    QDBusConnection::sessionBus().asyncCall(un);
    cookie_ = 0;
    emit inhibitedChanged();
}

} // namespace pantrel::recipes
