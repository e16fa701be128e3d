#pragma once
// The frame's decisions: deep links and sync links turned into navigation, the sync
// question and its outcome, the viewport class, failures caught by error panels.
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace pantrel::frame {

class Router;
class ToastModel;

class FrameController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool canAddRecipe READ canAddRecipe NOTIFY canAddRecipeChanged)

public:
    // Asks a yes/no question; the answer arrives later through the callback.
    using Confirm = std::function<void(const QString& text, std::function<void(bool)> answer)>;
    // Validates a recovery phrase and, when it is valid, starts the restore; false when it
    // is not a valid phrase.
    using Restore = std::function<bool(const QString& phrase)>;
    // Inserts the new recipe row; its id, or nothing when the store refused the write.
    using CreateRecipe = std::function<std::optional<QString>()>;

    // English sources; shown through QCoreApplication::translate("FrameController", ...).
    static constexpr auto kSyncQuestion = QT_TRANSLATE_NOOP(
        "FrameController", "A sync link was detected. Would you like to sync your data with "
                           "this device? This will replace your current data.");
    static constexpr auto kSyncStarted = QT_TRANSLATE_NOOP("FrameController", "Syncing data...");
    static constexpr auto kInvalidPhrase = QT_TRANSLATE_NOOP(
        "FrameController", "Invalid mnemonic phrase. Please check and try again.");
    static constexpr auto kCreateRecipeFailed =
        QT_TRANSLATE_NOOP("FrameController", "Failed to create recipe");

    FrameController(Router* router, ToastModel* toasts, QObject* parent = nullptr);

    void setConfirm(Confirm confirm) { m_confirm = std::move(confirm); }
    void setRestore(Restore restore) { m_restore = std::move(restore); }
    void setCreateRecipe(CreateRecipe create)
    {
        m_createRecipe = std::move(create);
        Q_EMIT canAddRecipeChanged();
    }
    bool canAddRecipe() const { return bool(m_createRecipe); }

    // The sidebar's "Add Recipe": a new row, opened through the recipeId parameter of the
    // current address (the other parameters stay).
    Q_INVOKABLE void addRecipe();

    // "mobile" below 768 px, "tablet" below 1024 px, else "desktop".
    Q_INVOKABLE static QString viewportClass(double width);
    // The wide layout (sidebar) from 1024 px, the compact one (bottom bar) below.
    Q_INVOKABLE static bool isWideLayout(double width) { return width >= 1024; }

    // URLs the application was opened with, applied in order.
    Q_INVOKABLE void openDeepLinks(const QStringList& urls);

    // Writes a failure caught by an error panel to the console.
    Q_INVOKABLE void reportFailure(const QString& level, const QString& message);

    // Raised by the bottom bar when the entry of the page already shown is chosen.
    Q_INVOKABLE void requestScrollToTop() { Q_EMIT scrollToTopRequested(); }

    // Draws the whole interface afresh at `route` (error panel "Go Home", restore, reset).
    Q_INVOKABLE void reloadInterface(const QString& route);

    // The import dialogs, wherever they are asked for (library, settings): "file" or "url".
    Q_INVOKABLE void openImportDialog(const QString& kind) { Q_EMIT importDialogRequested(kind); }

    // The recipe "Add Recipe" created last, until its view has put the focus on its title.
    Q_INVOKABLE QString createdRecipeId() const { return m_createdRecipeId; }
    Q_INVOKABLE void clearCreatedRecipeId() { m_createdRecipeId.clear(); }

Q_SIGNALS:
    void importDialogRequested(const QString& kind);
    void scrollToTopRequested();
    void interfaceReloadRequested();
    void canAddRecipeChanged();
    // A failure for the error panel of `level` ("feature" or "page").
    void failureRaised(const QString& level, const QString& message);

private:
    void detectSyncLink(const QString& fragment, const QString& query);

    Router* m_router;
    ToastModel* m_toasts;
    Confirm m_confirm;
    Restore m_restore;
    CreateRecipe m_createRecipe;
    bool m_asking = false;
    QString m_createdRecipeId;
};

} // namespace pantrel::frame
