// The settings page offscreen over a real store, real preference and credential files:
// restores from typed and scanned phrases only after "Sync Now", "Start Fresh", relay
// settings, preferences, categories and the image pass. With PANTREL_SCREENSHOT_DIR set,
// the page with the sync code open is saved at 1200 x 800 and 1023 x 800.
#include "frame/core/frame_controller.h"
#include "frame/core/preference_access.h"
#include "host/prefs/preferences.h"
#include "page_fixture.h"
#include "settings/engine/sync_code.h"
#include "settings/qr/qr_code.h"
#include "store/mnemonic.h"
#include "store/owner.h"
#include "store/sync/relay_address.h"

#include <QBuffer>
#include <QCameraDevice>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMediaDevices>
#include <QPointer>
#include <QRandomGenerator>

using namespace pantrel;

namespace {

// The entropy is drawn anew on each call, so the phrase stands for an owner other than the one the
// test store began with. Callers pass 16 or 32 bytes.
QString randomPhrase(int bytes)
{
    // The array may start uninitialized because the loop writes each byte before it is read;
    // bounded(256) leaves out its upper end and so gives 0 to 255.
    QByteArray entropy(bytes, Qt::Uninitialized);
    for (char& c : entropy)
        c = char(QRandomGenerator::global()->bounded(256));
    return store::entropyToMnemonic(entropy);
}

// Encodes in memory, so a stubbed image picker can hand over the bytes of a PNG file without one
// on disk.
QByteArray pngOf(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Real preference and credential files in the test's folder.
class SettingsPage : public test::PageFixture {
protected:
    // The lambdas look up the preferences member when they are called, so it must exist before the
    // page first reads a setting. A missing key reads as an empty string here; tests that must
    // tell missing from empty ask the preferences object itself with has_value().
    frame::PreferenceAccess preferenceAccess() override
    {
        return {[this](const QString& k) { return preferences->text(k).value_or(QString()); },
                [this](const QString& k, const QString& v) { return preferences->set(k, v); },
                [this](const QString& k) { preferences->remove(k); }};
    }
    // Needs credentialsPath to be set already. Tests open further stores on the same path to see
    // what has reached the file.
    std::unique_ptr<store::CredentialStore> credentialStore() override
    {
        return std::make_unique<store::FileCredentialStore>(credentialsPath);
    }

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        prefsPath = dir.filePath(QStringLiteral("preferences.ini"));
        credentialsPath = dir.filePath(QStringLiteral("credentials.json"));
        // The paths and the preferences come before makeInterface(), because the two overrides
        // above depend on them.
        preferences = std::make_unique<host::Preferences>(prefsPath);
        app::Interface& ui = makeInterface();
        // Copied text and restart requests are only recorded, so a test can check them while its
        // process keeps running.
        ui.setClipboard([this](const QString& text) { clipboard = text; });
        ui.setRestart([this] { ++restarts; });
        start(QStringLiteral("/settings"));
        // Taken before a test touches the page; later checks compare against this id to prove that
        // the owner did or did not change.
        firstOwner = store->ownerId();
        // The controller must exist before its property can be read, so the two waits cannot be
        // merged or swapped. A failed assertion in SetUp keeps the test body from running.
        ASSERT_TRUE(waitUntil([&] { return controller() != nullptr; }));
        ASSERT_TRUE(waitUntil([&] { return controller()->property("ownerKnown").toBool(); }));
    }

    // No restore or reset was asked for: the worker answers a query sent after whatever the
    // page did, and the owner is still the first.
    void expectSameOwner()
    {
        // Restores run asynchronously, so comparing at once could pass just because the change had
        // not landed yet. A failed ASSERT leaves only this helper, not the calling test.
        ASSERT_TRUE(waitForCommit());
        EXPECT_EQ(store->ownerId(), firstOwner);
    }

    // Looked up afresh on each call, because reloading the interface replaces the controller; a
    // stored pointer would dangle.
    QObject* controller() const
    {
        return window->findChild<QObject*>(QStringLiteral("settingsController"));
    }

    // The first item of that name, shown or not.
    QQuickItem* item(const QString& name) const { return items(name).value(0); }

    // A Quick Controls popup is a QObject but not a QQuickItem, so it is searched for among the
    // window's objects instead of with item().
    QObject* popup(const QString& name) const { return window->findChild<QObject*>(name); }

    // A visible button with this text inside the popup's content.
    QQuickItem* popupButton(QObject* popup, const QString& text) const
    {
        auto* content = popup->property("contentItem").value<QQuickItem*>();
        if (!content)
            return nullptr;
        QList<QQuickItem*> found;
        collect(
            content,
            [&](QQuickItem* i) {
                // The class check passes over labels with the same words, and the visibility check
                // passes over hidden buttons. inherits() takes the class name as text, so no
                // private Qt header is needed.
                return i->isVisible() && i->property("text").toString() == text &&
                       i->inherits("QQuickAbstractButton");
            },
            found);
        // With no match the null goes on to click(), whose assertion reports it.
        return found.isEmpty() ? nullptr : found.first();
    }

    // Sends a real mouse press and release to the window at the item's centre, so whatever lies on
    // top there gets them. Setting a property or invoking a signal would skip that path.
    void click(QQuickItem* target)
    {
        ASSERT_NE(target, nullptr);
        // Bring it into view first: the page scrolls.
        if (QQuickItem* flick = item(QStringLiteral("settingsFlick"))) {
            // The position is relative to the viewport and already includes the current scroll
            // offset, so 0 is the top visible edge.
            const QPointF inFlick = target->mapToItem(flick, QPointF(0, 0));
            if (inFlick.y() < 0 || inFlick.y() + target->height() > flick->height()) {
                // Puts the item 40 pixels below the top edge. With contentY 100 and an item 900
                // below the viewport's top, the target is 100 + 900 - 40 = 960.
                const qreal y = flick->property("contentY").toReal() + inFlick.y() - 40;
                // The lower bound of 0 covers content shorter than the viewport; a negative
                // maximum would break the precondition of std::clamp.
                const qreal maxY =
                    std::max<qreal>(0, flick->property("contentHeight").toReal() - flick->height());
                flick->setProperty("contentY", std::clamp<qreal>(y, 0, maxY));
            }
        }
        // Mapped only after the scrolling, since the item's place in the scene has changed by
        // then.
        const QPoint at =
            target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
        QTest::mouseClick(window, Qt::LeftButton, {}, at);
    }

    // "opened" becomes true once the enter transition has ended, so waiting for it keeps a click
    // from hitting a dialog still in motion. A popup that does not exist also counts as not open.
    bool popupOpen(const QString& name) const
    {
        QObject* p = popup(name);
        return p && p->property("opened").toBool();
    }

    // Compares the whole text with each toast still in the model. A toast left from an earlier
    // step matches too, so a test expecting the same message twice must clear the first.
    bool hasToast(const QString& text) const
    {
        auto& toasts = interface->toasts();
        for (int i = 0; i < toasts.rowCount(); ++i)
            if (toasts.textAt(i) == text)
                return true;
        return false;
    }

    // Relies on the naming rule that a row's clickable header is the row's name plus "Header",
    // such as "syncCodeRowHeader" for "syncCodeRow".
    void openRow(const QString& row)
    {
        click(item(row + QStringLiteral("Header")));
        ASSERT_TRUE(waitUntil([&] { return item(row)->property("open").toBool(); }));
    }

    // Confirms the open "Confirm Sync" question with "Sync Now" (or cancels it).
    void answerSync(bool yes)
    {
        // The question may appear some time after the click that caused it, and its buttons can be
        // found and hit only once it is open.
        ASSERT_TRUE(waitUntil([&] { return popupOpen(QStringLiteral("confirmSyncDialog")); }));
        QObject* dialog = popup(QStringLiteral("confirmSyncDialog"));
        EXPECT_EQ(dialog->property("title").toString(), QStringLiteral("Confirm Sync"));
        click(popupButton(dialog, yes ? QStringLiteral("Sync Now") : QStringLiteral("Cancel")));
    }

    QString prefsPath;
    QString credentialsPath;
    // The page and the tests share this one object, so a value the page sets can be read back
    // without reloading the file.
    std::unique_ptr<host::Preferences> preferences;
    QString firstOwner;
    // Last text copied through the interface's callback; the system clipboard is not involved.
    QString clipboard;
    int restarts = 0;
};

TEST_F(SettingsPage, SyncCodeShowsTheOwnersLinkAndQrCode)
{
    // The item exists while its row is closed, so the pointer can be fetched first and used again
    // after opening.
    QQuickItem* qr = item(QStringLiteral("qrCode"));
    ASSERT_NE(qr, nullptr);
    EXPECT_FALSE(qr->isVisible()); // closed at first
    openRow(QStringLiteral("syncCodeRow"));
    const QString phrase = controller()->property("phrase").toString();
    const QString link = settings::buildSyncLink(phrase);
    // Deriving the owner from the shown phrase must lead back to the store's own id, otherwise the
    // link would restore somebody else.
    EXPECT_EQ(store::ownerFromMnemonic(phrase)->id, store->ownerId());
    EXPECT_EQ(qr->property("text").toString(), link);
    EXPECT_TRUE(qr->isVisible());
    EXPECT_EQ(qr->size(), QSizeF(232, 232));
    EXPECT_EQ(item(QStringLiteral("syncLinkField"))->property("text").toString(), link);

    // What the page draws decodes to the link.
    const QRectF area = qr->mapRectToScene(QRectF(0, 0, qr->width(), qr->height()));
    // Grabs again on each try, as an early frame may not show the code yet. The scene rectangle
    // serves directly as image pixels, which fits a device pixel ratio of 1.
    EXPECT_TRUE(waitUntil([&] {
        return settings::decodeQr(window->grabWindow().copy(area.toAlignedRect())) == link;
    }));

    click(item(QStringLiteral("syncLinkCopy")));
    EXPECT_EQ(clipboard, link);
    EXPECT_TRUE(hasToast(QStringLiteral("Copied to clipboard")));
    EXPECT_EQ(item(QStringLiteral("syncLinkCopy"))->property("iconName").toString(),
              QStringLiteral("check"));
    // The check mark is temporary: it is there right after the click, and the copy icon returns by
    // itself later.
    EXPECT_TRUE(waitUntil([&] {
        return item(QStringLiteral("syncLinkCopy"))->property("iconName").toString() ==
               QStringLiteral("copy");
    }));

    screenshot(QStringLiteral("settings-sync-code-1200"));
    QQuickItem* flick = item(QStringLiteral("settingsFlick"));
    auto scrollTo = [&](qreal y) { flick->setProperty("contentY", y); };
    scrollTo(700);
    screenshot(QStringLiteral("settings-middle-1200"));
    scrollTo(flick->property("contentHeight").toReal() - flick->height());
    screenshot(QStringLiteral("settings-bottom-1200"));
    scrollTo(0);
    window->resize(1023, 800);
    screenshot(QStringLiteral("settings-sync-code-1023"));
    // The bottom is computed again because the narrower window can lay the content out at a
    // different height.
    scrollTo(flick->property("contentHeight").toReal() - flick->height());
    screenshot(QStringLiteral("settings-bottom-1023"));
}

TEST_F(SettingsPage, MnemonicIsHiddenUntilAskedAndCopies)
{
    EXPECT_FALSE(item(QStringLiteral("mnemonicField"))->isVisible());
    openRow(QStringLiteral("mnemonicRow"));
    EXPECT_TRUE(item(QStringLiteral("mnemonicField"))->isVisible());
    const QString phrase = item(QStringLiteral("mnemonicField"))->property("text").toString();
    EXPECT_EQ(store::ownerFromMnemonic(phrase)->id, store->ownerId());
    click(item(QStringLiteral("mnemonicCopy")));
    EXPECT_EQ(clipboard, phrase);
    // The phrase is a credential: never in the preferences file.
    QFile file(prefsPath);
    // The file may not exist if nothing has been stored, and then there is nothing to search.
    if (file.open(QIODevice::ReadOnly)) {
        // section() counts both ends, so 0 to 2 is the first three words. Searching for a part
        // also catches a phrase stored incompletely.
        EXPECT_FALSE(file.readAll().contains(phrase.section(u' ', 0, 2).toUtf8()));
    }
}

TEST_F(SettingsPage, TypedPhraseWithTwoBlanksIsRefusedAfterConfirmation)
{
    openRow(QStringLiteral("manualRow"));
    QQuickItem* button = item(QStringLiteral("manualSyncButton"));
    EXPECT_FALSE(button->isEnabled());
    // Blanks alone do not count as input, so the button stays disabled.
    item(QStringLiteral("manualField"))->setProperty("text", QStringLiteral("   "));
    EXPECT_FALSE(button->isEnabled());

    QString phrase = randomPhrase(16);
    // Doubles only the first gap of an otherwise valid phrase, so the extra blank is the one
    // possible reason for the refusal.
    phrase.replace(phrase.indexOf(u' '), 1, QStringLiteral("  "));
    item(QStringLiteral("manualField"))->setProperty("text", phrase);
    ASSERT_TRUE(button->isEnabled());
    click(button);
    // The question comes up even for this phrase: it is checked after "Sync Now", not when the
    // button is pressed.
    answerSync(true);
    EXPECT_TRUE(waitUntil([&] {
        return hasToast(QStringLiteral("Invalid mnemonic phrase. Please check and try again."));
    }));
    expectSameOwner();
}

TEST_F(SettingsPage, TypedPhraseRestoresThatOwnerOnlyAfterSyncNow)
{
    const QString phrase = randomPhrase(32);
    const QString expected = store::ownerFromMnemonic(phrase)->id;
    openRow(QStringLiteral("manualRow"));
    // Blanks around the phrase must not matter, in contrast to a doubled blank between words.
    item(QStringLiteral("manualField"))->setProperty("text", QStringLiteral("  ") + phrase + u' ');

    click(item(QStringLiteral("manualSyncButton")));
    answerSync(false);
    expectSameOwner();
    // Cancelling must also drop the phrase held for the question, so that nothing is left to be
    // confirmed later.
    EXPECT_FALSE(controller()->property("hasPendingPhrase").toBool());

    // The text is not entered again, so this also shows that the field keeps it after a cancel.
    click(item(QStringLiteral("manualSyncButton")));
    answerSync(true);
    EXPECT_TRUE(waitUntil([&] { return store->ownerId() == expected; }));
}

TEST_F(SettingsPage, StartFreshYieldsANewOwnerOnlyAfterItsConfirmation)
{
    click(item(QStringLiteral("startFreshButton")));
    ASSERT_TRUE(waitUntil([&] { return popupOpen(QStringLiteral("startFreshDialog")); }));
    QObject* dialog = popup(QStringLiteral("startFreshDialog"));
    EXPECT_EQ(dialog->property("title").toString(), QStringLiteral("Start with a new account?"));
    click(popupButton(dialog, QStringLiteral("Cancel")));
    // The second round waits for the dialog to close; otherwise its own wait for an open dialog
    // could be met by the first one.
    ASSERT_TRUE(waitUntil([&] { return !popupOpen(QStringLiteral("startFreshDialog")); }));
    expectSameOwner();

    click(item(QStringLiteral("startFreshButton")));
    ASSERT_TRUE(waitUntil([&] { return popupOpen(QStringLiteral("startFreshDialog")); }));
    click(popupButton(dialog, QStringLiteral("Start Fresh")));
    EXPECT_TRUE(waitUntil([&] {
        // An empty id also differs from firstOwner, so without the other two conditions the wait
        // could end in the middle of the change.
        return store->isReady() && !store->ownerId().isEmpty() && store->ownerId() != firstOwner;
    }));
}

TEST_F(SettingsPage, ScanningAnImageFileOfAnotherProfilesCodeRestoresThatOwner)
{
    const QString phrase = randomPhrase(32);
    const QString expected = store::ownerFromMnemonic(phrase)->id;
    const QImage code =
        settings::renderQrPanel(settings::encodeQr(settings::buildSyncLink(phrase)));
    // The stub answers within the call. It captures the local image by reference, so the image has
    // to live as long as the picker can be called.
    interface->setImagePicker([&](auto done) {
        done(frame::PickedImage{QStringLiteral("code.png"), pngOf(code)});
    });

    click(item(QStringLiteral("scanButton")));
    ASSERT_TRUE(waitUntil([&] { return popupOpen(QStringLiteral("scannerDialog")); }));
    // The message is checked only on machines without a camera; elsewhere the scanner shows
    // something else and the test goes straight to the image file.
    if (QMediaDevices::videoInputs().isEmpty()) {
        QQuickItem* message = item(QStringLiteral("cameraMessage"));
        EXPECT_TRUE(waitUntil([&] { return message->isVisible(); }));
        EXPECT_EQ(message->property("text").toString(),
                  QStringLiteral("No camera found. Please use a device with a camera."));
    }
    screenshot(QStringLiteral("settings-scanner"));
    click(item(QStringLiteral("openImageButton")));
    // The scanner closes by itself once a code has been read, and the sync question follows;
    // scanning alone restores nothing.
    EXPECT_TRUE(waitUntil([&] { return !popupOpen(QStringLiteral("scannerDialog")); }));
    answerSync(true);
    EXPECT_TRUE(waitUntil([&] { return store->ownerId() == expected; }));
}

TEST_F(SettingsPage, InvalidCodesAndImagesWithoutCodeShowTheInvalidCodeToast)
{
    const QString invalid =
        QStringLiteral("Invalid QR code. Please scan a valid Pantrel sync code.");
    QImage blank(300, 300, QImage::Format_RGB32);
    blank.fill(Qt::white);
    // This code can be decoded, but its link carries an empty phrase. It tests the check of the
    // content, while the blank image tests the search for a code.
    const QImage emptyQuery =
        settings::renderQrPanel(settings::encodeQr(QStringLiteral("https://h/sync?mnemonic=")));
    // Captured by reference below, so assigning other bytes changes what the same picker returns
    // next time.
    QByteArray picked = pngOf(blank);
    interface->setImagePicker([&](auto done) {
        done(frame::PickedImage{QStringLiteral("x.png"), picked});
    });
    // Controller and test share a thread and the picker answers at once, so the toast can be
    // checked without waiting.
    QMetaObject::invokeMethod(controller(), "openImage");
    EXPECT_TRUE(hasToast(invalid));
    // The second image must raise the same text, so the first toast has to go or it would satisfy
    // that check.
    interface->toasts().dismiss(1);
    picked = pngOf(emptyQuery);
    QMetaObject::invokeMethod(controller(), "openImage");
    EXPECT_TRUE(hasToast(invalid));
    EXPECT_FALSE(popupOpen(QStringLiteral("confirmSyncDialog")));
    EXPECT_EQ(store->ownerId(), firstOwner);
}

TEST_F(SettingsPage, RelaySettingsGoToPreferencesAndTheCredentialStore)
{
    // The address already has a query, so the token must later be joined with "&" and not "?".
    const QString address = QStringLiteral("ws://127.0.0.1:9/relay?region=eu");
    item(QStringLiteral("relayUrlField"))
        ->setProperty("text", QStringLiteral("  ") + address + u' ');
    item(QStringLiteral("relayTokenField"))->setProperty("text", QStringLiteral(" s3cret-token "));
    EXPECT_EQ(item(QStringLiteral("relayTokenField"))->property("echoMode").toInt(), 2); // Password
    click(item(QStringLiteral("saveRelayButton")));
    EXPECT_TRUE(hasToast(QStringLiteral("Relay settings saved. Reloading...")));
    // The restart is delayed: the toast is up while the count is still 0, and the count reaches 1
    // later.
    EXPECT_EQ(restarts, 0);
    EXPECT_TRUE(waitUntil([&] { return restarts == 1; }));

    EXPECT_EQ(preferences->text(QStringLiteral("pantrel-relay-url")), address);
    QFile prefsFile(prefsPath);
    ASSERT_TRUE(prefsFile.open(QIODevice::ReadOnly));
    EXPECT_FALSE(prefsFile.readAll().contains("s3cret"));
    // The worker wrote the token; a store started on these settings appends it.
    auto startedAddress = [&] {
        // A separate database folder keeps this worker away from the page's store; the two share
        // only the credentials file.
        QTemporaryDir other;
        store::StoreConfig config;
        config.databaseFolder = other.path();
        config.relayUrlPreference =
            preferences->text(QStringLiteral("pantrel-relay-url")).value_or(QString());
        config.defaultRelayUrl = QStringLiteral("wss://default.example");
        store::StoreWorker worker(config,
                                  std::make_unique<store::FileCredentialStore>(credentialsPath));
        worker.init();
        return store::sync::relayAddressOf(worker.config(), worker.credentials());
    };
    // The token is written on the worker's side, so this polls. Each try opens a new store object
    // to look at the file afresh.
    EXPECT_TRUE(waitUntil([&] {
        return store::FileCredentialStore(credentialsPath)
                   .read(QStringLiteral("pantrel-relay-token")) == QByteArray("s3cret-token");
    }));
    EXPECT_EQ(startedAddress(), address + QStringLiteral("&token=s3cret-token"));

    // Both fields empty: both entries go; the next start uses the default without a token.
    item(QStringLiteral("relayUrlField"))->setProperty("text", QString());
    // A token of blanks only counts as empty and removes the entry.
    item(QStringLiteral("relayTokenField"))->setProperty("text", QStringLiteral("  "));
    click(item(QStringLiteral("saveRelayButton")));
    EXPECT_FALSE(preferences->text(QStringLiteral("pantrel-relay-url")).has_value());
    EXPECT_TRUE(waitUntil([&] {
        return !store::FileCredentialStore(credentialsPath)
                    .read(QStringLiteral("pantrel-relay-token"))
                    .has_value();
    }));
    EXPECT_EQ(startedAddress(), QStringLiteral("wss://default.example"));
}

TEST_F(SettingsPage, PreferencesAreStoredAndReadBack)
{
    QQuickItem* units = item(QStringLiteral("unitsSelect"));
    EXPECT_EQ(units->property("displayText").toString(), QStringLiteral("Original"));
    // Emits the selector's signal directly, which avoids opening its list and clicking an entry.
    QMetaObject::invokeMethod(units, "picked", Q_ARG(QString, QStringLiteral("metric")));
    EXPECT_EQ(preferences->text(QStringLiteral("pantrel-measurement-system")),
              QStringLiteral("metric"));
    EXPECT_TRUE(hasToast(QStringLiteral("Units set to metric")));
    EXPECT_EQ(units->property("displayText").toString(), QStringLiteral("Metric"));

    QQuickItem* inlineUnits = item(QStringLiteral("inlineUnitsSwitch"));
    QQuickItem* ratings = item(QStringLiteral("importRatingsSwitch"));
    QQuickItem* trim = item(QStringLiteral("trimNameSwitch"));
    // Nothing is stored for these switches yet, so these are the defaults: two on and one off.
    EXPECT_TRUE(inlineUnits->property("checked").toBool());
    EXPECT_TRUE(ratings->property("checked").toBool());
    EXPECT_FALSE(trim->property("checked").toBool());
    click(inlineUnits);
    click(trim);
    EXPECT_EQ(preferences->text(QStringLiteral("pantrel-cooking-inline-units")),
              QStringLiteral("false"));
    EXPECT_EQ(preferences->text(QStringLiteral("pantrel-trim-recipe-from-name")),
              QStringLiteral("true"));
    // The switch nobody touched has no entry, so defaults are not written out along with other
    // changes.
    EXPECT_FALSE(preferences->text(QStringLiteral("pantrel-import-ratings")).has_value());

    // A capitalised value reads as "original"; the page shows the stored states when opened.
    preferences->set(QStringLiteral("pantrel-measurement-system"), QStringLiteral("Metric"));
    // QPointer turns null when the old controller is destroyed. Without it the wait below could
    // end on the old page, which has the same object names.
    const QPointer<QObject> before = controller();
    interface->frame().reloadInterface(QStringLiteral("/settings"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !before && controller() && item(QStringLiteral("unitsSelect")); }, 5000));
    EXPECT_EQ(controller()->property("measurementSystem").toString(), QStringLiteral("original"));
    EXPECT_FALSE(item(QStringLiteral("inlineUnitsSwitch"))->property("checked").toBool());
    EXPECT_TRUE(item(QStringLiteral("trimNameSwitch"))->property("checked").toBool());
}

