import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pantrel.Ui
import Pantrel.Groceries

// The Groceries page: the lists on the left (newest first), the selected list on the
// right with its add row and its merged items under aisle sections. The selection and the
// add row's aisle live only as long as the page. A list that disappears while shown (deleted
// on another device) raises `failed`, and the page's error panel takes its place.
Item {
    id: root
    objectName: "page"
    readonly property string name: "Groceries"
    property real topInset: 0
    property string selectedId
    property string chosenAisle // "" while the chooser shows "Auto-detect"
    readonly property alias lists: listsModel
    readonly property alias items: itemsModel
    // Whether a shared space holds the selected list, its name and its members' initials.
    readonly property var selectedInfo: listsModel.revision >= 0 ? listsModel.listInfo(selectedId)
                                                                 : ({})
    // The widest aisle name as shown: the aisle choosers grow to it (names are longer in some
    // languages).
    readonly property real widestAisle: aisleMetrics.font.pixelSize > 0
        ? Math.max(0, ...itemsModel.aisleChoices.map(a => aisleMetrics.advanceWidth(a.text)))
        : 0
    signal failed(string message)

    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Groceries")

    function selectList(id) {
        selectedId = id
    }
    function addTypedItem() {
        const text = addField.text.trim()
        if (text === "" || selectedId === "")
            return
        if (itemsModel.addItem(text, chosenAisle))
            addField.text = ""
    }

    FontMetrics {
        id: aisleMetrics
        font.family: Theme.sans
        font.pixelSize: Theme.textSm
    }

    GroceryListsModel {
        id: listsModel
        objectName: "groceryListsModel"
        ensureList: true
        onCountChanged: if (root.selectedId === "" && count > 0) root.selectedId = firstListId
        Component.onCompleted: if (root.selectedId === "" && count > 0) root.selectedId = firstListId
        // The moved list's old id is gone: follow it to its new one.
        onListShared: (oldId, newId) => {
            if (newId !== "" && root.selectedId === oldId)
                root.selectedId = newId
        }
    }
    GroceryListModel {
        id: itemsModel
        objectName: "groceryListModel"
        listId: root.selectedId
        onNotFoundChanged: if (notFound) root.failed(qsTr("Grocery list not found: %1").arg(listId))
    }

    // ---- list column ----
    Rectangle {
        id: listColumn
        objectName: "groceryListColumn"
        width: Math.round(Math.min(288, Math.max(240, root.width * 0.26)))
        height: root.height
        color: Theme.sidebar
        Rectangle {
            anchors.right: parent.right
            width: 1
            height: parent.height
            color: Theme.border
        }

        Column {
            id: columnHeader
            x: Theme.space(4)
            y: root.topInset + Theme.space(5)
            width: parent.width - 2 * Theme.space(4)
            spacing: Theme.space(3)
            Text {
                width: parent.width
                text: qsTr("Grocery Lists")
                elide: Text.ElideRight
                font.family: Theme.serif
                font.pixelSize: Theme.textXl
                font.bold: true
                color: Theme.foreground
            }
            AppButton {
                objectName: "newListButton"
                width: parent.width
                variant: "outline"
                iconName: "plus"
                text: qsTr("New List")
                onClicked: createDialog.open()
            }
        }

        ListView {
            id: listView
            objectName: "groceryListView"
            anchors.top: columnHeader.bottom
            anchors.topMargin: Theme.space(4)
            anchors.bottom: parent.bottom
            x: Theme.space(2)
            width: parent.width - 2 * Theme.space(2)
            clip: true
            spacing: 2
            model: listsModel
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ThinScrollBar {}
            delegate: Item {
                id: listRow
                required property string listId
                required property string name
                required property bool shared
                required property string spaceName
                required property var memberInitials
                readonly property bool selected: listId === root.selectedId
                objectName: "listRow_" + name
                width: ListView.view.width
                height: 40
                Accessible.role: Accessible.Button
                Accessible.name: shared ? qsTr("%1, shared in %2").arg(name).arg(spaceName) : name
                HoverHandler { id: rowHover }
                Rectangle {
                    anchors.fill: parent
                    radius: Theme.radius - 2
                    color: listRow.selected ? Theme.secondary
                                            : (rowHover.hovered ? Theme.muted : "transparent")
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.selectList(listRow.listId)
                }
                Icon {
                    id: cartIcon
                    x: 10
                    anchors.verticalCenter: parent.verticalCenter
                    name: "shopping-cart"
                    size: 16
                    color: listRow.selected ? Theme.foreground : Theme.mutedForeground
                }
                Text {
                    anchors.left: cartIcon.right
                    anchors.leftMargin: 10
                    anchors.right: sharedMark.visible ? sharedMark.left : optionsButton.left
                    anchors.rightMargin: 4
                    anchors.verticalCenter: parent.verticalCenter
                    text: listRow.name
                    elide: Text.ElideRight
                    font.family: Theme.sans
                    font.pixelSize: Theme.textSm
                    font.weight: listRow.selected ? Font.Medium : Font.Normal
                    color: Theme.foreground
                }
                SharedMark {
                    id: sharedMark
                    objectName: "listSharedMark"
                    visible: listRow.shared
                    anchors.right: optionsButton.left
                    anchors.rightMargin: 2
                    anchors.verticalCenter: parent.verticalCenter
                    initials: listRow.memberInitials
                    spaceName: listRow.spaceName
                }
                AppButton {
                    id: optionsButton
                    objectName: "listOptionsButton"
                    anchors.right: parent.right
                    anchors.rightMargin: 4
                    anchors.verticalCenter: parent.verticalCenter
                    implicitWidth: 30
                    implicitHeight: 30
                    variant: "ghost"
                    iconName: "ellipsis"
                    label: qsTr("List options")
                    readonly property bool shown: rowHover.hovered || activeFocus
                                                  || listMenu.openFor === optionsButton
                    opacity: shown ? 1 : 0
                    onClicked: {
                        listMenu.listId = listRow.listId
                        listMenu.openBelow(optionsButton)
                    }
                }
            }
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            y: columnHeader.y + columnHeader.height + Theme.space(8)
            visible: listsModel.ready && listsModel.count === 0
            text: qsTr("No grocery lists yet")
            font.family: Theme.sans
            font.pixelSize: Theme.textSm
            color: Theme.mutedForeground
        }
    }

    DropdownMenu {
        id: listMenu
        objectName: "listOptionsMenu"
        property string listId
        alignRight: true
        AppMenuItem {
            iconName: "pencil"
            text: qsTr("Rename list")
            onTriggered: {
                root.selectList(listMenu.listId)
                renameDialog.openFor(listMenu.listId)
            }
        }
        AppMenuItem {
            objectName: "shareListMenuItem"
            iconName: "users"
            text: qsTr("Share List...")
            // Only the person's own lists, while they hold a space to share into.
            visible: listsModel.revision >= 0 && listsModel.canShareList(listMenu.listId)
            enabled: visible
            height: visible ? implicitHeight : 0
            onTriggered: shareDialog.openFor(listMenu.listId)
        }
        AppMenuItem {
            iconName: "check"
            text: qsTr("Clear purchased")
            onTriggered: listsModel.clearPurchased(listMenu.listId)
        }
        AppMenuSeparator {}
        AppMenuItem {
            iconName: "x"
            text: qsTr("Clear all items")
            destructive: true
            onTriggered: listsModel.clearAll(listMenu.listId)
        }
        AppMenuItem {
            iconName: "trash-2"
            text: qsTr("Delete list")
            destructive: true
            onTriggered: {
                if (listMenu.listId === root.selectedId)
                    root.selectedId = ""
                listsModel.deleteList(listMenu.listId)
            }
        }
    }

    // ---- the selected list ----
    Item {
        id: pane
        objectName: "groceryListPane"
        anchors.left: listColumn.right
        anchors.right: parent.right
        y: root.topInset
        height: root.height - root.topInset
        readonly property real margin: root.width >= 1024 ? Theme.space(8) : Theme.space(6)

        Column {
            anchors.centerIn: parent
            visible: root.selectedId === ""
            spacing: Theme.space(2)
            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "shopping-cart"
                size: 40
                color: Theme.mutedForeground
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Select a grocery list to view")
                font.family: Theme.sans
                font.pixelSize: Theme.textBase
                font.weight: Font.Medium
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

        ColumnLayout {
            id: listHeader
            visible: root.selectedId !== ""
            x: pane.margin
            y: Theme.space(5)
            width: Math.min(pane.width - 2 * pane.margin, 56 * Theme.rem)
            spacing: Theme.space(1)

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.space(3)
                Text {
                    objectName: "listTitle"
                    Layout.fillWidth: true
                    text: itemsModel.name
                    elide: Text.ElideRight
                    font.family: Theme.serif
                    font.pixelSize: Theme.text3xl
                    font.bold: true
                    color: Theme.foreground
                }
                SharedMark {
                    objectName: "headerSharedMark"
                    visible: root.selectedInfo.shared === true
                    initials: root.selectedInfo.initials || []
                    spaceName: root.selectedInfo.spaceName || ""
                    showName: true
                }
            }
            Text {
                objectName: "checkedLine"
                text: qsTr("%1 of %n items checked", "", itemsModel.totalCount)
                      .arg(itemsModel.checkedCount)
                font.family: Theme.sans
                font.pixelSize: Theme.textSm
                color: Theme.mutedForeground
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: Theme.space(4)
                spacing: Theme.space(2)
                AppTextField {
                    id: addField
                    objectName: "addItemField"
                    Layout.fillWidth: true
                    placeholderText: qsTr("Add an item...")
                    maximumLength: 1000
                    onAccepted: root.addTypedItem()
                }
                AppSelect {
                    id: aisleChooser
                    objectName: "addAisleChooser"
                    Layout.preferredWidth: Math.max(200, Math.ceil(root.widestAisle) + 60)
                    model: itemsModel.aisleChoices
                    currentIndex: -1
                    displayText: currentIndex < 0 ? qsTr("Auto-detect") : currentText
                    onPicked: value => root.chosenAisle = value
                    Accessible.name: qsTr("Aisle")
                }
                AppButton {
                    objectName: "addItemButton"
                    iconName: "plus"
                    label: qsTr("Add item")
                    onClicked: root.addTypedItem()
                }
            }
            Separator {
                Layout.fillWidth: true
                Layout.topMargin: Theme.space(3)
            }
        }

        ListView {
            id: itemsView
            objectName: "groceryItemsView"
            visible: root.selectedId !== ""
            anchors.top: listHeader.bottom
            anchors.topMargin: Theme.space(2)
            anchors.bottom: parent.bottom
            x: listHeader.x
            width: listHeader.width
            clip: true
            model: itemsModel
            boundsBehavior: Flickable.StopAtBounds
            bottomMargin: Theme.space(6)
            ScrollBar.vertical: ThinScrollBar {}
            delegate: Loader {
                id: entry
                required property string kind
                required property string key
                required property string aisle
                required property string aisleLabel
                required property string displayName
                required property string totalQuantity
                required property bool checked
                required property var recipeSources
                required property int recipeCount
                required property int sectionChecked
                required property int sectionTotal
                required property bool folded
                required property bool expanded
                width: ListView.view.width
                sourceComponent: kind === "section" ? sectionComponent : itemComponent
                Component {
                    id: sectionComponent
                    AisleHeader {
                        objectName: "aisleHeader_" + entry.aisle
                        aisle: entry.aisle
                        label: entry.aisleLabel
                        checkedCount: entry.sectionChecked
                        totalCount: entry.sectionTotal
                        folded: entry.folded
                        onToggle: itemsModel.toggleFold(entry.aisle)
                    }
                }
                Component {
                    id: itemComponent
                    GroceryItemRow {
                        objectName: "itemRow_" + entry.key
                        listModel: itemsModel
                        aisles: itemsModel.aisleChoices
                        pickerWidth: Math.max(240, Math.ceil(root.widestAisle) + 64)
                        itemKey: entry.key
                        aisle: entry.aisle
                        displayName: entry.displayName
                        totalQuantity: entry.totalQuantity
                        checked: entry.checked
                        recipeSources: entry.recipeSources
                        recipeCount: entry.recipeCount
                        expanded: entry.expanded
                    }
                }
            }
        }

        Column {
            anchors.horizontalCenter: itemsView.horizontalCenter
            y: listHeader.y + listHeader.height + Theme.space(12)
            visible: root.selectedId !== "" && itemsModel.loaded && itemsModel.itemCount === 0
            spacing: Theme.space(2)
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("No items yet")
                font.family: Theme.sans
                font.pixelSize: Theme.textBase
                font.weight: Font.Medium
                color: Theme.foreground
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Add items manually or from your recipes")
                font.family: Theme.sans
                font.pixelSize: Theme.textSm
                color: Theme.mutedForeground
            }
        }
    }

    // ---- dialogs ----
    AppDialog {
        id: createDialog
        objectName: "createListDialog"
        title: qsTr("Create New Grocery List")
        property string spaceId // "" for "Only me"
        onOpened: {
            createField.text = ""
            spaceId = ""
            createField.forceActiveFocus()
        }
        function submit() {
            if (createField.text.trim() === "")
                return
            listsModel.createList(createField.text, spaceId)
            createField.text = ""
            close()
        }
        Column {
            width: parent.width
            spacing: Theme.space(3)
            AppTextField {
                id: createField
                objectName: "createListField"
                width: parent.width
                placeholderText: qsTr("List name...")
                maximumLength: 1000
                onAccepted: createDialog.submit()
            }
            AppSelect {
                objectName: "createListSpaceChooser"
                visible: listsModel.spaceChoices.length > 0
                width: parent.width
                model: [{ text: qsTr("Only me"), value: "" }].concat(listsModel.spaceChoices)
                value: createDialog.spaceId
                onPicked: value => createDialog.spaceId = value
                Accessible.name: qsTr("Shared with")
            }
        }
        footer: AppButton {
            objectName: "createListButton"
            text: qsTr("Create List")
            enabled: createField.text.trim() !== ""
            onClicked: createDialog.submit()
        }
    }

    AppDialog {
        id: shareDialog
        objectName: "shareListDialog"
        property string listId
        property string spaceId
        title: qsTr("Share Grocery List")
        description: qsTr("Everyone in the space will see and change this list.")
        function openFor(id) {
            listId = id
            const choices = listsModel.spaceChoices
            spaceId = choices.length > 0 ? choices[0].value : ""
            open()
        }
        onOpened: shareSpaceChooser.forceActiveFocus()
        function submit() {
            if (spaceId === "")
                return
            listsModel.shareList(listId, spaceId)
            close()
        }
        AppSelect {
            id: shareSpaceChooser
            objectName: "shareSpaceChooser"
            width: parent.width
            model: listsModel.spaceChoices
            value: shareDialog.spaceId
            onPicked: value => shareDialog.spaceId = value
            Accessible.name: qsTr("Space")
            Keys.onReturnPressed: shareDialog.submit()
            Keys.onEnterPressed: shareDialog.submit()
        }
        footer: AppButton {
            objectName: "shareListButton"
            text: qsTr("Share List")
            enabled: shareDialog.spaceId !== ""
            onClicked: shareDialog.submit()
        }
    }

    AppDialog {
        id: renameDialog
        objectName: "renameListDialog"
        property string listId
        title: qsTr("Rename Grocery List")
        function openFor(id) {
            listId = id
            open()
        }
        onOpened: {
            renameField.text = listsModel.listName(listId)
            renameField.forceActiveFocus()
            renameField.selectAll()
        }
        function submit() {
            listsModel.renameList(listId, renameField.text)
            close()
        }
        AppTextField {
            id: renameField
            objectName: "renameListField"
            width: parent.width
            placeholderText: qsTr("List name...")
            maximumLength: 1000
            onAccepted: renameDialog.submit()
        }
        footer: AppButton {
            objectName: "renameListButton"
            text: qsTr("Rename")
            onClicked: renameDialog.submit()
        }
    }
}
