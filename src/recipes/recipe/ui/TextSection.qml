import QtQuick
import QtQuick.Controls
import Pantrel.Ui
import Pantrel.RecipeView

// A section of the cook's own words (notes, nutrition): a section header over a multi-line
// field that writes the recipe's `field` after the quiet period, like the other text
// fields. It shows while the recipe holds text for it, or once `reveal()` asks for it; a
// text emptied while shown leaves the section in place until the recipe is opened again,
// so it never disappears under the cursor.
Column {
    id: root
    required property RecipeEditorModel editor
    required property string field
    property string title
    property string placeholderText
    readonly property bool hasText: sync.stored.trim() !== ""
    property bool revealed: false

    visible: revealed
    Component.onCompleted: revealed = hasText
    onHasTextChanged: if (hasText) revealed = true
    // Another recipe in the same view starts from its own text.
    Connections {
        target: root.editor
        function onReadyChanged() {
            if (root.editor.ready)
                root.revealed = root.hasText
        }
    }

    function reveal() {
        revealed = true
        header.open = true
        area.forceActiveFocus()
    }

    SectionHeader {
        id: header
        objectName: root.field + "Section"
        width: parent.width
        text: root.title
        open: true
    }
    GrowingTextArea {
        id: area
        objectName: root.field + "Field"
        visible: header.open
        x: 8
        width: parent.width - 8
        textFormat: TextEdit.PlainText
        placeholderText: root.placeholderText
        Accessible.name: root.title
        text: sync.value
        onTextChanged: if (text !== sync.value) {
            sync.value = text
            root.editor.edit(root.field, text)
        }
        FieldSync { id: sync; stored: root.editor[root.field] }
    }
}