// The interface language is kept per device; the page notes that it shows after a restart.
TEST_F(SettingsPage, LanguageChoiceIsStoredAndReadBack)
{
    QQuickItem* language = item(QStringLiteral("languageSelect"));
    EXPECT_EQ(language->property("displayText").toString(), QStringLiteral("System language"));
    QMetaObject::invokeMethod(language, "picked", Q_ARG(QString, QStringLiteral("de")));
    EXPECT_EQ(preferences->text(QStringLiteral("pantrel-interface-language")),
              QStringLiteral("de"));
    EXPECT_EQ(language->property("displayText").toString(), QStringLiteral("Deutsch"));
    // The process shows the language of QLocale's default until it starts again.
    EXPECT_EQ(item(QStringLiteral("languageRestartNote"))->isVisible(),
              QLocale().language() != QLocale::German);
    // With German as the default locale the chosen language is already showing, so there is no
    // note and no button to click.
    if (item(QStringLiteral("languageRestartNote"))->isVisible()) {
        click(item(QStringLiteral("languageRestartButton")));
        EXPECT_EQ(restarts, 1);
    }

    const QPointer<QObject> before = controller();
    interface->frame().reloadInterface(QStringLiteral("/settings"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !before && controller() && item(QStringLiteral("languageSelect")); }, 5000));
    EXPECT_EQ(controller()->property("interfaceLanguage").toString(), QStringLiteral("de"));
    EXPECT_EQ(item(QStringLiteral("languageSelect"))->property("displayText").toString(),
              QStringLiteral("Deutsch"));

    // "System language" removes the choice; an unknown stored value reads as it.
    QMetaObject::invokeMethod(item(QStringLiteral("languageSelect")), "picked",
                              Q_ARG(QString, QString()));
    // Choosing the system language must remove the key; an empty stored value would fail this
    // check.
    EXPECT_FALSE(preferences->text(QStringLiteral("pantrel-interface-language")).has_value());
    EXPECT_EQ(controller()->property("interfaceLanguage").toString(), QString());
}

