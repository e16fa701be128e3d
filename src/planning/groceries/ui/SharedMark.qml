import QtQuick
import Pantrel.Ui

// The mark of a list a shared space holds: a people icon, optionally the space's name, and
// the current members' initials in small circles.
Row {
    id: root
    property var initials: []
    property string spaceName
    property bool showName: false
    spacing: 4
    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("Shared in %1").arg(spaceName)

    Badge {
        anchors.verticalCenter: parent.verticalCenter
        visible: root.showName
        text: qsTr("Shared · %1").arg(root.spaceName)
    }
    Icon {
        anchors.verticalCenter: parent.verticalCenter
        visible: !root.showName
        name: "users"
        size: 14
        color: Theme.mutedForeground
    }
    Repeater {
        model: root.initials
        delegate: Rectangle {
            required property string modelData
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            radius: 10
            color: Theme.muted
            border.color: Theme.border
            Text {
                anchors.centerIn: parent
                text: parent.modelData
                font.family: Theme.sans
                font.pixelSize: 9
                font.weight: Font.Medium
                color: Theme.foreground
            }
        }
    }
}
