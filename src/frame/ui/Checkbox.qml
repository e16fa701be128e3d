import QtQuick

// A check box of the kit. It shows `checked` and never changes it itself: a click or Space
// emits toggled(!checked), and the owner decides (usually by writing the store).
Item {
    id: root
    property bool checked: false
    property string label // accessible name
    property int size: 18
    signal toggled(bool checked)

    implicitWidth: size
    implicitHeight: size
    activeFocusOnTab: true
    Accessible.role: Accessible.CheckBox
    Accessible.name: label
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.onToggleAction: root.toggled(!root.checked)
    Accessible.onPressAction: root.toggled(!root.checked)

    Keys.onSpacePressed: root.toggled(!root.checked)

    Rectangle {
        anchors.fill: parent
        radius: 4
        color: root.checked ? Theme.primary : Theme.card
        border.width: 1
        border.color: root.checked ? Theme.primary : (mouse.containsMouse ? Theme.accent : Theme.input)
        opacity: root.enabled ? 1 : 0.5
        Icon {
            anchors.centerIn: parent
            visible: root.checked
            name: "check"
            size: root.size - 4
            color: Theme.primaryForeground
        }
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: -3
        radius: 7
        color: "transparent"
        border.width: 2
        border.color: Theme.primary
        visible: root.activeFocus
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        anchors.margins: -4
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            root.forceActiveFocus(Qt.MouseFocusReason)
            root.toggled(!root.checked)
        }
    }
}
