/*
 * Joins two sources into the list of spaces that QML shows, and runs the person's actions on the
 * store worker. The directory gives the spaces at once, and each of its changes starts a worker
 * read for the full member data; rebuild merges both and may run before that read has arrived.
 * Actions go through run, which counts them as busy and brings the outcome back to the GUI thread,
 * where it becomes a signal. Members and actions are handled on two threads, so worker code gets
 * copies and a guarded pointer, and the controller's fields are touched on the GUI thread only.
 */
#include "households/ui/household_controller.h"

#include "frame/core/preference_access.h"
#include "frame/core/router.h"
#include "frame/core/services.h"
#include "frame/core/toast_model.h"
#include "households/engine/invite_link.h"
#include "households/engine/member_keys.h"
#include "households/spaces/household_spaces.h"
#include "households/spaces/space_directory.h"
#include "settings/qr/qr_code.h"
#include "store/space_owners.h"
#include "store/store.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QMimeData>
#include <QQmlEngine>
#include <QTimer>

namespace pantrel::households {

namespace {

// The name the person gave last, offered again in the dialogs.
const QString kMemberNameKey = QStringLiteral("householdMemberName");

// The macro only marks the text for translation; the lookup happens in tr(kInvalidCode). The
// context given here must stay the full class name, or that lookup finds no translation.
constexpr auto kInvalidCode = QT_TRANSLATE_NOOP("pantrel::households::HouseholdController",
                                                "No invite found in this QR code.");

QVariantMap memberMap(const SpaceMember& m)
{
    return {{QStringLiteral("id"), m.id},
            {QStringLiteral("name"), m.displayName},
            {QStringLiteral("status"), m.status},
            {QStringLiteral("isMe"), m.isMe},
            {QStringLiteral("initials"), memberInitials(m.displayName)}};
}

} // namespace

HouseholdController::HouseholdController(QObject* parent) : QObject(parent)
{
}

HouseholdController::~HouseholdController() = default;

// Looked up on first use and then kept; a null result is not kept, so the next call tries again.
// syncConnected and syncProblem are const and read m_services directly, so they report false and
// an empty text until a call to this has succeeded.
frame::Services* HouseholdController::services()
{
    if (!m_services)
        m_services = frame::servicesOf(qmlEngine(this));
    return m_services;
}

// Setup waits for this call because the services come from the QML engine. Each service is
// optional: without a store there is no directory and the list stays empty, while invite links are
// still watched if there is a router.
void HouseholdController::componentComplete()
{
    frame::Services* s = services();
    if (!s)
        return;
    // The stored name is read before any worker read starts, so it wins: applyMembers takes a name
    // from the spaces only while this one is empty.
    if (s->prefs && s->prefs->read)
        m_myName = s->prefs->read(kMemberNameKey);
    if (s->store) {
        connect(s->store, &store::Store::syncStateChanged, this, &HouseholdController::syncChanged);
        m_directory = std::make_unique<SpaceDirectory>(*s->store);
        connect(m_directory.get(), &SpaceDirectory::changed, this, &HouseholdController::refresh);
    }
    if (s->router) {
        connect(s->router, &frame::Router::fragmentOrQueryChanged, this,
                &HouseholdController::checkInviteLink);
        // The signal reports later changes only, so the location that opened the page is checked
        // once by hand.
        const frame::Location& at = s->router->current();
        checkInviteLink(at.fragment, at.query);
    }
}

bool HouseholdController::syncConnected() const
{
    return m_services && m_services->store && m_services->store->isSyncConnected();
}

QString HouseholdController::syncProblem() const
{
    return m_services && m_services->store ? m_services->store->syncProblem() : QString();
}

// The work runs on the worker thread and must capture copies, never this. The done callback runs
// on the GUI thread and may use a bare this, because it is skipped when the controller is gone.
template <class Work, class Done> void HouseholdController::run(Work work, Done done)
{
    frame::Services* s = services();
    // Fails before anything is counted, so busy does not flicker for an action that never started.
    if (!s || !s->store) {
        Q_EMIT failed(tr("The store is not open."));
        return;
    }
    // A count rather than a flag, since actions can overlap: with two started it goes 1, 2, and
    // after the first outcome it is 1, so busy stays true until the second one is back.
    ++m_pending;
    Q_EMIT busyChanged();
    const QPointer<HouseholdController> self(this);
    s->store->runOnWorker(
        [self, work = std::move(work), done = std::move(done)](store::StoreWorker& worker) {
            HouseholdSpaces spaces(worker);
            auto outcome = work(spaces);
            // Posted to the application object, which outlives this page: the guard is read on
            // the GUI thread only.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [self, done, outcome = std::move(outcome)] {
                    // Done may hold a bare this, so it must not be called once the controller is
                    // destroyed.
                    if (!self)
                        return;
                    // Lowered before done runs, so a handler of created or failed sees busy
                    // without the action that has just ended.
                    --self->m_pending;
                    Q_EMIT self->busyChanged();
                    done(outcome);
                },
                Qt::QueuedConnection);
        });
}

