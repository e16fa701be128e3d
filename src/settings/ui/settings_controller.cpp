/*
 * Loads the preferences, the owner's phrase, the relay token and the category tree once QML has
 * built the object, and keeps copies that the page's properties read. Preference setters write to
 * the services first, then update the copy and raise the signal. Codes from a scan, an image or
 * the clipboard meet in acceptScannedText, which parks the phrase as pending until
 * confirmPendingPhrase hands it to the store. A restore or a fresh start arms a restart for the
 * store's next reload, while new relay settings restart the application by a timer. Callbacks from
 * the services hold a QPointer, as the page may be gone.
 */
#include "settings/ui/settings_controller.h"

#include "frame/core/frame_controller.h"
#include "frame/core/preference_access.h"
#include "frame/core/router.h"
#include "frame/core/services.h"
#include "frame/core/toast_model.h"
#include "recipes/categories/category_store.h"
#include "recipes/operations/image_recompression.h"
#include "settings/engine/interface_language.h"
#include "settings/engine/settings_rules.h"
#include "settings/engine/sync_code.h"
#include "settings/qr/qr_code.h"
#include "store/mnemonic.h"
#include "store/restart_on_reload.h"
#include "store/store.h"

#include <QClipboard>
#include <QDebug>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QQmlEngine>
#include <QTimer>

