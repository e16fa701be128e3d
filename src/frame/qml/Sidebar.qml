pragma ComponentBehavior: Bound
import QtQuick
import Pantrel.Ui
import Pantrel.App
import Pantrel.Frame

// The wide layout's navigation: title, the pages the features list here, and categories.
Rectangle {
    id: root
    color: Theme.sidebar

    Rectangle {
        anchors { top: parent.top; bottom: parent.bottom; right: parent.right }
        width: 1
        color: Theme.border
    }

    Column {
        anchors.fill: parent
        anchors.topMargin: Theme.rem / 2 + Theme.titleStripHeight
        spacing: 0

        Column {
            x: Theme.rem
            width: parent.width - 2 * Theme.rem
            topPadding: Theme.space(2)
            bottomPadding: Theme.space(4)
            spacing: 2
            Text {
                text: "Pantrel"
                font.family: Theme.serif
                font.pixelSize: Theme.text2xl
                font.bold: true
                color: Theme.primary
            }
            Text {
                text: qsTr("Your personal recipe book")
                font.family: Theme.sans
                font.pixelSize: Theme.textSm
                color: Theme.mutedForeground
            }
        }

        Column {
            x: Theme.space(2)
            width: parent.width - 2 * Theme.space(2)
            spacing: 2
            Accessible.role: Accessible.List
            Repeater {
                model: Features.sidebar
                delegate: NavEntry {
                    required property var modelData
                    width: parent.width
                    label: modelData.label
                    iconName: modelData.icon
                    active: Router.path === modelData.path
                    onActivated: Router.navigate(modelData.path)
                }
            }
        }

        Item { width: 1; height: Theme.space(3); visible: Frame.canAddRecipe }
        Separator { x: Theme.space(2); width: parent.width - 2 * Theme.space(2); visible: Frame.canAddRecipe }
        Item { width: 1; height: Theme.space(3); visible: Frame.canAddRecipe }

        AppButton {
            objectName: "addRecipeButton"
            visible: Frame.canAddRecipe
            x: Theme.space(2)
            width: parent.width - 2 * Theme.space(2)
            text: qsTr("Add Recipe")
            iconName: "plus"
            onClicked: Frame.addRecipe()
        }

        // Categories, when there are any: the tree, indented; choosing toggles the filter.
        Column {
            width: parent.width
            visible: Categories.count !== undefined && Categories.count > 0
            Item { width: 1; height: Theme.space(3) }
            Separator { x: Theme.space(2); width: parent.width - 2 * Theme.space(2) }
            Text {
                x: Theme.rem
                topPadding: Theme.space(3)
                bottomPadding: Theme.space(1)
                text: qsTr("Categories")
                font.family: Theme.sans
                font.pixelSize: Theme.textXs
                font.weight: Font.Medium
                color: Theme.mutedForeground
            }
            Repeater {
                model: Categories.count !== undefined ? Categories : null
                delegate: NavEntry {
                    required property string categoryId
                    required property string name
                    required property int depth
                    x: Theme.space(2) + depth * Theme.rem
                    width: root.width - 2 * Theme.space(2) - depth * Theme.rem
                    height: 32
                    label: name
                    iconName: "folder"
                    active: Router.queryValue("category") === categoryId && Router.query !== undefined
                    onActivated: Categories.choose(categoryId)
                }
            }
        }
    }
}