// Runs on every change of the directory. The first rebuild shows the new spaces at once with the
// members known so far; the worker read then brings full member data through applyMembers, which
// rebuilds again.
void HouseholdController::refresh()
{
    rebuild();
    frame::Services* s = services();
    if (!s || !s->store)
        return;
    // Numbers each read so that only the latest is applied. If two changes start reads 7 and 8,
    // the result of 7 finds m_generation at 8 and is dropped.
    const quint64 generation = ++m_generation;
    const QPointer<HouseholdController> self(this);
    s->store->runOnWorker([self, generation](store::StoreWorker& worker) {
        const HouseholdSpaces spaces(worker);
        QVariantMap bySpace;
        QString lastName;
        for (const SpaceInfo& info : spaces.list()) {
            QVariantList members;
            for (const SpaceMember& m : info.members) {
                if (m.status == member_status::member)
                    members.append(memberMap(m));
            }
            // Inserted even when no current member was found, so rebuild can tell a space that was
            // read and is empty from one not read yet.
            bySpace.insert(info.id, members);
            // With several spaces, the last one in the list that has a name for this person
            // decides.
            if (!info.myName.isEmpty())
                lastName = info.myName;
        }
        // Posted to the application object because the controller may be gone by then; self is
        // only tested on the GUI thread, where the controller lives.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, generation, bySpace, lastName] {
                if (self)
                    self->applyMembers(generation, bySpace, lastName);
            },
            Qt::QueuedConnection);
    });
}

void HouseholdController::applyMembers(quint64 generation, const QVariantMap& membersBySpace,
                                       const QString& lastName)
{
    if (generation != m_generation)
        return; // a newer read is on its way
    m_members = membersBySpace;
    // Only fills a gap: a name from the preferences or typed in a dialog is kept. The name found
    // here is not written to the preferences.
    if (m_myName.isEmpty() && !lastName.isEmpty()) {
        m_myName = lastName;
        Q_EMIT myNameChanged();
    }
    // Set before rebuild, because loaded has no signal of its own and is announced by the
    // spacesChanged that rebuild emits.
    m_loaded = true;
    rebuild();
}

