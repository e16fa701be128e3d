import QtQuick
import QtQuick.Controls

// A row that opens to show its content below it. The indicator at the left shows the state:
// a chevron by default, or the icons given (for example an eye for a hidden secret).
Column {
    id: root
    property string title
    property bool open: false
    property string openIconName: "chevron-down"
    property string closedIconName: "chevron-right"
    default property alias content: body.data
    property alias header: headerButton
    spacing: Theme.space(3)

    AbstractButton {
        id: headerButton
        objectName: root.objectName !== "" ? root.objectName + "Header" : ""
        width: root.width
        height: 40
        hoverEnabled: true
        focusPolicy: Qt.StrongFocus
        Accessible.role: Accessible.Button
        Accessible.name: root.title
        onClicked: root.open = !root.open

        background: Rectangle {
            radius: Theme.radius
            color: headerButton.hovered ? Theme.muted : "transparent"
            border.width: headerButton.visualFocus ? 2 : 0
            border.color: Theme.primary
        }
        contentItem: Row {
            leftPadding: Theme.space(2)
            spacing: Theme.space(2)
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: root.open ? root.openIconName : root.closedIconName
                size: 16
                color: Theme.mutedForeground
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: root.title
                font.family: Theme.sans
                font.pixelSize: Theme.textSm
                font.weight: Font.Medium
                color: Theme.foreground
            }
        }
    }

    Column {
        id: body
        width: root.width
        visible: root.open
        spacing: Theme.space(3)
        leftPadding: 0
    }
}
