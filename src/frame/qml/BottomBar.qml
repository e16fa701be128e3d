pragma ComponentBehavior: Bound
import QtQuick
import Pantrel.Ui
import Pantrel.App

// The compact layout's navigation: four equal entries along the bottom edge.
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
            model: [
                { label: "Recipes", target: "/recipes", icon: "book-open" },
                { label: "Groceries", target: "/groceries", icon: "shopping-cart" },
                { label: "Plans", target: "/mealplans", icon: "calendar" },
                { label: "More", target: "", icon: "ellipsis" }
            ]
            delegate: Item {
                id: entry
                required property var modelData
                readonly property bool active: modelData.target !== ""
                    ? Router.path === modelData.target
                    : (Router.path === "/menus" || Router.path === "/magazines")
                width: root.width / 4
                height: root.height
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: modelData.label
                Keys.onReturnPressed: choose()
                Keys.onSpacePressed: choose()

                function choose() {
                    if (modelData.target === "")
                        root.moreRequested()
                    else if (Router.path === modelData.target)
                        Frame.requestScrollToTop()
                    else
                        Router.navigate(modelData.target)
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
