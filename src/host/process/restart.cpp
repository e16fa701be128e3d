/*
 * Hooks the relaunch to aboutToQuit before asking the event loop to quit; the lambda copies the
 * path because it runs after this function has returned.
 */
#include "host/process/restart.h"

#include <QCoreApplication>
#include <QProcess>

namespace pantrel::host {

void restartApplication(const QString& program)
{
    auto* app = QCoreApplication::instance();
    if (!app)
        return;
    QObject::connect(app, &QCoreApplication::aboutToQuit, app, [program] {
        if (!QProcess::startDetached(program, {}))
            qWarning("[updater] could not start %s again", qPrintable(program));
    });
    QCoreApplication::quit();
}

} // namespace pantrel::host
