#pragma once
// The "Import from URL" dialog's state: the address, its check, the fetch, and what came
// of it. The page is fetched and read by the extraction engine; the recipe is stored by the
// web insertion routine.
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace pantrel::frame {
struct Services;
}

namespace pantrel::import {

// An address the dialog may fetch: after trimming, absolute with the scheme http or https.
bool isImportableAddress(const QString& text);

class UrlImportModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString state READ state NOTIFY stateChanged) // idle, fetching, success, error
    Q_PROPERTY(QString address READ address WRITE setAddress NOTIFY addressChanged)
    Q_PROPERTY(bool valid READ isValid NOTIFY addressChanged)
    Q_PROPERTY(QString title READ title NOTIFY stateChanged)
    Q_PROPERTY(QString recipeId READ recipeId NOTIFY stateChanged)
    Q_PROPERTY(QString message READ message NOTIFY stateChanged)

public:
    static constexpr auto kNothingFound = QT_TR_NOOP(
        "Could not extract a recipe from this page. Make sure the URL points to a recipe.");
    static constexpr auto kSaveFailed = QT_TR_NOOP("Failed to save the recipe.");

    explicit UrlImportModel(QObject* parent = nullptr);
    ~UrlImportModel() override;

    QString state() const { return m_state; }
    QString address() const { return m_address; }
    void setAddress(const QString& address);
    bool isValid() const { return isImportableAddress(m_address); }
    QString title() const { return m_title; }
    QString recipeId() const { return m_recipeId; }
    QString message() const { return m_message; }

    // Starts when the address is valid and nothing runs.
    Q_INVOKABLE void start();
    // "Import Another", "Try Again", and closing: idle with an empty field.
    Q_INVOKABLE void reset();
    // "Open Recipe": the recipe replaces the current history entry.
    Q_INVOKABLE void openRecipe();

signals:
    void stateChanged();
    void addressChanged();

private:
    frame::Services* services();
    void finish(const QString& state, const QString& title, const QString& id,
                const QString& message);

    frame::Services* m_services = nullptr;
    QString m_state = QStringLiteral("idle");
    QString m_address;
    QString m_title;
    QString m_recipeId;
    QString m_message;
    std::shared_ptr<int> m_generation = std::make_shared<int>(0);
};

} // namespace pantrel::import
