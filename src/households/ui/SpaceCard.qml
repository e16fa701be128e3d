import QtQuick
import QtQuick.Layouts
import Pantrel.Ui

// One shared space in the Household section: its name, a state line while it is joining or
// once it cannot be followed, its members with their initials, and its actions. The section
// asks for confirmations and runs the actions.
Rectangle {
    id: root
    objectName: "spaceCard"
    // One of HouseholdController.spaces.
    required property var space
    property bool busy: false
    signal inviteRequested()
    signal leaveRequested()
    signal dismissRequested()
    signal removeRequested(var member)

    readonly property bool usable: space.usable === true
    implicitHeight: body.implicitHeight + 2 * Theme.space(4)
    radius: Theme.radius
    color: Theme.card
    border.color: Theme.border
    Accessible.role: Accessible.Grouping
    Accessible.name: space.name

    ColumnLayout {
        id: body
        x: Theme.space(4)
        y: Theme.space(4)
        width: root.width - 2 * Theme.space(4)
        spacing: Theme.space(3)

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.space(2)
            Text {
                objectName: "spaceName"
                Layout.fillWidth: true
                text: root.space.name
                elide: Text.ElideRight
                font.family: Theme.sans
                font.pixelSize: Theme.textBase
                font.weight: Font.DemiBold
                color: Theme.foreground
            }
            AppButton {
                objectName: "inviteButton"
                visible: root.usable
                enabled: !root.busy
                variant: "outline"
                iconName: "link"
                text: qsTr("Invite...")
                onClicked: root.inviteRequested()
            }
            AppButton {
                objectName: "leaveButton"
                visible: root.usable || root.space.joining === true
                enabled: !root.busy
                variant: "outline"
                text: qsTr("Leave")
                onClicked: root.leaveRequested()
            }
            AppButton {
                objectName: "dismissButton"
                visible: root.space.canDismiss === true
                enabled: !root.busy
                variant: "outline"
                iconName: "x"
                text: qsTr("Dismiss")
                onClicked: root.dismissRequested()
            }
        }

        RowLayout {
            objectName: "spaceStateRow"
            Layout.fillWidth: true
            visible: root.space.stateText !== ""
            spacing: Theme.space(2)
            Icon {
                Layout.alignment: Qt.AlignTop
                name: root.space.joining ? "loader-circle" : "triangle-alert"
                size: 16
            Layout.preferredWidth: size
            Layout.preferredHeight: size
                color: root.space.joining ? Theme.mutedForeground : Theme.destructive
                RotationAnimation on rotation {
                    from: 0; to: 360; duration: 1200
                    loops: Animation.Infinite
                    running: root.space.joining === true && root.visible
                }
            }
            Text {
                objectName: "spaceState"
                Layout.fillWidth: true
                text: root.space.stateText
                wrapMode: Text.Wrap
                font.family: Theme.sans
                font.pixelSize: Theme.textSm
                color: root.space.joining ? Theme.mutedForeground : Theme.destructive
            }
        }

        Repeater {
            model: root.space.members
            delegate: RowLayout {
                id: memberRow
                objectName: "memberRow"
                required property var modelData
                Layout.fillWidth: true
                spacing: Theme.space(3)
                Rectangle {
                    objectName: "memberBadge"
                    implicitWidth: 32
                    implicitHeight: 32
                    radius: 16
                    color: memberRow.modelData.isMe ? Theme.primary : Theme.secondary
                    Text {
                        objectName: "memberInitials"
                        anchors.centerIn: parent
                        text: memberRow.modelData.initials
                        font.family: Theme.sans
                        font.pixelSize: Theme.textXs
                        font.weight: Font.DemiBold
                        color: memberRow.modelData.isMe ? Theme.primaryForeground : Theme.foreground
                    }
                }
                Text {
                    objectName: "memberName"
                    Layout.fillWidth: true
                    text: memberRow.modelData.isMe ? qsTr("%1 (you)").arg(memberRow.modelData.name)
                                                   : memberRow.modelData.name
                    elide: Text.ElideRight
                    font.family: Theme.sans
                    font.pixelSize: Theme.textSm
                    color: Theme.foreground
                }
                AppButton {
                    objectName: "removeMemberButton"
                    visible: root.usable && !memberRow.modelData.isMe && memberRow.modelData.id !== ""
                    enabled: !root.busy
                    variant: "ghost"
                    text: qsTr("Remove")
                    Accessible.name: qsTr("Remove %1").arg(memberRow.modelData.name)
                    onClicked: root.removeRequested(memberRow.modelData)
                }
            }
        }
    }
}
