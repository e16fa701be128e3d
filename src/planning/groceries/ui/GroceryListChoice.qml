import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pantrel.Ui
import Pantrel.Groceries

// The choice of a grocery list in the "add to a list" dialogs: one button per list (newest
// first) and a field that creates a new list. Either way it emits listChosen with the id
// (creating the list first when needed); what to add is the caller's business, usually
// through `lists` (addRecipeLines or addRecipes). Call reset() when the dialog opens.
Column {
    id: root
    readonly property alias lists: listsModel
    signal listChosen(string listId)

    function reset() {
        nameField.text = ""
    }
    function createAndChoose() {
        if (nameField.text.trim() === "")
            return
        const id = listsModel.createList(nameField.text)
        if (id === "")
            return
        nameField.text = ""
        root.listChosen(id)
    }

    spacing: Theme.space(3)

    GroceryListsModel {
        id: listsModel
    }

    Text {
        visible: listsModel.count > 0
        text: qsTr("Select a list")
        font.family: Theme.sans
        font.pixelSize: Theme.textSm
        font.weight: Font.Medium
        color: Theme.foreground
    }
    ListView {
        id: listButtons
        objectName: "groceryListChoiceLists"
        visible: listsModel.count > 0
        width: root.width
        height: Math.min(contentHeight, 232)
        clip: true
        spacing: 6
        model: listsModel
        boundsBehavior: Flickable.StopAtBounds
        delegate: AppButton {
            required property string listId
            required property string name
            required property bool shared
            required property var memberInitials
            objectName: "groceryListChoice_" + name
            width: ListView.view.width
            variant: "outline"
            iconName: shared ? "users" : "shopping-cart"
            // A shared list names the people who share it.
            text: shared ? qsTr("%1 (shared: %2)").arg(name).arg(memberInitials.join(", ")) : name
            onClicked: root.listChosen(listId)
        }
        ScrollBar.vertical: ThinScrollBar {}
    }
    Separator {
        visible: listsModel.count > 0
        width: root.width
    }
    Text {
        text: qsTr("Or create a new list")
        font.family: Theme.sans
        font.pixelSize: Theme.textSm
        font.weight: Font.Medium
        color: Theme.foreground
    }
    RowLayout {
        width: root.width
        spacing: Theme.space(2)
        AppTextField {
            id: nameField
            objectName: "newGroceryListName"
            Layout.fillWidth: true
            placeholderText: qsTr("New list name...")
            maximumLength: 1000
            onAccepted: root.createAndChoose()
        }
        AppButton {
            objectName: "newGroceryListAdd"
            iconName: "plus"
            label: qsTr("Create list and add")
            enabled: nameField.text.trim() !== ""
            onClicked: root.createAndChoose()
        }
    }
}