// Builds the whole list anew from the directory and m_members and changes neither, so it can be
// called whenever one of them has changed. Without a directory it publishes an empty list.
void HouseholdController::rebuild()
{
    QVariantList spaces;
    if (m_directory) {
        for (const SpaceEntry& e : m_directory->spaces()) {
            namespace st = store::space_state;
            const bool joining = e.state == st::joining;
            // The states in which the person no longer takes part; they alone set canDismiss.
            const bool gone =
                e.state == st::removed || e.state == st::refused || e.state == st::left;
            QString stateText;
            // The order decides which text wins: joining hides a problem, and a problem hides the
            // sentence for the state. A removed space with a problem text shows that text, and an
            // active space without one shows nothing.
            if (joining)
                stateText = tr("Joining…");
            else if (!e.problem.isEmpty())
                stateText = e.problem;
            else if (e.state == st::left)
                stateText = tr("You left this space.");
            else if (e.state == st::removed)
                stateText = tr("You were removed from this space.");
            else if (e.state == st::refused)
                stateText = tr("The invite was refused.");
            QVariantList members = m_members.value(e.id).toList();
            // Tests for the key and not for an empty list: a space that was read and has no
            // current members must show none, not fall back to the directory's names.
            if (!m_members.contains(e.id)) {
                // Until the worker's read arrives: the names the directory already has.
                for (qsizetype i = 0; i < e.memberNames.size(); ++i)
                    members.append(QVariantMap{{QStringLiteral("id"), QString()},
                                               {QStringLiteral("name"), e.memberNames[i]},
                                               {QStringLiteral("status"), member_status::member},
                                               {QStringLiteral("isMe"), false},
                                               {QStringLiteral("initials"), e.initials.value(i)}});
            }
            spaces.append(QVariantMap{{QStringLiteral("id"), e.id},
                                      {QStringLiteral("name"), e.name},
                                      {QStringLiteral("state"), e.state},
                                      {QStringLiteral("problem"), e.problem},
                                      {QStringLiteral("usable"), e.isUsable()},
                                      {QStringLiteral("joining"), joining},
                                      {QStringLiteral("canDismiss"), gone},
                                      {QStringLiteral("stateText"), stateText},
                                      {QStringLiteral("members"), members}});
        }
        // With no spaces at all there are no members to wait for, so loading ends here. Otherwise
        // loaded turns true only when applyMembers gets its first current result.
        if (m_directory->isLoaded() && m_directory->spaces().isEmpty())
            m_loaded = true;
    }
    m_spaces = spaces;
    Q_EMIT spacesChanged();
}

void HouseholdController::setMyName(const QString& name)
{
    const QString trimmed = name.trimmed();
    // A blank name never replaces a known one, and an unchanged name causes neither a write nor a
    // signal.
    if (trimmed.isEmpty() || trimmed == m_myName)
        return;
    m_myName = trimmed;
    frame::Services* s = services();
    if (s && s->prefs && s->prefs->write)
        s->prefs->write(kMemberNameKey, trimmed);
    Q_EMIT myNameChanged();
}

void HouseholdController::toast(const QString& kind, const QString& text)
{
    frame::Services* s = services();
    if (s && s->toasts)
        s->toasts->show(text, kind);
}

// The person's name is remembered before the outcome is known, so it is offered again even if
// creating the space fails. The same holds for join.
void HouseholdController::createSpace(const QString& name, const QString& myName)
{
    setMyName(myName);
    const QString spaceName = name.trimmed();
    run([spaceName, myName](HouseholdSpaces& spaces) { return spaces.create(spaceName, myName); },
        [this, spaceName](const store::Result<QString>& r) {
            if (r)
                Q_EMIT created(r.value(), spaceName);
            else
                Q_EMIT failed(r.error().message);
        });
}

void HouseholdController::invite(const QString& spaceId, int expiresHours)
{
    // Zero and negative hours both become no expiry; 24 is passed on as 24.
    const std::optional<int> hours = expiresHours > 0 ? std::optional(expiresHours) : std::nullopt;
    run([spaceId, hours](HouseholdSpaces& spaces) { return spaces.invite(spaceId, hours); },
        [this, spaceId](const store::Result<QString>& r) {
            if (r)
                Q_EMIT inviteReady(spaceId, r.value());
            else
                Q_EMIT failed(r.error().message);
        });
}

// Runs on the calling thread and needs no store, so it answers at once and does not count as busy.
// The current time is passed in UTC and the expiry is shown in local time. On refusal the map
// holds only ok and error, so QML must check ok before it reads the other keys.
QVariantMap HouseholdController::previewInvite(const QString& text) const
{
    const auto read = readInvite(text, QDateTime::currentDateTimeUtc());
    if (const auto* refusal = std::get_if<InviteRefusal>(&read))
        return {{QStringLiteral("ok"), false}, {QStringLiteral("error"), refusal->message}};
    const Invite& invite = std::get<Invite>(read);
    return {{QStringLiteral("ok"), true},
            {QStringLiteral("spaceName"), invite.spaceName},
            {QStringLiteral("inviterName"),
             invite.inviterName.isEmpty() ? tr("someone") : invite.inviterName},
            {QStringLiteral("expires"),
             invite.expires.isValid()
                 ? QLocale().toString(invite.expires.toLocalTime(), QLocale::ShortFormat)
                 : QString()},
            {QStringLiteral("error"), QString()}};
}

