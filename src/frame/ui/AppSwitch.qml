import QtQuick
import QtQuick.Controls

// An on/off switch of the kit: a pill track in the primary colour when on, with a white
// knob. `label` is its accessible name (the switch carries no text of its own).
Switch {
    id: root
    property string label
    implicitWidth: 44
    implicitHeight: 24
    padding: 0
    spacing: 0
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.name: label
    Accessible.checkable: true
    Accessible.checked: checked

    indicator: Rectangle {
        implicitWidth: 44
        implicitHeight: 24
        x: root.leftPadding
        y: (root.height - height) / 2
        radius: height / 2
        color: root.checked ? Theme.primary : Theme.input
        opacity: root.enabled ? 1 : 0.5
        border.width: root.visualFocus ? 2 : 0
        border.color: Theme.foreground

        Rectangle {
            width: 20
            height: 20
            radius: 10
            y: 2
            x: root.checked ? parent.width - width - 2 : 2
            color: "#ffffff"
            border.width: 1
            border.color: "#1a000000"
            Behavior on x {
                NumberAnimation { duration: 120; easing.type: Easing.OutCubic }
            }
        }
    }
    contentItem: Item {}
    background: Item {}
}
