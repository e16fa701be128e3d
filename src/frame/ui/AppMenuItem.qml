import QtQuick
import QtQuick.Controls

// One entry of an AppMenu: a label with an optional icon; `destructive` draws it in the
// destructive colour; `checkable` entries show a check mark when checked.
MenuItem {
    id: root
    property string iconName
    property bool destructive: false
    readonly property color textColor: destructive ? Theme.destructive : Theme.foreground

    implicitHeight: 32
    leftPadding: 8
    rightPadding: 8
    font.family: Theme.sans
    font.pixelSize: Theme.textSm
    Accessible.name: text

    indicator: null
    arrow: null
    contentItem: Row {
        spacing: 8
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.iconName !== "" || root.checkable
            name: root.checkable ? (root.checked ? "check" : "") : root.iconName
            size: 16
            color: root.textColor
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            font: root.font
            color: root.textColor
            opacity: root.enabled ? 1 : 0.5
        }
    }
    background: Rectangle {
        radius: Theme.radius - 4
        color: root.highlighted ? (root.destructive ? "#f6e4e4" : Theme.muted) : "transparent"
    }
}
