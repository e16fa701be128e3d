import QtQuick
import QtQuick.Controls

// A modal panel sliding in from the bottom (rounded top corners) or from the right.
Popup {
    id: root
    property string edge: "bottom"
    property string title
    property bool showTitle: true
    default property alias content: body.data

    parent: Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    width: edge === "bottom" ? (parent ? parent.width : 0) : Math.min(parent ? parent.width : 0, 28 * Theme.rem)
    height: edge === "bottom" ? Math.min(implicitHeight, parent ? parent.height * 0.9 : 0) : (parent ? parent.height : 0)
    x: edge === "bottom" ? 0 : (parent ? parent.width - width : 0)
    y: edge === "bottom" ? (parent ? parent.height - height : 0) : 0
    padding: Theme.space(6)
    implicitHeight: body.childrenRect.height + topPadding + bottomPadding + (showTitle && title ? 40 : 0)

    Overlay.modal: Rectangle { color: "#80000000" }

    enter: Transition {
        NumberAnimation {
            property: root.edge === "bottom" ? "y" : "x"
            from: root.edge === "bottom" ? (root.parent ? root.parent.height : 0) : (root.parent ? root.parent.width : 0)
            duration: 200
            easing.type: Easing.OutCubic
        }
    }

    background: Rectangle {
        color: Theme.background
        radius: root.edge === "bottom" ? 2 * Theme.radius : 0
        border.color: Theme.border
        // Square off the bottom corners of a bottom sheet.
        Rectangle {
            visible: root.edge === "bottom"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: parent.radius
            color: parent.color
        }
    }

    contentItem: Column {
        Accessible.role: Accessible.Dialog
        Accessible.name: root.title
        spacing: Theme.space(4)
        Text {
            visible: root.showTitle && root.title !== ""
            text: root.title
            font.family: Theme.serif
            font.pixelSize: Theme.textLg
            font.bold: true
            color: Theme.foreground
        }
        Item {
            id: body
            width: parent.width
            height: childrenRect.height
        }
    }
}