TEST_F(SettingsPage, CategoriesAreAddedWithAParentAndDeleted)
{
    EXPECT_TRUE(item(QStringLiteral("noCategoriesText"))->isVisible());
    EXPECT_FALSE(item(QStringLiteral("parentSelect"))->isVisible());
    QQuickItem* name = item(QStringLiteral("categoryNameField"));
    EXPECT_FALSE(item(QStringLiteral("addCategoryButton"))->isEnabled());
    // The first category goes in through real focus and key events, which proves that Return
    // submits the field. Later ones set the text and use the button.
    click(name);
    for (QChar c : QStringLiteral("Soups"))
        QTest::keyClick(window, c.toLatin1());
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_TRUE(hasToast(QStringLiteral("Category \"Soups\" created")));
    EXPECT_EQ(name->property("text").toString(), QString());
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("parentSelect"))->isVisible(); }));

    QObject* c = controller();
    const QVariantList options = c->property("parentOptions").toList();
    // The entry for no parent comes first, followed by the one category; the next lines index
    // both, hence the ASSERT.
    ASSERT_EQ(options.size(), 2);
    EXPECT_EQ(options[0].toMap().value("text").toString(), QStringLiteral("No parent (top level)"));
    const QString soups = options[1].toMap().value("value").toString();
    QQuickItem* parent = item(QStringLiteral("parentSelect"));
    EXPECT_EQ(parent->property("displayText").toString(),
              QStringLiteral("Parent category (optional)"));
    QMetaObject::invokeMethod(parent, "picked", Q_ARG(QString, soups));
    name->setProperty("text", QStringLiteral("  Cold soups "));
    click(item(QStringLiteral("addCategoryButton")));
    EXPECT_TRUE(hasToast(QStringLiteral("Category \"Cold soups\" created")));
    ASSERT_TRUE(waitUntil([&] { return c->property("categoryRows").toList().size() == 2; }));
    const QVariantList rows = c->property("categoryRows").toList();
    // The child's row directly follows its parent at depth 1, and the blanks around its name are
    // gone.
    EXPECT_EQ(rows[1].toMap().value("name").toString(), QStringLiteral("Cold soups"));
    EXPECT_EQ(rows[1].toMap().value("depth").toInt(), 1);
    // The parent choice is reset after each added category, so "Desserts" below lands at the top
    // level without another pick.
    EXPECT_EQ(parent->property("displayText").toString(),
              QStringLiteral("Parent category (optional)"));

    name->setProperty("text", QStringLiteral("Desserts"));
    click(item(QStringLiteral("addCategoryButton")));
    ASSERT_TRUE(waitUntil([&] { return c->property("categoryRows").toList().size() == 3; }));
    item(QStringLiteral("settingsFlick"))
        ->setProperty("contentY", item(QStringLiteral("categoriesCard"))->y() - 24);
    screenshot(QStringLiteral("settings-categories-1200"));

    QMetaObject::invokeMethod(c, "deleteCategory", Q_ARG(QString, soups));
    // Three rows become two: only "Soups" goes, and its child stays.
    ASSERT_TRUE(waitUntil([&] { return c->property("categoryRows").toList().size() == 2; }));
    // The child of a deleted category moves to the top level.
    for (const QVariant& row : c->property("categoryRows").toList())
        EXPECT_EQ(row.toMap().value("depth").toInt(), 0);
}

