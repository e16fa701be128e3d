// The settings page's Household section offscreen over a real store: creating a space lists
// it with its member's initials, an invite gives a link that reads back, a refused link
// changes nothing, and joining with another profile's invite shows the space as joining
// (no relay: the first sync round that would confirm it never comes), also when an invite
// link opens the page. With PANTREL_SCREENSHOT_DIR set, the section is saved with a space,
// its invite, the join question and a joining space.
#include "households/engine/invite_link.h"
#include "households/spaces/household_spaces.h"
#include "page_fixture.h"
#include "store/store.h"

#include <QRandomGenerator>

using namespace pantrel;

namespace {

QByteArray randomBytes(int n)
{
    QByteArray bytes(n, Qt::Uninitialized);
    for (char& c : bytes)
        c = char(QRandomGenerator::global()->bounded(256));
    return bytes;
}

class HouseholdSection : public test::PageFixture {
protected:
    void SetUp() override
    {
        start(QStringLiteral("/settings"));
        ASSERT_TRUE(
            waitUntil([&] { return controller() && controller()->property("loaded").toBool(); }));
    }

    QObject* controller() const { return object(QStringLiteral("householdController")); }
    int spaceCount() const { return controller()->property("spaces").toList().size(); }

    // Scrolls the page to the item first, as the user would.
    void press(const char* name)
    {
        QQuickItem* target = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (target = item(name)) && target->isEnabled(); }))
            << name;
        if (QQuickItem* flick = item("settingsFlick"); flick && target->window()) {
            const QPointF at = target->mapToItem(flick, QPointF(0, 0));
            const bool inPage = flick->isAncestorOf(target);
            if (inPage && (at.y() < 0 || at.y() + target->height() > flick->height()))
                flick->setProperty("contentY", flick->property("contentY").toReal() + at.y() - 40);
        }
        click(target);
    }

    // Fills the focused field with `text`, replacing what it held.
    void fill(const QString& text)
    {
        key(Qt::Key_A, Qt::ControlModifier);
        key(Qt::Key_Backspace);
        type(text);
    }

    // Makes a space through the dialog, as the user would: name, Tab, own name, Enter.
    void createSpace(const QString& name, const QString& myName)
    {
        press("newSpaceButton");
        ASSERT_TRUE(waitUntil(
            [&] { return item("spaceNameField") && item("spaceNameField")->hasActiveFocus(); }));
        type(name);
        key(Qt::Key_Tab);
        ASSERT_TRUE(item("myNameField")->hasActiveFocus());
        fill(myName);
        key(Qt::Key_Return);
        ASSERT_TRUE(waitForNoItem("newSpaceDialog"));
        ASSERT_TRUE(waitUntil([&] { return text("spaceName") == name; }))
            << text("spaceName").toStdString();
    }

    // Opens the join dialog and pastes `link` (typed: the offscreen clipboard is not shared).
    void enterInvite(const QString& link)
    {
        press("joinButton");
        ASSERT_TRUE(waitUntil(
            [&] { return item("inviteLinkField") && item("inviteLinkField")->hasActiveFocus(); }));
        type(link);
        key(Qt::Key_Return);
    }
};

TEST_F(HouseholdSection, CreatedSpaceIsListedWithItsMembersInitials)
{
    EXPECT_TRUE(item("noSpacesText") != nullptr);
    createSpace(QStringLiteral("Our Kitchen"), QStringLiteral("Anna Berg"));

    ASSERT_TRUE(waitUntil([&] { return text("memberInitials") == QLatin1String("AB"); }))
        << text("memberInitials").toStdString();
    // Who is who arrives with the worker's read of the members.
    ASSERT_TRUE(waitUntil([&] { return text("memberName") == QStringLiteral("Anna Berg (you)"); }))
        << text("memberName").toStdString();
    EXPECT_EQ(item("spaceState"), nullptr);         // active: no state line
    EXPECT_EQ(item("removeMemberButton"), nullptr); // nobody else to remove
    EXPECT_EQ(item("noSpacesText"), nullptr);
    EXPECT_EQ(controller()->property("myName").toString(), QStringLiteral("Anna Berg"));
    EXPECT_EQ(readColumn(QStringLiteral("SELECT name FROM spaces")),
              QStringList{QStringLiteral("Our Kitchen")});
    screenshot(QStringLiteral("household-space"));
}

TEST_F(HouseholdSection, InviteGivesALinkThatReadsBack)
{
    createSpace(QStringLiteral("Flat 3"), QStringLiteral("Ben"));
    press("inviteButton");
    ASSERT_TRUE(waitForItem("expirySelect"));
    EXPECT_EQ(item("expirySelect")->property("value").toString(), QStringLiteral("168"));
    key(Qt::Key_Return);

    ASSERT_TRUE(waitUntil([&] { return item("inviteLinkField") != nullptr; }));
    const QString link = text("inviteLinkField");
    EXPECT_TRUE(link.contains(QLatin1String("/join#invite="))) << link.toStdString();
    EXPECT_EQ(item("inviteQr")->property("text").toString(), link);
    EXPECT_TRUE(text("inviteWarning").startsWith(QLatin1String("Anyone with this link")));

    const auto read = households::readInvite(link, QDateTime::currentDateTimeUtc());
    ASSERT_TRUE(std::holds_alternative<households::Invite>(read));
    const auto& invite = std::get<households::Invite>(read);
    EXPECT_EQ(invite.spaceName, QStringLiteral("Flat 3"));
    EXPECT_EQ(invite.inviterName, QStringLiteral("Ben"));
    const qint64 days = QDateTime::currentDateTimeUtc().secsTo(invite.expires) / 3600;
    EXPECT_TRUE(days > 166 && days <= 168) << days;
    screenshot(QStringLiteral("household-invite"));

    key(Qt::Key_Escape);
    ASSERT_TRUE(waitForNoItem("inviteDialog"));
}

