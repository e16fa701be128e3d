import QtQuick
import QtQuick.Controls
import Pantrel.Ui

// One merged item: its check box (ticks every source row), its name (click to rename in
// place), its total, the "Change aisle" and "Delete item" buttons while the pointer is over
// the row, and the foldable list of the recipes it comes from.
Item {
    id: root
    property var listModel
    property var aisles: [] // [{text, value}] as the aisle picker takes them
    property real pickerWidth: 240
    property string itemKey
    property string displayName
    property string totalQuantity
    property string aisle
    property bool checked
    property var recipeSources: []
    property int recipeCount
    property bool expanded
    property bool editing: false
    readonly property bool showActions: hover.hovered || picker.visible || changeButton.activeFocus
                                        || deleteButton.activeFocus

    implicitHeight: column.implicitHeight

    function startEditing() {
        nameField.text = root.displayName
        editing = true
        nameField.forceActiveFocus()
        nameField.selectAll()
    }
    function commit() {
        if (!editing)
            return
        editing = false
        listModel.rename(itemKey, nameField.text)
    }

    HoverHandler {
        id: hover
    }
    Rectangle {
        anchors.fill: parent
        radius: Theme.radius - 4
        color: hover.hovered ? Theme.muted : "transparent"
        opacity: 0.6
    }

    Column {
        id: column
        width: parent.width

        Item {
            id: line
            width: parent.width
            height: 40

            Checkbox {
                id: box
                objectName: "itemCheckbox"
                x: 10
                anchors.verticalCenter: parent.verticalCenter
                checked: root.checked
                label: root.displayName
                onToggled: value => root.listModel.setChecked(root.itemKey, value)
            }

            Row {
                id: nameRow
                visible: !root.editing
                anchors.verticalCenter: parent.verticalCenter
                x: box.x + box.width + 12
                width: actions.x - x - 8
                spacing: 6
                Text {
                    id: nameText
                    objectName: "itemName"
                    width: Math.min(implicitWidth, nameRow.width - quantityText.width - 6)
                    text: root.displayName
                    elide: Text.ElideRight
                    font.family: Theme.sans
                    font.pixelSize: Theme.textSm
                    font.strikeout: root.checked
                    color: root.checked ? Theme.mutedForeground : Theme.foreground
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.IBeamCursor
                        onClicked: root.startEditing()
                    }
                }
                Text {
                    id: quantityText
                    visible: root.totalQuantity !== ""
                    text: "(" + root.totalQuantity + ")"
                    font.family: Theme.sans
                    font.pixelSize: Theme.textSm
                    color: Theme.mutedForeground
                }
            }
            AppTextField {
                id: nameField
                objectName: "itemNameField"
                visible: root.editing
                anchors.verticalCenter: parent.verticalCenter
                x: nameRow.x
                width: actions.x - x - 8
                implicitHeight: 32
                maximumLength: 1000
                onAccepted: root.commit()
                onActiveFocusChanged: if (!activeFocus) root.commit()
                Keys.onEscapePressed: {
                    root.editing = false
                    nameField.text = root.displayName
                }
            }

            Row {
                id: actions
                anchors.right: parent.right
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                opacity: root.showActions ? 1 : 0
                enabled: root.showActions
                AppButton {
                    id: changeButton
                    objectName: "changeAisleButton"
                    variant: "ghost"
                    iconName: "tags"
                    label: qsTr("Change aisle")
                    implicitWidth: 32
                    implicitHeight: 32
                    visible: !picker.visible
                    onClicked: picker.openAt(changeButton)
                }
                Item {
                    // Keeps the place of the button while its chooser is open.
                    visible: picker.visible
                    width: 32
                    height: 32
                }
                AppButton {
                    id: deleteButton
                    objectName: "deleteItemButton"
                    variant: "ghost"
                    iconName: "trash-2"
                    label: qsTr("Delete item")
                    implicitWidth: 32
                    implicitHeight: 32
                    onClicked: root.listModel.deleteItem(root.itemKey)
                }
            }
        }

        // "From {n} recipes": folded at first.
        Item {
            visible: root.recipeCount > 1
            width: parent.width
            height: visible ? 24 : 0
            Row {
                id: fromRow
                x: nameRow.x
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: root.expanded ? "chevron-down" : "chevron-right"
                    size: 14
                    color: Theme.mutedForeground
                }
                Text {
                    objectName: "fromRecipes"
                    text: qsTr("From %n recipes", "", root.recipeCount)
                    font.family: Theme.sans
                    font.pixelSize: Theme.textXs
                    color: Theme.mutedForeground
                }
            }
            MouseArea {
                x: fromRow.x - 4
                width: fromRow.width + 8
                height: parent.height
                cursorShape: Qt.PointingHandCursor
                onClicked: root.listModel.toggleSources(root.itemKey)
            }
        }
        Column {
            visible: root.expanded && root.recipeCount > 1
            x: nameRow.x + 18
            bottomPadding: 6
            Repeater {
                model: root.expanded ? root.recipeSources : []
                Text {
                    required property var modelData
                    text: modelData.recipeName
                          + (modelData.quantity !== "" ? " (" + modelData.quantity + ")" : "")
                    font.family: Theme.sans
                    font.pixelSize: Theme.textXs
                    color: Theme.mutedForeground
                }
            }
        }
    }

    AislePicker {
        id: picker
        aisles: root.aisles
        width: root.pickerWidth
        current: root.aisle
        alignRight: true
        onPicked: aisle => root.listModel.moveToAisle(root.itemKey, aisle)
    }
}
