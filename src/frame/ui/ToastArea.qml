pragma ComponentBehavior: Bound
import QtQuick

// Toasts at the bottom-right corner: at most three, each for four seconds (the model
// decides both).
Column {
    id: root
    property alias model: repeater.model
    spacing: Theme.space(2)
    width: 22 * Theme.rem

    Repeater {
        id: repeater
        delegate: Rectangle {
            id: toast
            required property string text
            required property string kind
            width: root.width
            height: label.implicitHeight + 2 * Theme.space(4)
            radius: Theme.radius
            color: Theme.card
            border.color: Theme.border
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text

            Rectangle {  // shadow
                z: -1
                anchors.fill: parent
                anchors.topMargin: 3
                anchors.leftMargin: 1
                anchors.rightMargin: -1
                anchors.bottomMargin: -4
                radius: parent.radius
                color: "#1a3d3129"
            }
            Icon {
                id: glyph
                anchors { left: parent.left; leftMargin: Theme.space(4); verticalCenter: parent.verticalCenter }
                size: 16
                name: toast.kind === "error" ? "circle-alert" : (toast.kind === "success" ? "check" : "info")
                color: toast.kind === "error" ? Theme.destructive : Theme.foreground
            }
            Text {
                id: label
                anchors { left: glyph.right; leftMargin: Theme.space(3); right: parent.right; rightMargin: Theme.space(4); verticalCenter: parent.verticalCenter }
                text: toast.text
                wrapMode: Text.Wrap
                font.family: Theme.sans
                font.pixelSize: Theme.textSm
                font.weight: Font.Medium
                color: Theme.foreground
            }
        }
    }
}
