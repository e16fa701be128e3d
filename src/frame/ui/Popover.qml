import QtQuick
import QtQuick.Controls

// A floating panel of the kit anchored to an item: openAt(item) shows it under the item
// (above when there is no room below), aligned to its left edge or, with alignRight, its
// right edge. Closes on Escape and on a click outside.
Popup {
    id: root
    property bool alignRight: false
    property Item anchorItem

    function openAt(item) {
        anchorItem = item
        place()
        open()
    }
    function place() {
        if (!anchorItem || !parent)
            return
        const below = anchorItem.mapToItem(parent, 0, anchorItem.height + 4)
        const above = anchorItem.mapToItem(parent, 0, -4)
        const room = parent.height - below.y
        x = alignRight ? below.x + anchorItem.width - width : below.x
        y = room >= height || above.y < height ? below.y : above.y - height
        x = Math.max(4, Math.min(x, parent.width - width - 4))
        y = Math.max(4, Math.min(y, parent.height - height - 4))
    }

    parent: Overlay.overlay
    onHeightChanged: if (visible) place()
    padding: 4
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    font.family: Theme.sans
    font.pixelSize: Theme.textSm

    background: Rectangle {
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
