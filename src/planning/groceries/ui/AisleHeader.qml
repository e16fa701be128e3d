import QtQuick
import Pantrel.Ui

// The header of one aisle section: a button that folds the section, the aisle as a badge
// (muted once every item is ticked) and the ticked and total counts. `label` is the aisle as
// shown (a default aisle in the interface's language).
Item {
    id: root
    property string aisle
    property string label: aisle
    property int checkedCount
    property int totalCount
    property bool folded
    signal toggle()

    implicitHeight: 40
    Accessible.role: Accessible.Button
    Accessible.name: label
    activeFocusOnTab: true
    Keys.onSpacePressed: root.toggle()
    Keys.onReturnPressed: root.toggle()

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 4
        radius: Theme.radius - 4
        color: mouse.containsMouse ? Theme.muted : "transparent"
        border.width: root.activeFocus ? 2 : 0
        border.color: Theme.primary
    }
    Row {
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: 2
        x: 4
        spacing: 8
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: root.folded ? "chevron-right" : "chevron-down"
            size: 16
            color: Theme.mutedForeground
        }
        Badge {
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            color: root.checkedCount === root.totalCount ? Theme.muted : Theme.secondary
            textColor: root.checkedCount === root.totalCount ? Theme.mutedForeground
                                                             : Theme.foreground
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.checkedCount + "/" + root.totalCount
            font.family: Theme.sans
            font.pixelSize: Theme.textXs
            color: Theme.mutedForeground
        }
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.toggle()
    }
}
