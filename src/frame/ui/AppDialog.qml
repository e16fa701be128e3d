import QtQuick
import QtQuick.Controls

// A modal dialog with a title, a description, content and footer buttons. When
// `canClose` is false it refuses Escape and clicks outside (for work in progress).
Popup {
    id: root
    property string title
    property string description
    property bool canClose: true
    default property alias content: body.data
    property alias footer: footerRow.data

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    width: Math.min(32 * Theme.rem, parent ? parent.width - 2 * Theme.rem : 0)
    padding: Theme.space(6)
    closePolicy: canClose ? (Popup.CloseOnEscape | Popup.CloseOnPressOutside) : Popup.NoAutoClose

    Overlay.modal: Rectangle { color: "#80000000" }

    background: Rectangle {
        color: Theme.background
        radius: Theme.radius
        border.color: Theme.border
    }

    contentItem: Column {
        Accessible.role: Accessible.Dialog
        Accessible.name: root.title
        spacing: Theme.space(4)
        Text {
            width: parent.width
            text: root.title
            visible: text !== ""
            wrapMode: Text.Wrap
            font.family: Theme.sans
            font.pixelSize: Theme.textLg
            font.weight: Font.DemiBold
            color: Theme.foreground
        }
        Text {
            width: parent.width
            text: root.description
            visible: text !== ""
            wrapMode: Text.Wrap
            font.family: Theme.sans
            font.pixelSize: Theme.textSm
            color: Theme.mutedForeground
        }
        Item {
            id: body
            width: parent.width
            height: childrenRect.height
            visible: children.length > 0
        }
        Row {
            id: footerRow
            anchors.right: parent.right
            spacing: Theme.space(2)
        }
    }
}
