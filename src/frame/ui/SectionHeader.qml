import QtQuick
import QtQuick.Controls

// A collapsible section's header: a full-width button with the title and a chevron that
// turns when the section is open.
AbstractButton {
    id: root
    property bool open: false
    implicitHeight: 44
    implicitWidth: 200
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: text
    onClicked: open = !open

    contentItem: Item {
        Text {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            font.family: Theme.sans
            font.pixelSize: Theme.textLg
            font.weight: Font.DemiBold
            color: Theme.foreground
        }
        Icon {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron-down"
            size: 18
            color: Theme.mutedForeground
            rotation: root.open ? 180 : 0
            Behavior on rotation { NumberAnimation { duration: 150 } }
        }
    }
    background: Rectangle {
        color: root.hovered ? Theme.muted : "transparent"
        radius: Theme.radius
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: "transparent"
            border.width: 2
            border.color: Theme.primary
            visible: root.visualFocus
        }
    }
    leftPadding: 8
    rightPadding: 8
}
