#pragma once
// Links the platform delivers as open events (macOS, and Qt's own file-open requests) go to
// the deep-link service like forwarded ones.
#include <QObject>

namespace pantrel::host {

class DeepLinkService;

class OpenEventFilter : public QObject {
    Q_OBJECT
public:
    // Installs itself on the application object.
    explicit OpenEventFilter(DeepLinkService* service, QObject* parent = nullptr);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DeepLinkService* m_service;
};

} // namespace pantrel::host
