import QtQuick

// A small rounded label; with `removable` it carries an "x" and `clicked` removes it.
Rectangle {
    id: root
    property string text
    property bool removable: false
    property color textColor: Theme.foreground
    signal clicked()

    color: mouse.containsMouse && removable ? Qt.darker(Theme.secondary, 1.05) : Theme.secondary
    radius: height / 2
    implicitHeight: 22
    implicitWidth: row.implicitWidth + 16
    Accessible.role: removable ? Accessible.Button : Accessible.StaticText
    Accessible.name: removable ? qsTr("Remove %1").arg(text) : text

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            color: root.textColor
            font.family: Theme.sans
            font.pixelSize: Theme.textXs
            font.weight: Font.Medium
            elide: Text.ElideRight
            width: Math.min(implicitWidth, 160)
        }
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.removable
            name: "x"
            size: 12
            color: root.textColor
        }
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        enabled: root.removable
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
