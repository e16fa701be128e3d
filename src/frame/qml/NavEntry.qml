import QtQuick
import Pantrel.Ui

// One sidebar navigation entry: an icon and a label, highlighted when active.
Rectangle {
    id: root
    property string label
    property string iconName
    property bool active: false
    signal activated()

    height: 36
    radius: Theme.radius
    color: active ? Theme.primary : (mouse.containsMouse ? Theme.secondary : "transparent")
    activeFocusOnTab: true
    Accessible.role: Accessible.Link
    Accessible.name: label
    Keys.onReturnPressed: activated()
    Keys.onSpacePressed: activated()

    Row {
        anchors.verticalCenter: parent.verticalCenter
        x: Theme.space(3)
        spacing: Theme.space(3)
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: root.iconName
            size: 16
            color: root.active ? Theme.primaryForeground : Theme.foreground
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            font.family: Theme.sans
            font.pixelSize: Theme.textSm
            font.weight: root.active ? Font.Medium : Font.Normal
            color: root.active ? Theme.primaryForeground : Theme.foreground
        }
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: -2
        radius: Theme.radius + 2
        color: "transparent"
        border.width: 2
        border.color: Theme.primary
        visible: root.activeFocus
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.activated()
    }
}
