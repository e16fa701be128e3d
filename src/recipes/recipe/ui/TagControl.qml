import QtQuick
import QtQuick.Controls
import Pantrel.Ui
import Pantrel.RecipeView

// The recipe's tags as removable chips, and the tag input with library suggestions.
Column {
    id: root
    required property RecipeEditorModel editor
    property bool inputOpen: false
    property bool suggestionsShown: false
    spacing: 8

    Connections {
        target: root.editor
        function onRecipeLoaded() { root.closeInput() }
    }

    function openInput() {
        inputOpen = true
        input.forceActiveFocus()
    }
    function closeInput() {
        input.text = ""
        suggestionsShown = false
        inputOpen = false
    }
    function add(text) {
        root.editor.addTag(text)
        input.text = ""
        input.forceActiveFocus()
    }

    Flow {
        width: parent.width
        spacing: 6
        visible: repeater.count > 0
        Repeater {
            id: repeater
            model: root.editor.tags
            delegate: TagChip {
                required property var modelData
                text: modelData.tag
                removable: true
                onRemoveClicked: root.editor.removeTag(modelData.id)
            }
        }
    }

    AppButton {
        objectName: "addTagButton"
        visible: !root.inputOpen
        variant: "outline"
        iconName: "plus"
        text: qsTr("Add")
        height: 30
        onClicked: root.openInput()
    }

    Row {
        visible: root.inputOpen
        spacing: 6
        width: parent.width
        AppTextField {
            id: input
            objectName: "tagInput"
            width: Math.min(260, parent.width - addButton.width - doneButton.width - 12)
            placeholderText: qsTr("Type tag...")
            onTextEdited: root.suggestionsShown = true
            onActiveFocusChanged: {
                if (activeFocus) {
                    root.suggestionsShown = true
                } else {
                    root.suggestionsShown = false
                    if (text.trim() === "")
                        root.closeInput()
                }
            }
            Keys.onShortcutOverride: event => event.accepted = event.key === Qt.Key_Escape
            Keys.onEscapePressed: event => {
                event.accepted = true
                root.closeInput()
            }
            Keys.onReturnPressed: event => {
                event.accepted = true
                if (text.trim() !== "")
                    root.add(text)
            }
            Keys.onEnterPressed: event => {
                event.accepted = true
                if (text.trim() !== "")
                    root.add(text)
            }
            Keys.onPressed: event => {
                if (event.text === "," && text.trim() !== "") {
                    event.accepted = true
                    // The comma the user typed ends the tag and is not part of it.
                    root.add(text)
                }
            }
        }
        AppButton {
            id: addButton
            variant: "secondary"
            text: qsTr("Add")
            focusPolicy: Qt.NoFocus
            enabled: root.editor.canAddTag(input.text) && root.editor.tagTexts !== undefined
            onClicked: root.add(input.text)
        }
        AppButton {
            id: doneButton
            variant: "ghost"
            text: qsTr("Done")
            focusPolicy: Qt.NoFocus
            onClicked: root.closeInput()
        }
    }

    Flow {
        width: parent.width
        spacing: 6
        visible: root.inputOpen && root.suggestionsShown && suggestions.count > 0
        Repeater {
            id: suggestions
            model: root.inputOpen ? (root.editor.tagTexts, root.editor.tagSuggestions(input.text)) : []
            delegate: TagChip {
                required property string modelData
                text: modelData
                clickable: true
                onClicked: root.add(modelData)
            }
        }
    }
}
