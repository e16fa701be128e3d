import QtQuick
import QtQuick.Controls
import Pantrel.Ui
import Pantrel.Menus
import Pantrel.Groceries
import Pantrel.MealPlans

// The Menus page: the menus as cards in a left column, the selected menu's recipes by course
// in the pane beside it.
Item {
    id: root
    objectName: "page"
    readonly property string name: "Menus"
    property real topInset: 0
    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Menus")

    signal addRecipeRequested()
    signal toGroceryRequested(var entries)
    onAddRecipeRequested: picker.open()
    onToGroceryRequested: entries => groceryDialog.openFor(entries)

    MenusModel {
        id: menus
        objectName: "menusModel"
    }

    // "1 recipe", "2 recipes": English picks the text by its own rule, and each text has the
    // plural forms of every other language.
    function recipeCount(n) {
        return n === 1 ? qsTr("%n recipe", "", n) : qsTr("%n recipes", "", n)
    }

    readonly property var selectedMenu: {
        for (const m of menus.menus)
            if (m.id === menus.selectedId)
                return m
        return null
    }

    // ---- left column ----
    Rectangle {
        id: left
        objectName: "menuColumn"
        y: root.topInset
        width: Math.min(22 * Theme.rem, root.width * 0.36)
        height: root.height - root.topInset
        color: Theme.sidebar
        border.color: Theme.border

        Item {
            id: leftHeader
            x: Theme.space(4)
            y: Theme.space(5)
            width: parent.width - 2 * Theme.space(4)
            height: newMenuButton.height
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Menus")
                font.family: Theme.serif
                font.pixelSize: Theme.text2xl
                font.bold: true
                color: Theme.foreground
            }
            AppButton {
                id: newMenuButton
                objectName: "newMenuButton"
                anchors.right: parent.right
                text: qsTr("New Menu")
                iconName: "plus"
                onClicked: createDialog.open()
            }
        }

        ListView {
            id: menuList
            objectName: "menuList"
            x: Theme.space(4)
            y: leftHeader.y + leftHeader.height + Theme.space(4)
            width: parent.width - 2 * Theme.space(4)
            height: parent.height - y - Theme.space(4)
            clip: true
            spacing: Theme.space(2)
            model: menus.menus
            ScrollBar.vertical: ThinScrollBar {}
            delegate: Rectangle {
                id: menuCard
                objectName: "menuCard"
                required property var modelData
                readonly property bool selected: modelData.id === menus.selectedId
                width: menuList.width
                height: cardColumn.height + 2 * Theme.space(3)
                radius: Theme.radius
                color: cardHover.hovered ? Qt.darker(Theme.card, 1.02) : Theme.card
                border.width: selected ? 2 : 1
                border.color: selected ? Theme.primary : Theme.border
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: modelData.name
                Keys.onReturnPressed: menus.selectedId = modelData.id
                Column {
                    id: cardColumn
                    x: Theme.space(3)
                    y: Theme.space(3)
                    width: parent.width - 2 * Theme.space(3)
                    spacing: 6
                    Text {
                        width: parent.width
                        text: menuCard.modelData.name
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font.family: Theme.sans
                        font.pixelSize: Theme.textBase
                        font.weight: Font.DemiBold
                        color: Theme.foreground
                    }
                    Row {
                        spacing: 8
                        Badge {
                            objectName: "occasionBadge"
                            visible: menuCard.modelData.occasion !== ""
                            text: menuCard.modelData.occasion
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.recipeCount(menuCard.modelData.count)
                            font.family: Theme.sans
                            font.pixelSize: Theme.textXs
                            color: Theme.mutedForeground
                        }
                    }
                }
                HoverHandler { id: cardHover; cursorShape: Qt.PointingHandCursor }
                TapHandler { onTapped: menus.selectedId = menuCard.modelData.id }
            }
        }
        Column {
            objectName: "noMenus"
            visible: menus.ready && menus.menus.length === 0
            x: Theme.space(4)
            y: menuList.y + Theme.space(8)
            width: menuList.width
            spacing: 6
            Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "utensils-crossed"; size: 32; color: Theme.mutedForeground }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("No menus yet")
                font.family: Theme.sans
                font.pixelSize: Theme.textBase
                font.weight: Font.DemiBold
                color: Theme.foreground
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTr("Create a menu for your next dinner party")
                font.family: Theme.sans
                font.pixelSize: Theme.textSm
                color: Theme.mutedForeground
            }
        }
    }

    // ---- details pane ----
    Item {
        id: pane
        x: left.width
        y: root.topInset
        width: root.width - left.width
        height: root.height - root.topInset

        Column {
            objectName: "noSelection"
            anchors.centerIn: parent
            visible: menus.selectedId === ""
            spacing: 6
            Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "utensils-crossed"; size: 40; color: Theme.mutedForeground; opacity: 0.6 }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Select a menu to view")
                font.family: Theme.sans
                font.pixelSize: Theme.textLg
                color: Theme.foreground
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("or create a new one")
                font.family: Theme.sans
                font.pixelSize: Theme.textSm
                color: Theme.mutedForeground
            }
        }

        Flickable {
            id: details
            objectName: "menuDetails"
            anchors.fill: parent
            visible: menus.selectedId !== ""
            contentWidth: width
            contentHeight: detailColumn.height + 2 * Theme.space(6)
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: ThinScrollBar {}

            Column {
                id: detailColumn
                x: Theme.space(6)
                y: Theme.space(6)
                width: details.width - 2 * Theme.space(6)
                spacing: Theme.space(5)

                Item {
                    width: parent.width
                    height: Math.max(titleColumn.height, actions.height)
                    Column {
                        id: titleColumn
                        spacing: 2
                        Text {
                            text: qsTr("Menu Details")
                            font.family: Theme.serif
                            font.pixelSize: Theme.text2xl
                            font.bold: true
                            color: Theme.foreground
                        }
                        Text {
                            objectName: "menuItemCount"
                            text: root.recipeCount(menus.itemCount)
                            font.family: Theme.sans
                            font.pixelSize: Theme.textSm
                            color: Theme.mutedForeground
                        }
                    }
                    Row {
                        id: actions
                        anchors.right: parent.right
                        spacing: Theme.space(2)
                        AppButton {
                            objectName: "addMenuRecipeButton"
                            variant: "outline"
                            text: qsTr("Add Recipe")
                            iconName: "plus"
                            onClicked: root.addRecipeRequested()
                        }
                        AppButton {
                            objectName: "toGroceryButton"
                            variant: "outline"
                            text: qsTr("To Grocery")
                            iconName: "shopping-basket"
                            enabled: menus.itemCount > 0
                            onClicked: root.toGroceryRequested(menus.groceryEntries())
                        }
                        AppButton {
                            objectName: "deleteMenuButton"
                            variant: "ghost"
                            iconName: "trash-2"
                            label: qsTr("Delete menu")
                            contentItem: Icon { name: "trash-2"; size: 16; color: Theme.destructive }
                            leftPadding: 10
                            onClicked: menus.deleteMenu(menus.selectedId)
                        }
                    }
                }

                Repeater {
                    model: menus.courses
                    Column {
                        objectName: "courseSection"
                        required property var modelData
                        width: detailColumn.width
                        spacing: Theme.space(2)
                        Text {
                            objectName: "courseHeading"
                            text: modelData.label
                            font.family: Theme.serif
                            font.pixelSize: Theme.textLg
                            font.weight: Font.DemiBold
                            color: Theme.foreground
                        }
                        Repeater {
                            model: modelData.items
                            Rectangle {
                                id: row
                                objectName: "menuItemRow"
                                required property var modelData
                                readonly property string title: modelData.title
                                width: detailColumn.width
                                height: 56
                                radius: Theme.radius
                                color: rowHover.hovered ? Theme.muted : Theme.card
                                border.color: Theme.border
                                Accessible.role: Accessible.Button
                                Accessible.name: modelData.title
                                Rectangle {
                                    id: tile
                                    x: 8; y: 8
                                    width: 40; height: 40
                                    radius: 6
                                    color: Theme.muted
                                    clip: true
                                    Image {
                                        anchors.fill: parent
                                        visible: row.modelData.imageId !== ""
                                        source: visible ? "image://recipe-image/" + row.modelData.imageId : ""
                                        sourceSize: Qt.size(96, 96)
                                        fillMode: Image.PreserveAspectCrop
                                        asynchronous: true
                                    }
                                }
                                Text {
                                    x: tile.x + tile.width + 12
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: parent.width - x - 56
                                    text: row.modelData.title
                                    elide: Text.ElideRight
                                    font.family: Theme.sans
                                    font.pixelSize: Theme.textBase
                                    color: Theme.foreground
                                }
                                HoverHandler { id: rowHover; cursorShape: Qt.PointingHandCursor }
                                TapHandler { onTapped: menus.openRecipe(row.modelData.recipeId) }
                                AppButton {
                                    objectName: "removeMenuItemButton"
                                    anchors.right: parent.right
                                    anchors.rightMargin: 8
                                    anchors.verticalCenter: parent.verticalCenter
                                    visible: rowHover.hovered
                                    variant: "ghost"
                                    iconName: "trash-2"
                                    label: qsTr("Remove from menu")
                                    onClicked: menus.removeMenuItem(row.modelData.id)
                                }
                            }
                        }
                    }
                }

                Column {
                    objectName: "emptyMenu"
                    width: parent.width
                    visible: menus.itemCount === 0
                    topPadding: Theme.space(10)
                    spacing: 6
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: qsTr("No recipes in this menu yet")
                        font.family: Theme.sans
                        font.pixelSize: Theme.textBase
                        font.weight: Font.DemiBold
                        color: Theme.foreground
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: qsTr("Add some recipes to get started")
                        font.family: Theme.sans
                        font.pixelSize: Theme.textSm
                        color: Theme.mutedForeground
                    }
                    Item { width: 1; height: Theme.space(2) }
                    AppButton {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: qsTr("Add Recipe")
                        iconName: "plus"
                        onClicked: root.addRecipeRequested()
                    }
                }
            }
        }
    }

    RecipePicker {
        id: picker
        objectName: "menuRecipePicker"
        title: qsTr("Add Recipe to Menu")
        kinds: menus.courseNames
        date: ""
        onRecipeChosen: (recipeId, kind) => menus.addMenuItem(recipeId, kind)
    }

    // "To Grocery": every item's lines (a recipe placed twice gives its lines twice), as written.
    AppDialog {
        id: groceryDialog
        objectName: "menuGroceryDialog"
        property var entries: []
        readonly property int lineCount: entries.reduce((n, e) => n + e.lines.length, 0)
        function openFor(list) {
            entries = list
            choice.reset()
            open()
        }
        title: qsTr("Add to Grocery List")
        description: qsTr("Add %1 ingredients from %n recipes to a grocery list", "",
                          entries.length).arg(lineCount)
        GroceryListChoice {
            id: choice
            width: parent.width
            onListChosen: listId => {
                for (const e of groceryDialog.entries)
                    choice.lists.addRecipeLines(listId, e.recipeId, e.title, e.lines)
                groceryDialog.close()
            }
        }
    }

    AppDialog {
        id: createDialog
        objectName: "createMenuDialog"
        title: qsTr("Create New Menu")
        onOpened: nameField.forceActiveFocus()
        function create() {
            if (nameField.text.trim() === "")
                return
            menus.createMenu(nameField.text, occasionField.text)
            nameField.text = ""
            occasionField.text = ""
            close()
        }
        Column {
            width: parent.width
            spacing: Theme.space(2)
            Text { text: qsTr("Menu Name"); font.family: Theme.sans; font.pixelSize: Theme.textSm; font.weight: Font.Medium; color: Theme.foreground }
            AppTextField {
                id: nameField
                objectName: "menuNameField"
                width: parent.width
                placeholderText: qsTr("e.g., Thanksgiving Dinner 2024")
                Keys.onReturnPressed: createDialog.create()
            }
            Item { width: 1; height: Theme.space(1) }
            Text { text: qsTr("Occasion (optional)"); font.family: Theme.sans; font.pixelSize: Theme.textSm; font.weight: Font.Medium; color: Theme.foreground }
            AppTextField {
                id: occasionField
                objectName: "menuOccasionField"
                width: parent.width
                placeholderText: qsTr("e.g., Holiday, Dinner Party, BBQ")
                Keys.onReturnPressed: createDialog.create()
            }
        }
        footer: [
            AppButton {
                objectName: "createMenuButton"
                text: qsTr("Create Menu")
                enabled: nameField.text.trim() !== ""
                onClicked: createDialog.create()
            }
        ]
    }
}
