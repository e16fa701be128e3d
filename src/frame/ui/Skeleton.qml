import QtQuick

// A placeholder block that pulses while its content loads.
Rectangle {
    radius: Theme.radius
    color: Theme.muted
    SequentialAnimation on opacity {
        loops: Animation.Infinite
        running: visible
        NumberAnimation { from: 1; to: 0.5; duration: 1000; easing.type: Easing.InOutQuad }
        NumberAnimation { from: 0.5; to: 1; duration: 1000; easing.type: Easing.InOutQuad }
    }
}
