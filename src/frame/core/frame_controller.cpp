/*
 * Turns outside events into router calls, signals and toasts. Work that belongs elsewhere, such as
 * asking, restoring and creating a recipe, comes in as callbacks, and a missing confirm or create
 * callback makes its action do nothing. Sync links arrive through the router's signal, not by a
 * direct call.
 */
#include "frame/core/frame_controller.h"

#include "frame/core/links.h"
#include "frame/core/router.h"
#include "frame/core/toast_model.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPointer>

namespace pantrel::frame {

namespace {
QString shown(const char* text)
{
    return QCoreApplication::translate("FrameController", text);
}
} // namespace

FrameController::FrameController(Router* router, ToastModel* toasts, QObject* parent)
    : QObject(parent), m_router(router), m_toasts(toasts)
{
    connect(m_router, &Router::fragmentOrQueryChanged, this, &FrameController::detectSyncLink);
}

// The 1024 limit must agree with isWideLayout(): 1023.5 is still "tablet" and compact.
QString FrameController::viewportClass(double width)
{
    if (width < 768)
        return QStringLiteral("mobile");
    if (width < 1024)
        return QStringLiteral("tablet");
    return QStringLiteral("desktop");
}

void FrameController::openDeepLinks(const QStringList& urls)
{
    for (const QString& url : urls) {
        // Links without a known route are skipped; the others navigate in turn.
        if (const auto route = deepLinkRoute(url))
            m_router->navigate(*route);
    }
}

void FrameController::reportFailure(const QString& level, const QString& message)
{
    qWarning().noquote() << "ErrorBoundary caught an error:" << message << "(" + level + ")";
}

void FrameController::addRecipe()
{
    if (!m_createRecipe)
        return;
    const std::optional<QString> id = m_createRecipe();
    if (!id) {
        Q_EMIT failureRaised(QStringLiteral("feature"), shown(kCreateRecipeFailed));
        return;
    }
    // Stored before the address changes, so a view opened by that change can already read it.
    m_createdRecipeId = *id;
    m_router->setQueryValue(QStringLiteral("recipeId"), *id);
}

void FrameController::reloadInterface(const QString& route)
{
    m_router->navigate(route, true);
    Q_EMIT interfaceReloadRequested();
}

// While a question is open, further links are dropped, not queued.
void FrameController::detectSyncLink(const QString& fragment, const QString& query)
{
    const QString candidate = syncLinkCandidate(fragment, query);
    if (!isSyncPhraseCandidate(candidate) || !m_confirm || m_asking)
        return;
    m_asking = true;
    // The answer may come after this object is gone; the guarded pointer then reads null and the
    // callback ends.
    QPointer<FrameController> self(this);
    m_confirm(shown(kSyncQuestion), [self, candidate](bool yes) {
        if (!self)
            return;
        // Cleared before anything else, so a link seen during the navigation below can raise a new
        // question.
        self->m_asking = false;
        if (!yes) {
            self->m_router->navigate(self->m_router->home());
            return;
        }
        if (self->m_restore && self->m_restore(candidate))
            self->m_toasts->success(shown(kSyncStarted));
        else
            self->m_toasts->error(shown(kInvalidPhrase));
    });
}

} // namespace pantrel::frame
