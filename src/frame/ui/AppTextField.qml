import QtQuick
import QtQuick.Controls

TextField {
    id: root
    implicitHeight: 36
    font.family: Theme.sans
    font.pixelSize: Theme.textSm
    color: Theme.foreground
    placeholderTextColor: Theme.mutedForeground
    selectByMouse: true
    leftPadding: 12
    rightPadding: 12
    background: Rectangle {
        radius: Theme.radius
        color: Theme.card
        border.width: root.activeFocus ? 2 : 1
        border.color: root.activeFocus ? Theme.primary : Theme.input
    }
}
