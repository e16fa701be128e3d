// Links delivered as open events reach the deep-link service like forwarded ones.
#include "host/deeplink/deep_link_service.h"
#include "host/deeplink/open_event_filter.h"

#include <QCoreApplication>
#include <QFileOpenEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace pantrel::host;

namespace {

// Sends a file-open event to the application object, where creating the filter has to be enough to
// catch it. sendEvent delivers before it returns, so no waiting is needed. The percent-encoded
// query must come through unchanged, both in the signal and in currentUrls.
TEST(OpenEvents, BecomeOpenedUrls)
{
    QTemporaryDir dir;
    DeepLinkService service(dir.filePath(QStringLiteral("s.sock")));
    OpenEventFilter filter(&service);
    QSignalSpy opened(&service, &DeepLinkService::urlsOpened);
    QFileOpenEvent event(QUrl(QStringLiteral("pantrel://import?url=https%3A%2F%2Fa.example")));
    QCoreApplication::sendEvent(QCoreApplication::instance(), &event);
    // Has to stop the test on failure, since first() on an empty spy is invalid.
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened.first().first().toStringList(),
              QStringList{QStringLiteral("pantrel://import?url=https%3A%2F%2Fa.example")});
    EXPECT_EQ(service.currentUrls(), opened.first().first().toStringList());
}

} // namespace