void HouseholdController::join(const QString& text, const QString& myName)
{
    setMyName(myName);
    run([text, myName](HouseholdSpaces& spaces) { return spaces.join(text, myName); },
        [this](const store::Result<SpaceInfo>& r) {
            if (r)
                Q_EMIT joined(r.value().id, r.value().name);
            else
                Q_EMIT failed(r.error().message);
        });
}

void HouseholdController::leave(const QString& spaceId)
{
    run([spaceId](HouseholdSpaces& spaces) { return spaces.leave(spaceId); },
        [this, spaceId](const store::Result<bool>& r) {
            if (r)
                Q_EMIT left(spaceId);
            else
                Q_EMIT failed(r.error().message);
        });
}

void HouseholdController::removeMember(const QString& spaceId, const QString& memberId)
{
    run([spaceId, memberId](HouseholdSpaces& spaces) { return spaces.remove(spaceId, memberId); },
        [this, spaceId](const store::Result<QString>& r) {
            // The text in a successful result is not passed on; the signal carries the space id
            // alone.
            if (r)
                Q_EMIT memberRemoved(spaceId);
            else
                Q_EMIT failed(r.error().message);
        });
}

void HouseholdController::dismiss(const QString& spaceId)
{
    run([spaceId](HouseholdSpaces& spaces) { return spaces.dismiss(spaceId); },
        [this, spaceId](const store::Result<bool>& r) {
            if (r)
                Q_EMIT dismissed(spaceId);
            else
                Q_EMIT failed(r.error().message);
        });
}

// An empty text is refused before the clipboard is touched, so what was copied earlier stays
// there.
bool HouseholdController::copyText(const QString& text)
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

void HouseholdController::openImage()
{
    frame::Services* s = services();
    if (!s || !s->pickImage)
        return;
    const QPointer<HouseholdController> self(this);
    s->pickImage([self](const std::optional<frame::PickedImage>& picked) {
        // The picker may answer after the page has closed. An empty pick ends without a toast,
        // unlike an image in which no code is found.
        if (!self || !picked)
            return;
        if (const auto text = settings::decodeQr(QImage::fromData(picked->bytes)))
            Q_EMIT self->scannedText(*text);
        else
            self->toast(QStringLiteral("error"), tr(kInvalidCode));
    });
}

void HouseholdController::readClipboard()
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    // An image takes precedence over text: if the clipboard holds both and the image has no
    // readable code, the toast is shown and the text is not tried.
    if (data && data->hasImage()) {
        if (const auto text = settings::decodeQr(clipboard->image()))
            Q_EMIT scannedText(*text);
        else
            toast(QStringLiteral("error"), tr(kInvalidCode));
        return;
    }
    // A copied link is as good as its picture.
    if (data && data->hasText() && !data->text().trimmed().isEmpty()) {
        Q_EMIT scannedText(data->text().trimmed());
        return;
    }
    toast(QStringLiteral("error"), tr("No QR code image on the clipboard."));
}

// Accepts the marker in the fragment or the query, the fragment first, and restores the leading
// sign the router may have stripped: the fragment invite=abc becomes #invite=abc, and the query
// invite=abc becomes ?invite=abc, while ?invite=abc stays as it is.
void HouseholdController::checkInviteLink(const QString& fragment, const QString& query)
{
    static const QString marker = QStringLiteral("invite=");
    QString link;
    if (fragment.contains(marker))
        link = u'#' + fragment;
    else if (query.contains(marker))
        link = query.startsWith(u'?') ? query : u'?' + query;
    if (link.isEmpty())
        return;
    // After the page's handlers are connected and its dialogs complete.
    QTimer::singleShot(0, this, [this, link] { Q_EMIT inviteLinkOpened(link); });
}

} // namespace pantrel::households
