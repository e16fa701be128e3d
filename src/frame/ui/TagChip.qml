import QtQuick
import QtQuick.Controls

// A tag as a rounded chip; with `removable` it carries a small remove button.
Rectangle {
    id: root
    property string text
    property bool removable: false
    property bool clickable: false
    signal removeClicked()
    signal clicked()

    implicitHeight: 26
    implicitWidth: row.implicitWidth + (removable ? 6 : 12) + 10
    radius: height / 2
    color: area.containsMouse && clickable ? Qt.darker(Theme.secondary, 1.05) : Theme.secondary
    Accessible.role: clickable ? Accessible.Button : Accessible.StaticText
    Accessible.name: text

    MouseArea {
        id: area
        anchors.fill: parent
        enabled: root.clickable
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }

    Row {
        id: row
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            font.family: Theme.sans
            font.pixelSize: Theme.textXs
            font.weight: Font.Medium
            color: Theme.foreground
        }
        AbstractButton {
            id: remove
            visible: root.removable
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            height: 18
            hoverEnabled: true
            Accessible.name: qsTr("Remove tag %1").arg(root.text)
            contentItem: Icon { name: "x"; size: 12; color: Theme.mutedForeground }
            background: Rectangle {
                radius: 9
                color: remove.hovered ? Theme.border : "transparent"
            }
            onClicked: root.removeClicked()
        }
    }
}
