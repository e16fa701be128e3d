import QtQuick
import QtQuick.Controls

// A borderless multi-line text field that grows in height with its content.
TextArea {
    id: root
    wrapMode: TextEdit.Wrap
    font.family: Theme.sans
    font.pixelSize: Theme.textBase
    color: Theme.foreground
    placeholderTextColor: Theme.mutedForeground
    selectByMouse: true
    leftPadding: 4
    rightPadding: 4
    topPadding: 4
    bottomPadding: 4
    background: Rectangle {
        radius: 6
        color: root.activeFocus ? Theme.card : "transparent"
        border.width: root.activeFocus ? 1 : 0
        border.color: Theme.input
    }
}
