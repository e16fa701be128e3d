pragma ComponentBehavior: Bound
import QtQuick
import Pantrel.Ui
import Pantrel.App
import Pantrel.Frame

// The compact layout's navigation: equal entries along the bottom edge, the pages the features
// list here and "More" for the rest.
Rectangle {
    id: root
    signal moreRequested()
    color: Theme.background

    Rectangle {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 1
        color: Theme.border
    }

    Row {
        anchors.fill: parent
        Repeater {
            id: repeater
            model: {
                const entries = Array.from(Features.bottomBar)
                if (Features.more.length > 0)
                    entries.push({ path: "", label: qsTr("More"), icon: "ellipsis" })
                return entries
            }
            delegate: Item {
                id: entry
                required property var modelData
                readonly property bool active: modelData.path !== ""
                    ? Router.path === modelData.path
                    : Features.more.some(page => page.lightsMore && page.path === Router.path)
                width: root.width / repeater.count
                height: root.height
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: modelData.label
                Keys.onReturnPressed: choose()
                Keys.onSpacePressed: choose()

                function choose() {
                    if (modelData.path === "")
                        root.moreRequested()
                    else if (Router.path === modelData.path)
                        Frame.requestScrollToTop()
                    else
                        Router.navigate(modelData.path)
                }

                Column {
                    anchors.centerIn: parent
                    spacing: 4
                    Icon {
                        anchors.horizontalCenter: parent.horizontalCenter
                        name: entry.modelData.icon
                        size: 20
                        color: entry.active ? Theme.primary : Theme.mutedForeground
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: entry.modelData.label
                        font.family: Theme.sans
                        font.pixelSize: Theme.textXs
                        font.weight: entry.active ? Font.DemiBold : Font.Normal
                        color: entry.active ? Theme.primary : Theme.mutedForeground
                    }
                }
                Rectangle {
                    anchors.fill: parent
                    anchors.margins: 4
                    radius: Theme.radius
                    color: "transparent"
                    border.width: 2
                    border.color: Theme.primary
                    visible: entry.activeFocus
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: entry.choose()
                }
            }
        }
    }
}