TEST_F(HouseholdSection, RefusedLinkShowsWhyAndChangesNothing)
{
    households::Invite valid{randomBytes(32),        randomBytes(16), QStringLiteral("Shared"),
                             QStringLiteral("Cleo"), QString(),       {}};
    households::Invite expired = valid;
    expired.expires =
        QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch() - 86400, Qt::UTC);
    QString damaged = households::inviteLink(valid);
    damaged[damaged.size() - 3] = damaged[damaged.size() - 3] == u'A' ? u'B' : u'A';

    const struct {
        const char* name;
        QString text;
    } cases[] = {
        {"not an invite", QStringLiteral("hello there")},
        {"damaged", damaged},
        {"expired", households::inviteLink(expired)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        enterInvite(c.text);
        ASSERT_TRUE(waitUntil([&] { return item("joinRefusal") != nullptr; }));
        EXPECT_FALSE(text("joinRefusal").isEmpty());
        EXPECT_EQ(item("joinQuestion"), nullptr);
        key(Qt::Key_Escape);
        ASSERT_TRUE(waitForNoItem("joinDialog"));
    }
    EXPECT_EQ(readColumn(QStringLiteral("SELECT count(*) FROM spaces")),
              QStringList{QStringLiteral("0")});
    EXPECT_EQ(spaceCount(), 0);
}

// Another profile in its own folder makes the space and the invite.
class HouseholdJoin : public HouseholdSection {
protected:
    QTemporaryDir otherDir;
    std::unique_ptr<store::Store> other;

    QString inviteFromOtherProfile()
    {
        store::StoreConfig config;
        config.databaseFolder = otherDir.path();
        other = std::make_unique<store::Store>(config,
                                               std::make_unique<store::MemoryCredentialStore>());
        other->start();
        if (!waitUntil([&] { return other->isReady(); }))
            return {};
        QString link;
        bool done = false;
        other->runOnWorker([&](store::StoreWorker& worker) {
            households::HouseholdSpaces spaces(worker);
            const auto space =
                spaces.create(QStringLiteral("Shared Kitchen"), QStringLiteral("Cleo"));
            if (space) {
                const auto invite = spaces.invite(space.value(), 24);
                if (invite)
                    link = invite.value();
            }
            QMetaObject::invokeMethod(
                qApp, [&] { done = true; }, Qt::QueuedConnection);
        });
        waitUntil([&] { return done; });
        return link;
    }

    void TearDown() override
    {
        HouseholdSection::TearDown();
        other.reset();
    }
};

TEST_F(HouseholdJoin, JoiningShowsTheSpaceAsJoining)
{
    const QString link = inviteFromOtherProfile();
    ASSERT_FALSE(link.isEmpty());

    enterInvite(link);
    ASSERT_TRUE(waitForItem("joinQuestion"));
    EXPECT_EQ(text("joinQuestion"), QStringLiteral("Join “Shared Kitchen”, invited by Cleo?"));
    ASSERT_TRUE(waitUntil([&] { return item("joinNameField")->hasActiveFocus(); }));
    type(QStringLiteral("Dan"));
    screenshot(QStringLiteral("household-join"));
    key(Qt::Key_Return);

    ASSERT_TRUE(waitForNoItem("joinDialog"));
    ASSERT_TRUE(waitUntil([&] { return text("spaceState") == QStringLiteral("Joining…"); }))
        << text("spaceState").toStdString();
    EXPECT_EQ(text("spaceName"), QStringLiteral("Shared Kitchen"));
    screenshotNow(QStringLiteral("household-joining")); // the spinner never settles
    EXPECT_EQ(item("inviteButton"), nullptr);           // not usable until confirmed
    EXPECT_EQ(readColumn(QStringLiteral("SELECT state FROM spaces")),
              QStringList{QStringLiteral("joining")});

    // The same link again is refused in the dialog, and nothing changes.
    enterInvite(link);
    ASSERT_TRUE(waitForItem("joinQuestion"));
    key(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return item("joinRefusal") != nullptr; }));
    key(Qt::Key_Escape);
    ASSERT_TRUE(waitForNoItem("joinDialog"));
    EXPECT_EQ(spaceCount(), 1);
}

TEST_F(HouseholdJoin, InviteLinkOpensTheJoinQuestion)
{
    const QString link = inviteFromOtherProfile();
    ASSERT_FALSE(link.isEmpty());
    router().navigate(QStringLiteral("/recipes"));
    router().navigate(QStringLiteral("/join#") + link.section(u'#', 1));

    ASSERT_TRUE(waitForItem("joinQuestion"));
    EXPECT_EQ(text("joinQuestion"), QStringLiteral("Join “Shared Kitchen”, invited by Cleo?"));
    EXPECT_EQ(router().path(), QStringLiteral("/settings"));
}

} // namespace
