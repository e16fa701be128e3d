import QtQuick
import QtQuick.Controls
import Pantrel.Ui

// The list of the default aisles in a popover, the current one marked and scrolled into
// view. `aisles` are the choices, [{text: shown name, value: stored name}]; `current` and
// `picked` carry stored names; closing without a choice emits nothing.
Popover {
    id: root
    property var aisles: []
    property string current
    signal picked(string aisle)

    width: 240 // the owner may widen it to the longest aisle name
    height: Math.min(list.contentHeight + 8, 360)

    onOpened: {
        const i = aisles.findIndex(a => a.value === current)
        list.currentIndex = i
        list.positionViewAtIndex(Math.max(0, i), ListView.Center)
        list.forceActiveFocus()
    }

    contentItem: ListView {
        id: list
        objectName: "aislePickerList"
        clip: true
        model: root.aisles
        boundsBehavior: Flickable.StopAtBounds
        keyNavigationEnabled: true
        highlightMoveDuration: 0
        ScrollBar.vertical: ThinScrollBar {}
        Keys.onReturnPressed: if (currentIndex >= 0) choose(root.aisles[currentIndex].value)
        Keys.onEnterPressed: if (currentIndex >= 0) choose(root.aisles[currentIndex].value)
        function choose(aisle) {
            root.close()
            root.picked(aisle)
        }
        delegate: ItemDelegate {
            id: option
            required property int index
            required property var modelData
            objectName: "aisleOption_" + modelData.value
            width: ListView.view.width
            height: 32
            hoverEnabled: true
            highlighted: ListView.isCurrentItem
            Accessible.name: modelData.text
            contentItem: Row {
                spacing: 8
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "check"
                    size: 14
                    color: Theme.foreground
                    opacity: option.modelData.value === root.current ? 1 : 0
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: option.modelData.text
                    font.family: Theme.sans
                    font.pixelSize: Theme.textSm
                    color: Theme.foreground
                }
            }
            background: Rectangle {
                radius: Theme.radius - 4
                color: option.highlighted || option.hovered ? Theme.muted : "transparent"
            }
            onClicked: list.choose(option.modelData.value)
        }
    }
}