TEST_F(SettingsPage, OptimizingWithoutLargeImagesSaysSo)
{
    QQuickItem* button = item(QStringLiteral("optimizeButton"));
    EXPECT_EQ(button->property("text").toString(), QStringLiteral("Optimize Images for Sync"));
    click(button);
    EXPECT_TRUE(waitUntil(
        [&] { return hasToast(QStringLiteral("All images are already optimized for sync.")); }));
    EXPECT_EQ(button->property("text").toString(), QStringLiteral("Optimize Images for Sync"));
    EXPECT_TRUE(button->isEnabled());
}

TEST_F(SettingsPage, ImportOpensTheFileImportDialog)
{
    // The spy must be connected before the click, or the signal would be missed.
    QSignalSpy requested(&interface->frame(), &frame::FrameController::importDialogRequested);
    click(item(QStringLiteral("importButton")));
    ASSERT_EQ(requested.count(), 1);
    EXPECT_EQ(requested.at(0).at(0).toString(), QStringLiteral("file"));
    // The dialog opens over the page, so the route must not change.
    EXPECT_EQ(interface->router().property("path").toString(), QStringLiteral("/settings"));
}

} // namespace

namespace {

TEST_F(SettingsPage, AnImageOnTheClipboardGoesThroughTheSameDecoder)
{
    const QString phrase = randomPhrase(16);
    // This is the system clipboard, which the page reads images from, not the fixture's recorded
    // text.
    QGuiApplication::clipboard()->setImage(
        settings::renderQrPanel(settings::encodeQr(settings::buildSyncLink(phrase))));
    click(item(QStringLiteral("scanButton")));
    ASSERT_TRUE(waitUntil([&] { return popupOpen(QStringLiteral("scannerDialog")); }));
    click(item(QStringLiteral("pasteImageButton")));
    // Reaching the question already proves that the image was decoded; cancelling then leaves the
    // owner as it was.
    answerSync(false);
    EXPECT_EQ(store->ownerId(), firstOwner);

    QGuiApplication::clipboard()->setText(QStringLiteral("nothing to see"));
    QMetaObject::invokeMethod(controller(), "readClipboard");
    EXPECT_TRUE(hasToast(QStringLiteral("No QR code image on the clipboard.")));
}

} // namespace
