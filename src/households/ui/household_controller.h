#pragma once
// The "Household" section's state and actions: the person's spaces with their members (the
// store's SpaceDirectory, members read through HouseholdSpaces on the worker), the relay's
// connection, and create / invite / join / leave / remove / dismiss run on the store worker
// with their outcome reported back as signals. QML draws and asks; the decisions are here.
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>

namespace pantrel::frame {
struct Services;
}

namespace pantrel::households {

class SpaceDirectory;

class HouseholdController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // One map per space: id, name, state, problem, usable, joining, canDismiss, stateText,
    // members [{id, name, status, isMe, initials}] (current members only).
    Q_PROPERTY(QVariantList spaces READ spaces NOTIFY spacesChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY spacesChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(bool syncConnected READ syncConnected NOTIFY syncChanged)
    Q_PROPERTY(QString syncProblem READ syncProblem NOTIFY syncChanged)
    Q_PROPERTY(QString myName READ myName NOTIFY myNameChanged)

public:
    explicit HouseholdController(QObject* parent = nullptr);
    ~HouseholdController() override;

    void classBegin() override {}
    void componentComplete() override;

    QVariantList spaces() const { return m_spaces; }
    bool loaded() const { return m_loaded; }
    bool busy() const { return m_pending > 0; }
    bool syncConnected() const;
    QString syncProblem() const;
    QString myName() const { return m_myName; }

    Q_INVOKABLE void createSpace(const QString& name, const QString& myName);
    // `expiresHours` 0: the link never expires. The link arrives through inviteReady.
    Q_INVOKABLE void invite(const QString& spaceId, int expiresHours);
    // What a pasted or scanned text invites to, without writing anything: {ok, spaceName,
    // inviterName, expires (text, empty = never), error}.
    Q_INVOKABLE QVariantMap previewInvite(const QString& text) const;
    Q_INVOKABLE void join(const QString& text, const QString& myName);
    Q_INVOKABLE void leave(const QString& spaceId);
    Q_INVOKABLE void removeMember(const QString& spaceId, const QString& memberId);
    Q_INVOKABLE void dismiss(const QString& spaceId);

    // Copies an invite link; true with the success toast.
    Q_INVOKABLE bool copyText(const QString& text);
    // The scanner's "Open Image..." and "Paste Image": the first code found goes to
    // scannedText, or the invalid-code toast.
    Q_INVOKABLE void openImage();
    Q_INVOKABLE void readClipboard();

Q_SIGNALS:
    void spacesChanged();
    void busyChanged();
    void syncChanged();
    void myNameChanged();
    void created(const QString& spaceId, const QString& name);
    void inviteReady(const QString& spaceId, const QString& link);
    void joined(const QString& spaceId, const QString& name);
    void left(const QString& spaceId);
    void memberRemoved(const QString& spaceId);
    void dismissed(const QString& spaceId);
    void failed(const QString& message);
    // Text read from an image, for the join dialog.
    void scannedText(const QString& text);
    // The page was opened through an invite link ("/join#invite=..."): the join dialog opens
    // with it.
    void inviteLinkOpened(const QString& link);

private:
    frame::Services* services();
    void refresh();
    void applyMembers(quint64 generation, const QVariantMap& membersBySpace,
                      const QString& lastName);
    void rebuild();
    void setMyName(const QString& name);
    void toast(const QString& kind, const QString& text);
    void checkInviteLink(const QString& fragment, const QString& query);
    // Runs `work` on the store worker and `done` with its outcome on this thread (unless this
    // object is gone), counting it as busy in between.
    template <class Work, class Done> void run(Work work, Done done);

    frame::Services* m_services = nullptr;
    std::unique_ptr<SpaceDirectory> m_directory;
    QVariantList m_spaces;
    QVariantMap m_members; // space id -> member maps, from the worker
    quint64 m_generation = 0;
    bool m_loaded = false;
    int m_pending = 0;
    QString m_myName;
};

} // namespace pantrel::households