namespace pantrel::settings {

namespace {

// The pause between the "Relay settings saved" toast and the restart, which leaves the toast some
// time on screen.
constexpr int kReloadDelayMs = 500;
// The text is only marked here, under the class's own context, because tr(kInvalidCode) looks it
// up there at run time. A different context or wording would leave the toast untranslated.
constexpr auto kInvalidCode =
    QT_TRANSLATE_NOOP("pantrel::settings::SettingsController",
                      "Invalid QR code. Please scan a valid Pantrel sync code.");

QString onOff(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

SettingsController::SettingsController(QObject* parent) : QObject(parent)
{
}

SettingsController::~SettingsController() = default;

// Looked up on first use, as the QML engine is not yet attached to the object in its constructor.
// A null result is not kept, so the next call tries again, and callers must test for null.
frame::Services* SettingsController::services()
{
    if (!m_services)
        m_services = frame::servicesOf(qmlEngine(this));
    return m_services;
}

void SettingsController::componentComplete()
{
    frame::Services* s = services();
    // A null string means no entry and becomes nullopt, while a stored empty string stays a value.
    // The rules below can thus apply their defaults to a missing entry alone.
    auto stored = [this](const QString& key) -> std::optional<QString> {
        const QString value = readPreference(key);
        if (value.isNull())
            return std::nullopt;
        return value;
    };
    m_measurement = settings::measurementSystem(stored(kMeasurementKey));
    m_inlineUnits = switchOnByDefault(stored(kInlineUnitsKey));
    m_language = interfaceLanguageChoice(stored(kInterfaceLanguageKey));
    m_importRatings = switchOnByDefault(stored(kImportRatingsKey));
    m_trimRecipeName = switchOffByDefault(stored(kTrimRecipeNameKey));
    m_relayUrl = readPreference(kRelayUrlKey);
    // Raised before the test for services, so the page shows the defaults even when there are
    // none.
    Q_EMIT preferencesChanged();
    Q_EMIT relayChanged();
    if (!s)
        return;
    if (s->store) {
        // Both answers may arrive after the page has been closed; the QPointer is null by then and
        // the answer is dropped. Until the owner arrives the phrase is empty and ownerKnown is
        // false.
        const QPointer<SettingsController> self(this);
        s->store->appOwner([self](const store::Owner& owner) {
            if (!self)
                return;
            self->m_phrase = owner.mnemonic;
            Q_EMIT self->ownerChanged();
        });
        s->store->relayToken([self](const QString& token) {
            if (!self)
                return;
            self->m_relayToken = token;
            Q_EMIT self->relayChanged();
        });
    }
    if (s->categories) {
        // Connected before the first load, so that each later change in the category store
        // rebuilds both lists.
        m_categoriesConnection = connect(s->categories, &recipes::CategoryStore::categoriesChanged,
                                         this, &SettingsController::reloadCategories);
        reloadCategories();
    }
}

// Built from the phrase on each call, which is why the property shares ownerChanged and no
// separate copy can go stale.
QString SettingsController::syncLink() const
{
    return buildSyncLink(m_phrase);
}

QString SettingsController::relayPlaceholder()
{
    return QStringLiteral("wss://relay.pantrel.app");
}

// Gives a null string when the services or the read function are missing, which componentComplete
// treats like a missing entry.
QString SettingsController::readPreference(const QString& key)
{
    frame::Services* s = services();
    if (!s || !s->prefs || !s->prefs->read)
        return {};
    return s->prefs->read(key);
}

void SettingsController::writePreference(const QString& key, const QString& value)
{
    frame::Services* s = services();
    // A preference that cannot be written keeps its old value; nothing else depends on it.
    if (s && s->prefs && s->prefs->write)
        s->prefs->write(key, value);
}

void SettingsController::toast(const QString& kind, const QString& text)
{
    frame::Services* s = services();
    if (s && s->toasts)
        s->toasts->show(text, kind);
}

// Empty text counts as a failure, so copying the phrase before the owner is known shows the error
// toast and leaves the clipboard alone.
bool SettingsController::copy(const QString& text)
{
    frame::Services* s = services();
    if (text.isEmpty() || !s || !s->copyText) {
        toast(QStringLiteral("error"), tr("Failed to copy"));
        return false;
    }
    s->copyText(text);
    toast(QStringLiteral("success"), tr("Copied to clipboard"));
    return true;
}

bool SettingsController::copyLink()
{
    return copy(syncLink());
}

bool SettingsController::copyPhrase()
{
    return copy(m_phrase);
}

void SettingsController::setMeasurementSystem(const QString& value)
{
    // The namespace must be spelled out: inside the class the bare name finds the property's
    // getter, which takes no argument.
    const QString system = settings::measurementSystem(value);
    writePreference(kMeasurementKey, system);
    if (m_measurement != system) {
        m_measurement = system;
        Q_EMIT preferencesChanged();
    }
    // The English toast names the stored value ("metric"); a translation names it in its words.
    const char* names[] = {QT_TR_NOOP("original"), QT_TR_NOOP("metric"), QT_TR_NOOP("imperial")};
    QString shownSystem = system;
    // tr() needs one of the marked literals as its key, so the stored value is matched against
    // them first. A value outside the list would appear in the toast as stored.
    for (const char* name : names) {
        if (system == QLatin1String(name))
            shownSystem = tr(name);
    }
    toast(QStringLiteral("success"), tr("Units set to %1").arg(shownSystem));
}

// The first entry's empty value is what setInterfaceLanguage receives for "System language".
QVariantList SettingsController::languageOptions() const
{
    QVariantList options{QVariantMap{{QStringLiteral("text"), tr("System language")},
                                     {QStringLiteral("value"), QString()}}};
    for (const QString& code : interfaceLanguageCodes())
        options.append(QVariantMap{{QStringLiteral("text"), interfaceLanguageName(code)},
                                   {QStringLiteral("value"), code}});
    return options;
}

bool SettingsController::languageRestartNeeded() const
{
    return interfaceLanguageRestartNeeded(m_language);
}

bool SettingsController::canRestart()
{
    frame::Services* s = services();
    return s && s->restartApplication;
}

void SettingsController::setInterfaceLanguage(const QString& code)
{
    const QString choice = interfaceLanguageChoice(code);
    // Following the system is stored as the absence of the entry: "de" writes the key, while a
    // choice that comes out empty removes it.
    if (choice.isEmpty()) {
        frame::Services* s = services();
        if (s && s->prefs && s->prefs->remove)
            s->prefs->remove(kInterfaceLanguageKey);
    } else {
        writePreference(kInterfaceLanguageKey, choice);
    }
    if (m_language != choice) {
        m_language = choice;
        Q_EMIT preferencesChanged();
    }
}

void SettingsController::restartNow()
{
    frame::Services* s = services();
    if (s && s->restartApplication)
        s->restartApplication();
}

// Like the two switches after it, this stores "true" or "false" and raises the signal even if the
// value did not change. The switch moves for this session even when nothing could be written.
void SettingsController::setInlineUnits(bool on)
{
    writePreference(kInlineUnitsKey, onOff(on));
    m_inlineUnits = on;
    Q_EMIT preferencesChanged();
}

void SettingsController::setImportRatings(bool on)
{
    writePreference(kImportRatingsKey, onOff(on));
    m_importRatings = on;
    Q_EMIT preferencesChanged();
}

void SettingsController::setTrimRecipeName(bool on)
{
    writePreference(kTrimRecipeNameKey, onOff(on));
    m_trimRecipeName = on;
    Q_EMIT preferencesChanged();
}

void SettingsController::saveRelaySettings(const QString& url, const QString& token)
{
    frame::Services* s = services();
    const QString address = url.trimmed();
    const QString secret = token.trimmed();
    if (s && s->prefs) {
        // An empty address removes the entry instead of storing an empty string. The token goes to
        // the store in either case, even when empty.
        if (address.isEmpty()) {
            if (s->prefs->remove)
                s->prefs->remove(kRelayUrlKey);
        } else {
            writePreference(kRelayUrlKey, address);
        }
    }
    if (s && s->store)
        s->store->saveRelayToken(secret);
    m_relayUrl = address;
    m_relayToken = secret;
    Q_EMIT relayChanged();
    toast(QStringLiteral("success"), tr("Relay settings saved. Reloading..."));
    // The store reads both entries only when it starts, so the application starts again.
    QTimer::singleShot(kReloadDelayMs, this, [this] {
        // Runs only if this controller still exists, since it is the timer's context object. Where
        // the application cannot be restarted, the interface is reloaded at the settings page
        // instead.
        frame::Services* later = services();
        if (later && later->restartApplication)
            later->restartApplication();
        else if (later && later->frame)
            later->frame->reloadInterface(QStringLiteral("/settings"));
    });
}

// Rebuilds both lists from nothing and raises the signal in every case, so without a category
// store the page gets empty lists rather than old rows.
void SettingsController::reloadCategories()
{
    frame::Services* s = services();
    m_categoryRows.clear();
    m_parentOptions.clear();
    if (s && s->categories) {
        for (const auto& row : recipes::flattenTree(s->categories->categoryTree()))
            m_categoryRows.append(QVariantMap{{QStringLiteral("id"), row.node.id},
                                              {QStringLiteral("name"), row.node.name},
                                              {QStringLiteral("depth"), row.depth}});
        // The empty value stands for the top level; addCategory turns it into nullopt.
        m_parentOptions.append(QVariantMap{{QStringLiteral("text"), tr("No parent (top level)")},
                                           {QStringLiteral("value"), QString()}});
        for (const auto& option : settings::parentOptions(s->categories->categoryTree())) {
            // Depth 0 gets no indent and every greater depth the same one, so the indent does not
            // show how deep an option lies.
            const QString indent = option.depth > 0 ? QStringLiteral("    ") : QString();
            m_parentOptions.append(QVariantMap{{QStringLiteral("text"), indent + option.name},
                                               {QStringLiteral("value"), option.id}});
        }
    }
    Q_EMIT categoriesChanged();
}

// A blank name returns false without a toast; a CategoryError shows its own message. The rows are
// not rebuilt here but in reloadCategories, when the store signals its change.
bool SettingsController::addCategory(const QString& name, const QString& parentId)
{
    frame::Services* s = services();
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty() || !s || !s->categories)
        return false;
    try {
        s->categories->createCategory(
            trimmed, parentId.isEmpty() ? std::nullopt : std::optional<QString>(parentId));
    } catch (const recipes::CategoryError& error) {
        toast(QStringLiteral("error"), QString::fromUtf8(error.what()));
        return false;
    }
    toast(QStringLiteral("success"), tr("Category \"%1\" created").arg(trimmed));
    return true;
}

void SettingsController::deleteCategory(const QString& id)
{
    frame::Services* s = services();
    if (!s || !s->categories || id.isEmpty())
        return;
    try {
        s->categories->deleteCategory(id);
    } catch (const recipes::CategoryError& error) {
        toast(QStringLiteral("error"), QString::fromUtf8(error.what()));
    }
}

void SettingsController::setOptimizing(bool on, const QString& caption)
{
    m_optimizing = on;
    m_optimizeCaption = caption;
    Q_EMIT optimizeChanged();
}

// m_optimizing admits one pass at a time for this controller. It is set before the pass begins and
// cleared by the finishing callback or the catch block.
void SettingsController::optimizeImages()
{
    frame::Services* s = services();
    if (m_optimizing || !s || !s->store)
        return;
    setOptimizing(true, tr("Scanning images..."));
    const QPointer<SettingsController> self(this);
    // Fetched now because the finishing callback cannot call services() once the controller is
    // gone.
    frame::ToastModel* toasts = s->toasts;
    try {
        recipes::recompressLargeImages(
            *s->store,
            [self](int done, int total) {
                if (self)
                    self->setOptimizing(true, tr("Compressing %1/%2...").arg(done).arg(total));
            },
            [self, toasts](recipes::RecompressResult result) {
                // The toast outlives the page: the pass may end after the user left it.
                const ToastText outcome =
                    recompressOutcome(result.total, result.recompressed, result.failed);
                if (toasts)
                    toasts->show(outcome.text, outcome.kind);
                if (self)
                    self->setOptimizing(false, QString());
            });
    } catch (const std::exception& error) {
        // Covers a failure thrown by the call itself. Without clearing the flag here, each later
        // attempt would return at the guard above.
        qWarning().noquote() << "[images] recompression failed:" << error.what();
        toast(QStringLiteral("error"), tr("Failed to recompress images."));
        setOptimizing(false, QString());
    }
}

void SettingsController::setPendingPhrase(const QString& phrase, bool scanned)
{
    m_pendingPhrase = phrase;
    m_pendingScanned = scanned;
    Q_EMIT pendingChanged();
}

void SettingsController::cancelPendingPhrase()
{
    m_pendingPhrase.clear();
    m_pendingScanned = false;
    m_restoring = false;
    Q_EMIT pendingChanged();
}

// Takes the phrase out of the pending state before the store sees it, so it cannot be confirmed
// twice. On success a scanned phrase leaves restoring true; on failure the overlay is lifted and
// the toast explains why.
bool SettingsController::confirmPendingPhrase()
{
    frame::Services* s = services();
    const QString phrase = m_pendingPhrase.trimmed();
    const bool scanned = m_pendingScanned;
    m_pendingPhrase.clear();
    m_pendingScanned = false;
    // The overlay covers the restore of a scanned phrase until the application reloads.
    m_restoring = scanned;
    Q_EMIT pendingChanged();
    // A phrase of blanks alone counts as pending but is empty once trimmed, so it fails here
    // without reaching the store.
    const bool started =
        s && s->store && !phrase.isEmpty() && s->store->restoreFromMnemonic(phrase);
    // Armed only for a phrase the store has accepted, so a rejected one leaves no restart waiting
    // for some later reload.
    if (started)
        restartAfterReload();
    if (!started) {
        m_restoring = false;
        Q_EMIT pendingChanged();
        toast(QStringLiteral("error"), store::kInvalidMnemonicMessage);
    }
    return started;
}

bool SettingsController::acceptScannedText(const QString& text)
{
    const auto phrase = parseSyncCode(text);
    if (!phrase) {
        toast(QStringLiteral("error"), tr(kInvalidCode));
        return false;
    }
    // The phrase is set before the signal, so a handler that reads hasPendingPhrase already finds
    // it true.
    setPendingPhrase(*phrase, true);
    Q_EMIT confirmationRequested();
    return true;
}

// A picture without a code and a code without a phrase end in the same toast, the second one
// raised by acceptScannedText.
bool SettingsController::acceptImage(const QByteArray& bytes)
{
    const auto text = decodeQr(QImage::fromData(bytes));
    if (!text) {
        toast(QStringLiteral("error"), tr(kInvalidCode));
        return false;
    }
    return acceptScannedText(*text);
}

void SettingsController::openImage()
{
    frame::Services* s = services();
    if (!s || !s->pickImage)
        return;
    const QPointer<SettingsController> self(this);
    // A picker that returns no image changes nothing and shows no toast.
    s->pickImage([self](const std::optional<frame::PickedImage>& picked) {
        if (self && picked)
            self->acceptImage(picked->bytes);
    });
}

void SettingsController::readClipboard()
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    // An image takes precedence: if no code is found in it, the attempt ends here even when the
    // clipboard also holds text.
    if (data && data->hasImage()) {
        const auto text = decodeQr(clipboard->image());
        if (!text) {
            toast(QStringLiteral("error"), tr(kInvalidCode));
            return;
        }
        acceptScannedText(*text);
        return;
    }
    // A copied sync link is as good as its picture.
    if (data && data->hasText() && parseSyncCode(data->text().trimmed())) {
        // The condition has already parsed the text, so unrelated copied words get the toast below
        // and not the one for an invalid code.
        acceptScannedText(data->text().trimmed());
        return;
    }
    toast(QStringLiteral("error"), tr("No QR code image on the clipboard."));
}

void SettingsController::startFresh()
{
    frame::Services* s = services();
    if (s && s->store) {
        // Armed before the reset, so that a reload caused by it finds the restart already in
        // place.
        restartAfterReload();
        s->store->resetAppOwner();
    }
}

void SettingsController::restartAfterReload()
{
    frame::Services* s = services();
    if (s && s->store)
        store::restartOnNextReload(*s->store, s->restartApplication);
}

void SettingsController::openImport()
{
    frame::Services* s = services();
    if (s && s->frame)
        s->frame->openImportDialog(QStringLiteral("file"));
}

} // namespace pantrel::settings
