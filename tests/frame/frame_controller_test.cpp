/*
 * Runs a FrameController with a real router and toast model, while the confirm question, the
 * phrase restore and the recipe creation are callbacks supplied by the tests. A sync link travels
 * from a navigation to a question, then on the answer to a restore call and a toast. The Frame
 * fixture records questions and restored phrases and holds back the answer, so a test can inspect
 * the state in between. Other tests cover deep links, adding recipes, layout widths and the toast
 * limit.
 */
#include "frame/core/frame_controller.h"
#include "frame/core/router.h"
#include "frame/core/toast_model.h"
#include "memory_prefs.h"
#include "test_pages.h"

#include <QByteArray>
#include <gtest/gtest.h>

using namespace pantrel::frame;

namespace {

constexpr const char* kTwelve =
    "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about";
// The same words as kTwelve with one "abandon" fewer, so just the count differs.
constexpr const char* kEleven =
    "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about";

struct Frame {
    // The order of the members matters: the router is built from features and prefs, and the
    // controller takes the addresses of the router and the toasts, so those must exist first and
    // outlive it.
    FeatureRegistry features;
    MemoryPrefs prefs;
    Router router{features, prefs.access()};
    ToastModel toasts;
    FrameController controller{&router, &toasts};
    QStringList questions;
    // Empty until a question is asked; calling it before then would throw std::bad_function_call.
    std::function<void(bool)> pendingAnswer;
    QStringList restored;
    // What the restore callback returns; false plays a phrase that is rejected.
    bool restoreValid = true;

    Frame()
    {
        // Pages and callbacks are in place before the first navigation, which makes /recipes the
        // first history entry in these tests.
        registerTestPages(features);
        controller.setConfirm([this](const QString& q, std::function<void(bool)> answer) {
            questions << q;
            pendingAnswer = std::move(answer);
        });
        controller.setRestore([this](const QString& phrase) {
            restored << phrase;
            return restoreValid;
        });
        router.navigate(QStringLiteral("/recipes"));
    }
    // Enters through the router, as the phrase is expected Base64-encoded in the address fragment.
    void openSyncLink(const char* phrase)
    {
        router.navigate(QStringLiteral("/sync#mnemonic=") +
                        QString::fromLatin1(QByteArray(phrase).toBase64()));
    }
};

TEST(SyncLinkFlow, ElevenWordsAskNothing)
{
    Frame f;
    f.openSyncLink(kEleven);
    EXPECT_TRUE(f.questions.isEmpty());
}

TEST(SyncLinkFlow, RefusalGoesToLibrary)
{
    Frame f;
    f.openSyncLink(kTwelve);
    ASSERT_EQ(f.questions.size(), 1);
    EXPECT_EQ(f.questions[0].toStdString(), FrameController::kSyncQuestion);
    EXPECT_TRUE(f.restored.isEmpty()) << "nothing happens before the answer";
    f.pendingAnswer(false);
    // /sync had redirected to the settings page, so the refusal has to navigate away from it.
    EXPECT_EQ(f.router.path(), QStringLiteral("/recipes"));
    EXPECT_TRUE(f.restored.isEmpty());
}

TEST(SyncLinkFlow, ConfirmationRestoresOrShowsOnlyTheErrorToast)
{
    for (bool valid : {true, false}) {
        // A fresh frame per round keeps the toast of the first round out of the count for the
        // second.
        Frame f;
        f.restoreValid = valid;
        f.openSyncLink(kTwelve);
        f.pendingAnswer(true);
        ASSERT_EQ(f.restored, QStringList{QString::fromUtf8(kTwelve)});
        // Exactly one toast: a rejected phrase must not also announce that sync has started.
        ASSERT_EQ(f.toasts.rowCount(), 1);
        EXPECT_EQ(f.toasts.textAt(0).toStdString(),
                  valid ? FrameController::kSyncStarted : FrameController::kInvalidPhrase);
    }
}

TEST(DeepLinkFlow, LinksNavigateInOrder)
{
    Frame f;
    // "bogus" has no route and is skipped without stopping the link after it. The recipe link
    // opens the list and drops its id, so the history ends with /recipes again.
    f.controller.openDeepLinks({QStringLiteral("pantrel://import?url=a"), QStringLiteral("bogus"),
                                QStringLiteral("pantrel://recipe/1")});
    EXPECT_EQ(f.router.history(), (QStringList{"/recipes", "/import?url=a", "/recipes"}));
}

TEST(AddRecipe, OpensTheNewRowKeepingOtherParameters)
{
    Frame f;
    f.router.navigate(QStringLiteral("/groceries?listId=l1"));
    f.controller.setCreateRecipe([] { return std::optional<QString>(QStringLiteral("r1")); });
    f.controller.addRecipe();
    EXPECT_EQ(f.router.address(), QStringLiteral("/groceries?listId=l1&recipeId=r1"));
}

TEST(AddRecipe, FailedInsertGoesToTheErrorPanel)
{
    Frame f;
    // An empty optional reports that the insert failed.
    f.controller.setCreateRecipe([] { return std::optional<QString>(); });
    QStringList failures;
    QObject::connect(
        &f.controller, &FrameController::failureRaised,
        [&](const QString& level, const QString& message) { failures << level + ": " + message; });
    f.controller.addRecipe();
    EXPECT_EQ(failures, QStringList{"feature: Failed to create recipe"});
    // With no id to show, the address must not gain a recipeId.
    EXPECT_EQ(f.router.query(), QString());
}

TEST(Viewport, ClassesAndLayoutSwitch)
{
    // Both sides of each limit are tested: tablet runs from 768 to 1023, and the wide layout
    // begins at 1024 together with desktop.
    EXPECT_EQ(FrameController::viewportClass(767), QStringLiteral("mobile"));
    EXPECT_EQ(FrameController::viewportClass(768), QStringLiteral("tablet"));
    EXPECT_EQ(FrameController::viewportClass(1023), QStringLiteral("tablet"));
    EXPECT_EQ(FrameController::viewportClass(1024), QStringLiteral("desktop"));
    EXPECT_FALSE(FrameController::isWideLayout(1023));
    EXPECT_TRUE(FrameController::isWideLayout(1024));
}

TEST(Toasts, AtMostThreeNewestKept)
{
    ToastModel toasts;
    for (const char* t : {"a", "b", "c", "d"})
        toasts.info(QString::fromUtf8(t));
    // The oldest toast, "a", is dropped and the rest keep their order, so row 0 is the oldest one
    // left.
    ASSERT_EQ(toasts.rowCount(), 3);
    EXPECT_EQ(toasts.textAt(0), QStringLiteral("b"));
    EXPECT_EQ(toasts.textAt(2), QStringLiteral("d"));
}

} // namespace
