pragma ComponentBehavior: Bound
import QtQuick
import Pantrel.Ui
import Pantrel.App
import Pantrel.Frame

// The "More" sheet of the compact layout: the pages the features list there.
Sheet {
    id: root
    sheetEdge: "bottom"
    title: qsTr("More")
    showTitle: false   // named for screen readers only

    Grid {
        width: parent.width
        columns: 3
        spacing: Theme.space(3)
        Repeater {
            model: Features.more
            delegate: Rectangle {
                id: tile
                required property var modelData
                readonly property bool current: Router.path === modelData.path
                width: (root.sheetContentWidth - 2 * Theme.space(3)) / 3
                height: 96
                radius: Theme.radius
                color: current ? Qt.rgba(0.77, 0.44, 0.31, 0.12) : (mouse.containsMouse ? Theme.muted : "transparent")
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: modelData.label
                Keys.onReturnPressed: choose()
                Keys.onSpacePressed: choose()
                function choose() {
                    Router.navigate(modelData.path)
                    root.close()
                }
                Column {
                    anchors.centerIn: parent
                    spacing: 8
                    Icon {
                        anchors.horizontalCenter: parent.horizontalCenter
                        name: tile.modelData.icon
                        size: 32
                        color: tile.current ? Theme.primary : Theme.foreground
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: tile.modelData.label
                        font.family: Theme.sans
                        font.pixelSize: Theme.textSm
                        color: tile.current ? Theme.primary : Theme.foreground
                    }
                }
                Rectangle {
                    anchors.fill: parent
                    radius: Theme.radius
                    color: "transparent"
                    border.width: 2
                    border.color: Theme.primary
                    visible: tile.activeFocus
                }
                MouseArea {
                    id: mouse
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: tile.choose()
                }
            }
        }
    }
}
