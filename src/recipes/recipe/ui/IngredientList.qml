import QtQuick
import QtQuick.Controls
import Pantrel.Ui
import Pantrel.RecipeView

// The ingredient lines: a bullet list that turns into a plain-text editor (one line per
// paragraph) when clicked and back when the editor loses focus.
Item {
    id: root
    required property RecipeEditorModel editor
    property bool editing: false

    implicitHeight: editing ? editColumn.implicitHeight : display.implicitHeight
    implicitWidth: 300

    Connections {
        target: root.editor
        function onRecipeLoaded() { root.editing = false }
    }

    Column {
        id: display
        objectName: "ingredientDisplay"
        width: parent.width
        visible: !root.editing
        spacing: 6
        topPadding: 4
        bottomPadding: 4

        Text {
            visible: root.editor.displayLines.length === 0
            text: qsTr("Tap to add ingredients...")
            font.family: Theme.sans
            font.pixelSize: Theme.textBase
            color: Theme.mutedForeground
        }
        Repeater {
            model: root.editor.displayLines
            delegate: Row {
                required property string modelData
                width: display.width
                spacing: 8
                Text {
                    text: "•"
                    font.family: Theme.sans
                    font.pixelSize: Theme.textBase
                    color: Theme.primary
                }
                Text {
                    width: parent.width - 20
                    text: modelData
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    font.family: Theme.sans
                    font.pixelSize: Theme.textBase
                    color: Theme.foreground
                }
            }
        }
    }
    MouseArea {
        anchors.fill: display
        visible: !root.editing
        cursorShape: Qt.IBeamCursor
        onClicked: root.startEditing()
    }

    Column {
        id: editColumn
        width: parent.width
        visible: root.editing
        spacing: 6
        TextArea {
            id: area
            objectName: "ingredientEditor"
            width: parent.width
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            font.family: Theme.sans
            font.pixelSize: Theme.textBase
            color: Theme.foreground
            selectByMouse: true
            padding: 8
            background: Rectangle {
                radius: Theme.radius
                color: Theme.card
                border.width: area.activeFocus ? 2 : 1
                border.color: area.activeFocus ? Theme.primary : Theme.input
            }
            property bool loading: false
            onTextChanged: if (!loading && root.editing) root.editor.edit("ingredients", text)
            onActiveFocusChanged: if (!activeFocus) root.editing = false
            // A hard line break would hide a line inside another: Shift+Enter also starts one.
            Keys.onReturnPressed: event => {
                event.accepted = true
                area.insert(area.cursorPosition, "\n")
            }
        }
        Text {
            text: qsTr("One ingredient per line. Tap outside to save.")
            font.family: Theme.sans
            font.pixelSize: Theme.textXs
            color: Theme.mutedForeground
        }
    }

    function startEditing() {
        area.loading = true
        area.text = root.editor.ingredientLines.join("\n")
        area.loading = false
        editing = true
        area.forceActiveFocus()
        area.cursorPosition = area.length
    }
}
