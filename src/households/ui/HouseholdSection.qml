import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pantrel.Ui
import Pantrel.App
import Pantrel.Settings
import Pantrel.Households

// The Household card's content: the person's shared spaces with their members, creating a
// space, inviting with a link or QR code, joining with a pasted or scanned invite, leaving,
// removing a member and dismissing a space that can no longer be followed.
ColumnLayout {
    id: root
    objectName: "householdSection"
    spacing: Theme.space(3)
    readonly property alias controller: household

    HouseholdController {
        id: household
        objectName: "householdController"
        onCreated: (spaceId, name) => {
            newSpaceDialog.close()
            Toasts.success(qsTr("Created “%1”.").arg(name))
        }
        onInviteReady: (spaceId, link) => inviteDialog.showLink(spaceId, link)
        onJoined: (spaceId, name) => joinDialog.close()
        onLeft: spaceId => Toasts.success(qsTr("You left the space."))
        onMemberRemoved: spaceId => Toasts.success(qsTr("Removed. The space has a new key."))
        onFailed: message => {
            if (joinDialog.opened)
                joinDialog.refusal = message
            else
                Toasts.error(message)
        }
        onScannedText: text => joinDialog.openWith(text)
        onInviteLinkOpened: link => joinDialog.openWith(link)
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.space(2)
        AppButton {
            objectName: "newSpaceButton"
            Layout.fillWidth: true
            iconName: "plus"
            text: qsTr("New Space...")
            enabled: !household.busy
            onClicked: newSpaceDialog.openFresh()
        }
        AppButton {
            objectName: "joinButton"
            Layout.fillWidth: true
            variant: "outline"
            iconName: "link"
            text: qsTr("Join with Invite...")
            enabled: !household.busy
            onClicked: joinDialog.openWith("")
        }
    }

    RowLayout {
        objectName: "relayProblem"
        Layout.fillWidth: true
        // Only once a connection failed: the first one may still be opening.
        visible: !household.syncConnected && household.syncProblem !== "" && household.spaces.length > 0
        spacing: Theme.space(2)
        Icon {
            name: "triangle-alert"
            size: 16
            Layout.preferredWidth: size
            Layout.preferredHeight: size
            color: Theme.destructive
        }
        Text {
            Layout.fillWidth: true
            text: household.syncProblem !== ""
                  ? qsTr("Can't reach the relay: %1").arg(household.syncProblem)
                  : qsTr("Can't reach the relay")
            wrapMode: Text.Wrap
            font.family: Theme.sans
            font.pixelSize: Theme.textSm
            color: Theme.destructive
        }
    }

    Text {
        objectName: "noSpacesText"
        Layout.fillWidth: true
        visible: household.loaded && household.spaces.length === 0
        wrapMode: Text.Wrap
        text: qsTr("You are not in a shared space yet. Create one and invite the people you live with, or join with an invite you received.")
        font.family: Theme.sans
        font.pixelSize: Theme.textSm
        color: Theme.mutedForeground
    }

    Repeater {
        model: household.spaces
        delegate: SpaceCard {
            required property var modelData
            Layout.fillWidth: true
            space: modelData
            busy: household.busy
            onInviteRequested: inviteDialog.openFor(modelData)
            onLeaveRequested: leaveDialog.askFor(modelData)
            onDismissRequested: household.dismiss(modelData.id)
            onRemoveRequested: member => removeDialog.askFor(modelData, member)
        }
    }

    // ---- New space ----
    AppDialog {
        id: newSpaceDialog
        objectName: "newSpaceDialog"
        title: qsTr("New Space")
        description: qsTr("A space shares grocery lists and meal plans with the people you invite.")
        readonly property bool ready: spaceNameField.text.trim() !== "" && myNameField.text.trim() !== ""

        function openFresh() {
            spaceNameField.text = ""
            myNameField.text = household.myName
            open()
        }
        function confirm() {
            if (ready && !household.busy)
                household.createSpace(spaceNameField.text, myNameField.text)
        }
        onOpened: spaceNameField.forceActiveFocus()

        ColumnLayout {
            width: parent.width
            spacing: Theme.space(2)
            Keys.onReturnPressed: newSpaceDialog.confirm()
            Keys.onEnterPressed: newSpaceDialog.confirm()
            FieldLabel { text: qsTr("Name of the space") }
            AppTextField {
                id: spaceNameField
                objectName: "spaceNameField"
                Layout.fillWidth: true
                placeholderText: qsTr("Our Kitchen")
                maximumLength: 200
                KeyNavigation.tab: myNameField
            }
            FieldLabel { text: qsTr("Your name in the space") }
            AppTextField {
                id: myNameField
                objectName: "myNameField"
                Layout.fillWidth: true
                placeholderText: qsTr("Your name")
                maximumLength: 200
                KeyNavigation.tab: createButton
            }
        }
        footer: [
            AppButton {
                objectName: "newSpaceCancel"
                variant: "outline"
                text: qsTr("Cancel")
                onClicked: newSpaceDialog.close()
            },
            AppButton {
                id: createButton
                objectName: "newSpaceCreate"
                text: qsTr("Create")
                enabled: newSpaceDialog.ready && !household.busy
                onClicked: newSpaceDialog.confirm()
            }
        ]
    }

    // ---- Invite ----
    AppDialog {
        id: inviteDialog
        objectName: "inviteDialog"
        property string spaceId
        property string spaceName
        property string link
        property int expiresHours: 168
        title: qsTr("Invite to “%1”").arg(spaceName)
        description: link === "" ? qsTr("Choose how long the invite stays valid. It can be used once.")
                                 : qsTr("Let the person you invite scan this code, or send them the link.")

        function openFor(space) {
            spaceId = space.id
            spaceName = space.name
            link = ""
            expiresHours = 168
            open()
        }
        function showLink(forSpace, newLink) {
            if (forSpace === spaceId && opened)
                link = newLink
        }
        function confirm() {
            if (link !== "")
                close()
            else if (!household.busy)
                household.invite(spaceId, expiresHours)
        }
        onOpened: expirySelect.forceActiveFocus()

        ColumnLayout {
            width: parent.width
            spacing: Theme.space(3)
            Keys.onReturnPressed: inviteDialog.confirm()
            Keys.onEnterPressed: inviteDialog.confirm()

            RowLayout {
                Layout.fillWidth: true
                visible: inviteDialog.link === ""
                spacing: Theme.space(3)
                FieldLabel {
                    Layout.fillWidth: true
                    text: qsTr("Valid for")
                }
                AppSelect {
                    id: expirySelect
                    objectName: "expirySelect"
                    model: [{ "text": qsTr("1 day"), "value": "24" },
                            { "text": qsTr("7 days"), "value": "168" },
                            { "text": qsTr("30 days"), "value": "720" },
                            { "text": qsTr("Never expires"), "value": "0" }]
                    value: String(inviteDialog.expiresHours)
                    Accessible.name: qsTr("Valid for")
                    onPicked: v => inviteDialog.expiresHours = Number(v)
                    // Before the box's own handling: Enter creates the link.
                    Keys.onReturnPressed: inviteDialog.confirm()
                    Keys.onEnterPressed: inviteDialog.confirm()
                }
            }

            Item {
                Layout.fillWidth: true
                implicitHeight: inviteQr.height
                visible: inviteDialog.link !== ""
                QrCodeItem {
                    id: inviteQr
                    objectName: "inviteQr"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: implicitWidth
                    height: implicitHeight
                    text: inviteDialog.link
                    Accessible.role: Accessible.Graphic
                    Accessible.name: qsTr("Invite QR code")
                }
            }
            CopyField {
                objectName: "inviteLink"
                Layout.fillWidth: true
                visible: inviteDialog.link !== ""
                text: inviteDialog.link
                copyLabel: qsTr("Copy link")
                copy: function() { return household.copyText(inviteDialog.link) }
            }
            Text {
                objectName: "inviteWarning"
                Layout.fillWidth: true
                visible: inviteDialog.link !== ""
                wrapMode: Text.Wrap
                text: qsTr("Anyone with this link can join your household until it is used or expires. Share it only with the person you invite.")
                font.family: Theme.sans
                font.pixelSize: Theme.textXs
                color: Theme.destructive
            }
        }
        footer: [
            AppButton {
                objectName: "inviteCancel"
                visible: inviteDialog.link === ""
                variant: "outline"
                text: qsTr("Cancel")
                onClicked: inviteDialog.close()
            },
            AppButton {
                objectName: "inviteCreate"
                visible: inviteDialog.link === ""
                enabled: !household.busy
                text: qsTr("Create Link")
                onClicked: inviteDialog.confirm()
            },
            AppButton {
                objectName: "inviteDone"
                visible: inviteDialog.link !== ""
                text: qsTr("Done")
                onClicked: inviteDialog.close()
            }
        ]
    }

    // ---- Join ----
    AppDialog {
        id: joinDialog
        objectName: "joinDialog"
        // What the link invites to once it reads: {ok, spaceName, inviterName, expires, error}.
        property var preview: null
        // Why the text or the join was refused, shown in the dialog.
        property string refusal
        readonly property bool confirming: preview !== null && preview.ok === true
        title: confirming ? qsTr("Join a Space") : qsTr("Join with Invite")
        description: confirming ? "" : qsTr("Paste the invite link you received, or scan its QR code.")

        function openWith(text) {
            linkField.text = text
            preview = null
            refusal = ""
            open()
            if (text !== "")
                check()
        }
        function check() {
            const read = household.previewInvite(linkField.text)
            if (read.ok) {
                refusal = ""
                joinNameField.text = household.myName
                preview = read
                joinNameField.forceActiveFocus()
            } else {
                preview = null
                refusal = read.error
            }
        }
        function confirm() {
            if (household.busy)
                return
            if (!confirming) {
                if (linkField.text.trim() !== "")
                    check()
            } else if (joinNameField.text.trim() !== "") {
                refusal = ""
                household.join(linkField.text, joinNameField.text)
            }
        }
        onOpened: if (!confirming) linkField.forceActiveFocus()

        ColumnLayout {
            width: parent.width
            spacing: Theme.space(2)
            Keys.onReturnPressed: joinDialog.confirm()
            Keys.onEnterPressed: joinDialog.confirm()

            RowLayout {
                Layout.fillWidth: true
                visible: !joinDialog.confirming
                spacing: Theme.space(2)
                AppTextField {
                    id: linkField
                    objectName: "inviteLinkField"
                    Layout.fillWidth: true
                    placeholderText: qsTr("Paste invite link...")
                    font.family: "monospace"
                    font.pixelSize: Theme.textXs
                    inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase
                    onTextEdited: joinDialog.refusal = ""
                    KeyNavigation.tab: scanButton
                }
                AppButton {
                    id: scanButton
                    objectName: "scanInviteButton"
                    variant: "outline"
                    iconName: "scan-line"
                    text: qsTr("Scan...")
                    onClicked: {
                        joinDialog.close()
                        inviteScanner.open()
                    }
                }
            }

            Text {
                objectName: "joinQuestion"
                Layout.fillWidth: true
                visible: joinDialog.confirming
                wrapMode: Text.Wrap
                text: joinDialog.confirming
                      ? qsTr("Join “%1”, invited by %2?").arg(joinDialog.preview.spaceName)
                                                         .arg(joinDialog.preview.inviterName)
                      : ""
                font.family: Theme.sans
                font.pixelSize: Theme.textBase
                color: Theme.foreground
            }
            Text {
                Layout.fillWidth: true
                visible: joinDialog.confirming
                wrapMode: Text.Wrap
                text: joinDialog.confirming && joinDialog.preview.expires !== ""
                      ? qsTr("The invite is valid until %1.").arg(joinDialog.preview.expires)
                      : qsTr("The invite does not expire.")
                font.family: Theme.sans
                font.pixelSize: Theme.textXs
                color: Theme.mutedForeground
            }
            FieldLabel {
                visible: joinDialog.confirming
                text: qsTr("Your name in the space")
            }
            AppTextField {
                id: joinNameField
                objectName: "joinNameField"
                Layout.fillWidth: true
                visible: joinDialog.confirming
                placeholderText: qsTr("Your name")
                maximumLength: 200
            }

            Text {
                objectName: "joinRefusal"
                Layout.fillWidth: true
                visible: joinDialog.refusal !== ""
                wrapMode: Text.Wrap
                text: joinDialog.refusal
                font.family: Theme.sans
                font.pixelSize: Theme.textSm
                color: Theme.destructive
            }
        }
        footer: [
            AppButton {
                objectName: "joinCancel"
                variant: "outline"
                text: qsTr("Cancel")
                onClicked: joinDialog.close()
            },
            AppButton {
                objectName: "joinConfirm"
                text: joinDialog.confirming ? qsTr("Join") : qsTr("Continue")
                enabled: !household.busy && (joinDialog.confirming ? joinNameField.text.trim() !== ""
                                                                   : linkField.text.trim() !== "")
                onClicked: joinDialog.confirm()
            }
        ]
    }

    ScannerDialog {
        id: inviteScanner
        objectName: "inviteScanner"
        title: qsTr("Scan Invite")
        description: qsTr("Point your camera at the invite's QR code.")
        onScanned: text => joinDialog.openWith(text)
        onOpenImageRequested: household.openImage()
        onClipboardRequested: household.readClipboard()
        onRetryRequested: reopenScanner.restart()
    }
    Timer {
        id: reopenScanner
        interval: 100
        onTriggered: inviteScanner.open()
    }

    ConfirmDialog {
        id: leaveDialog
        objectName: "leaveDialog"
        property string spaceId
        confirmText: qsTr("Leave")
        destructive: true
        function askFor(space) {
            spaceId = space.id
            title = qsTr("Leave “%1”?").arg(space.name)
            ask(qsTr("Its shared lists and plans leave this device. To come back, you need a new invite."))
        }
        onAnswered: yes => { if (yes) household.leave(spaceId) }
    }

    ConfirmDialog {
        id: removeDialog
        objectName: "removeDialog"
        property string spaceId
        property string memberId
        confirmText: qsTr("Remove")
        destructive: true
        function askFor(space, member) {
            spaceId = space.id
            memberId = member.id
            title = qsTr("Remove %1 from “%2”?").arg(member.name).arg(space.name)
            ask(qsTr("The space gets a new key that %1 will not have. %1 keeps what they had until now, but sees nothing new.").arg(member.name))
        }
        onAnswered: yes => { if (yes) household.removeMember(spaceId, memberId) }
    }

    component FieldLabel: Text {
        font.family: Theme.sans
        font.pixelSize: Theme.textSm
        font.weight: Font.Medium
        color: Theme.foreground
    }
}
