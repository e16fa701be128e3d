import QtQuick
import QtQuick.Controls

// The thin scroll bar of content areas: an 8 px translucent rounded thumb on a transparent
// track, darker while hovered or dragged.
ScrollBar {
    id: root
    implicitWidth: 8
    implicitHeight: 8
    padding: 1
    minimumSize: 0.05
    policy: size < 1 ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
    contentItem: Rectangle {
        implicitWidth: 6
        implicitHeight: 6
        radius: 3
        color: root.pressed || root.hovered ? Qt.rgba(0.24, 0.19, 0.16, 0.45)
                                            : Qt.rgba(0.24, 0.19, 0.16, 0.22)
        opacity: root.active || root.hovered ? 1 : 0.6
    }
    background: Item {}
}
