import QtQuick
import Pantrel.Ui

// A turning loader icon for work in progress.
Icon {
    name: "loader-circle"
    size: 32
    color: Theme.primary
    RotationAnimation on rotation {
        from: 0
        to: 360
        duration: 1000
        loops: Animation.Infinite
        running: visible
    }
}
