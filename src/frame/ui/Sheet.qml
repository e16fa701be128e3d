import QtQuick
import QtQuick.Controls

// A modal panel sliding in from the bottom (rounded top corners) or from the right.
Drawer {
    id: root
    property string sheetEdge: "bottom"
    property string title
    property bool showTitle: true
    default property alias content: body.data

    parent: Overlay.overlay
    edge: sheetEdge === "bottom" ? Qt.BottomEdge : Qt.RightEdge
    modal: true
    interactive: opened
    dragMargin: 0
    width: sheetEdge === "bottom" ? (parent ? parent.width : 0) : Math.min(parent ? parent.width : 0, 28 * Theme.rem)
    height: sheetEdge === "bottom" ? Math.min(frame.implicitHeight, parent ? parent.height * 0.9 : 0) : (parent ? parent.height : 0)
    padding: 0
    readonly property real inset: Theme.space(6)
    readonly property real sheetContentWidth: width - 2 * inset

    Overlay.modal: Rectangle { color: "#80000000" }

    background: Rectangle {
        id: sheetBackground
        color: Theme.background
        radius: root.sheetEdge === "bottom" ? 2 * Theme.radius : 0
        border.color: Theme.border
        // Square off the bottom corners of a bottom sheet.
        Rectangle {
            visible: root.sheetEdge === "bottom"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: sheetBackground.radius
            color: sheetBackground.color
        }
    }

    contentItem: Item {
      id: frame
      implicitHeight: column.implicitHeight + 2 * root.inset
      Column {
        id: column
        x: root.inset
        y: root.inset
        width: parent.width - 2 * root.inset
        spacing: Theme.space(4)
        Accessible.role: Accessible.Dialog
        Accessible.name: root.title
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
}
