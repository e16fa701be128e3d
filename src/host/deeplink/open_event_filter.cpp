/*
 * Catches file-open events on their way through the application object and passes the address to
 * the deep-link service as a one-item list; other events keep their default handling.
 */
#include "host/deeplink/open_event_filter.h"

#include "host/deeplink/deep_link_service.h"

#include <QCoreApplication>
#include <QFileOpenEvent>

namespace pantrel::host {

OpenEventFilter::OpenEventFilter(DeepLinkService* service, QObject* parent)
    : QObject(parent), m_service(service)
{
    if (auto* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

bool OpenEventFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FileOpen) {
        const auto* open = static_cast<QFileOpenEvent*>(event);
        const QString url = open->url().isEmpty() ? open->file() : open->url().toString();
        if (!url.isEmpty())
            m_service->openUrls({url});
        // Ends the event here, even when it named neither a URL nor a file.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace pantrel::host
