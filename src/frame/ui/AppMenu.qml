import QtQuick
import QtQuick.Controls

// Dropdown menu in the kit's look. Fill it with AppMenuItem and AppMenuSeparator; open it
// under its button with popup(button, 0, button.height + 4).
Menu {
    id: root
    padding: 4
    implicitWidth: Math.max(192, contentItem.implicitWidth + leftPadding + rightPadding)
    font.family: Theme.sans
    font.pixelSize: Theme.textSm

    background: Rectangle {
        implicitWidth: 192
        color: Theme.popover
        radius: Theme.radius
        border.width: 1
        border.color: Theme.border
        Rectangle {
            z: -1
            anchors.fill: parent
            anchors.topMargin: 2
            anchors.bottomMargin: -3
            radius: parent.radius
            color: "#14000000"
        }
    }

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 100 }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 80 }
    }
}
