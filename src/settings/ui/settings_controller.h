#pragma once
// The settings page's state and actions: the owner's phrase as link and words, restore and
// reset with their confirmations (asked by the page), relay settings, preferences,
// categories, image recompression and the sync codes read from scans, image files and the
// clipboard. QML draws and forwards; the decisions are here.
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace pantrel::frame {
struct Services;
}

namespace pantrel::settings {

class SettingsController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(bool ownerKnown READ ownerKnown NOTIFY ownerChanged)
    Q_PROPERTY(QString phrase READ phrase NOTIFY ownerChanged)
    Q_PROPERTY(QString syncLink READ syncLink NOTIFY ownerChanged)
    Q_PROPERTY(QString relayUrl READ relayUrl NOTIFY relayChanged)
    Q_PROPERTY(QString relayToken READ relayToken NOTIFY relayChanged)
    Q_PROPERTY(QString relayPlaceholder READ relayPlaceholder CONSTANT)
    Q_PROPERTY(QString measurementSystem READ measurementSystem NOTIFY preferencesChanged)
    Q_PROPERTY(bool inlineUnits READ inlineUnits NOTIFY preferencesChanged)
    Q_PROPERTY(QString interfaceLanguage READ interfaceLanguage NOTIFY preferencesChanged)
    Q_PROPERTY(QVariantList languageOptions READ languageOptions CONSTANT)
    Q_PROPERTY(bool languageRestartNeeded READ languageRestartNeeded NOTIFY preferencesChanged)
    Q_PROPERTY(bool canRestart READ canRestart CONSTANT)
    Q_PROPERTY(bool importRatings READ importRatings NOTIFY preferencesChanged)
    Q_PROPERTY(bool trimRecipeName READ trimRecipeName NOTIFY preferencesChanged)
    Q_PROPERTY(QVariantList categoryRows READ categoryRows NOTIFY categoriesChanged)
    Q_PROPERTY(QVariantList parentOptions READ parentOptions NOTIFY categoriesChanged)
    Q_PROPERTY(bool optimizing READ optimizing NOTIFY optimizeChanged)
    Q_PROPERTY(QString optimizeCaption READ optimizeCaption NOTIFY optimizeChanged)
    Q_PROPERTY(bool hasPendingPhrase READ hasPendingPhrase NOTIFY pendingChanged)
    Q_PROPERTY(bool restoring READ restoring NOTIFY pendingChanged)

public:
    explicit SettingsController(QObject* parent = nullptr);
    ~SettingsController() override;

    void classBegin() override {}
    void componentComplete() override;

    bool ownerKnown() const { return !m_phrase.isEmpty(); }
    QString phrase() const { return m_phrase; }
    QString syncLink() const;
    QString relayUrl() const { return m_relayUrl; }
    QString relayToken() const { return m_relayToken; }
    static QString relayPlaceholder();
    QString measurementSystem() const { return m_measurement; }
    bool inlineUnits() const { return m_inlineUnits; }
    // The stored choice: "" follows the system, else "en", "de", ...
    QString interfaceLanguage() const { return m_language; }
    // [{text, value}]: "System language", then each language in its own name.
    QVariantList languageOptions() const;
    // The choice differs from the language shown; it applies at the next start.
    bool languageRestartNeeded() const;
    bool canRestart();
    bool importRatings() const { return m_importRatings; }
    bool trimRecipeName() const { return m_trimRecipeName; }
    QVariantList categoryRows() const { return m_categoryRows; }
    QVariantList parentOptions() const { return m_parentOptions; }
    bool optimizing() const { return m_optimizing; }
    QString optimizeCaption() const { return m_optimizeCaption; }
    bool hasPendingPhrase() const { return !m_pendingPhrase.isEmpty(); }
    bool restoring() const { return m_restoring; }

    // Copies the link or the phrase; true with the success toast, false with the error one.
    Q_INVOKABLE bool copyLink();
    Q_INVOKABLE bool copyPhrase();

    Q_INVOKABLE void setMeasurementSystem(const QString& value);
    Q_INVOKABLE void setInlineUnits(bool on);
    // Stores the choice for this device; the next start shows it (restartNow() at once).
    Q_INVOKABLE void setInterfaceLanguage(const QString& code);
    Q_INVOKABLE void restartNow();
    Q_INVOKABLE void setImportRatings(bool on);
    Q_INVOKABLE void setTrimRecipeName(bool on);

    // Stores the trimmed address in the preferences and the trimmed token in the credential
    // store (empty ones remove their entries), then reloads the application after 500 ms so
    // the store connects anew.
    Q_INVOKABLE void saveRelaySettings(const QString& url, const QString& token);

    Q_INVOKABLE bool addCategory(const QString& name, const QString& parentId);
    Q_INVOKABLE void deleteCategory(const QString& id);

    Q_INVOKABLE void optimizeImages();

    // A phrase waiting for the restore confirmation. `scanned` phrases restore under the
    // full-window overlay.
    Q_INVOKABLE void setPendingPhrase(const QString& phrase, bool scanned);
    Q_INVOKABLE void cancelPendingPhrase();
    // Runs the restore of the pending phrase (after "Sync Now"); false with the invalid
    // phrase toast when the phrase is not valid.
    Q_INVOKABLE bool confirmPendingPhrase();

    // Text read from a QR code: a phrase becomes pending (and confirmationRequested is
    // raised); anything else shows the invalid-code toast.
    Q_INVOKABLE bool acceptScannedText(const QString& text);
    // The same for the first code in an image (file or clipboard).
    bool acceptImage(const QByteArray& bytes);
    // "Open Image...": the image picker, then acceptImage.
    Q_INVOKABLE void openImage();
    // A code from an image on the clipboard (or a sync link copied as text).
    Q_INVOKABLE void readClipboard();

    // "Start Fresh" after its confirmation: a new owner, then the application reloads.
    Q_INVOKABLE void startFresh();

    // The import dialog's entry point.
    Q_INVOKABLE void openImport();

Q_SIGNALS:
    void ownerChanged();
    void relayChanged();
    void preferencesChanged();
    void categoriesChanged();
    void optimizeChanged();
    void pendingChanged();
    // A pending phrase waits for "Confirm Sync".
    void confirmationRequested();

private:
    frame::Services* services();
    QString readPreference(const QString& key);
    void writePreference(const QString& key, const QString& value);
    void toast(const QString& kind, const QString& text);
    bool copy(const QString& text);
    void reloadCategories();
    void setOptimizing(bool on, const QString& caption);
    void restartAfterReload();

    frame::Services* m_services = nullptr;
    QString m_phrase;
    QString m_relayUrl;
    QString m_relayToken;
    QString m_measurement = QStringLiteral("original");
    bool m_inlineUnits = true;
    QString m_language;
    bool m_importRatings = true;
    bool m_trimRecipeName = false;
    QVariantList m_categoryRows;
    QVariantList m_parentOptions;
    bool m_optimizing = false;
    QString m_optimizeCaption;
    QString m_pendingPhrase;
    bool m_pendingScanned = false;
    bool m_restoring = false;
    QMetaObject::Connection m_categoriesConnection;
};

} // namespace pantrel::settings
