import QtQuick
import QtQuick.Controls
import Pantrel.Ui
import Pantrel.RecipeView

// The method: a rich-text editor over the stored HTML subset with a toolbar that stays at
// the top of the visible area while the editor scrolls under it.
Item {
    id: root
    required property RecipeEditorModel editor
    // The scrolling view and this item's top inside its content, for the sticky toolbar.
    property Flickable flickable
    property real contentTop: 0
    property string loadedHtml

    implicitWidth: 300
    implicitHeight: toolbar.height + 8 + area.implicitHeight

    MethodTextEditor {
        id: method
        textDocument: area.textDocument
        selectionStart: area.selectionStart
        selectionEnd: area.selectionEnd
        // Only the user's changes are written: loading and the editor's own set-up also
        // change the document.
        onEdited: if (area.activeFocus) root.editor.edit("method", method.html())
    }

    function load() {
        loadedHtml = root.editor.method
        method.load(loadedHtml)
    }

    Connections {
        target: root.editor
        function onRecipeLoaded() { root.load() }
        function onRecipeChanged() {
            // Another device changed the method while it is not being edited here.
            if (root.editor.ready && !area.activeFocus && !root.editor.hasPendingWrite("method")
                    && root.editor.method !== root.loadedHtml && root.editor.method !== method.html())
                root.load()
        }
    }
    Component.onCompleted: if (editor.ready) load()

    TextArea {
        id: area
        objectName: "methodEditor"
        y: toolbar.height + 8
        width: parent.width
        textFormat: TextEdit.RichText
        wrapMode: TextEdit.Wrap
        font.family: Theme.sans
        font.pixelSize: Theme.textBase
        color: Theme.foreground
        selectByMouse: true
        persistentSelection: true
        padding: 10
        placeholderText: ""
        background: Rectangle {
            radius: Theme.radius
            color: Theme.card
            border.width: area.activeFocus ? 2 : 1
            border.color: area.activeFocus ? Theme.primary : Theme.input
        }
        Keys.onShortcutOverride: event => {
            const ctrl = event.modifiers & Qt.ControlModifier
            event.accepted = ctrl && (event.key === Qt.Key_B || event.key === Qt.Key_I)
        }
        Keys.onPressed: event => {
            if (!(event.modifiers & Qt.ControlModifier))
                return
            if (event.key === Qt.Key_B) {
                method.toggleBold(); event.accepted = true
            } else if (event.key === Qt.Key_I) {
                method.toggleItalic(); event.accepted = true
            } else if (event.key === Qt.Key_Z && (event.modifiers & Qt.ShiftModifier)) {
                method.redo(); event.accepted = true
            } else if (event.key === Qt.Key_Z) {
                method.undo(); event.accepted = true
            } else if (event.key === Qt.Key_Y) {
                method.redo(); event.accepted = true
            }
        }
    }

    Rectangle {
        id: toolbar
        objectName: "methodToolbar"
        z: 2
        width: parent.width
        height: 44
        // Sticks to the top of the visible area while the editor's top is scrolled away.
        y: root.flickable
           ? Math.max(0, Math.min(root.flickable.contentY - root.contentTop, root.height - height))
           : 0
        radius: Theme.radius
        color: Theme.background
        border.width: 1
        border.color: Theme.border

        Row {
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.leftMargin: 4
            spacing: 2

            AppButton {
                id: blockButton
                variant: "ghost"
                focusPolicy: Qt.NoFocus
                text: method.blockTypeLabel
                // The same width for every block type, wide enough for the longest label of
                // the interface's language, beside the chevron.
                width: {
                    blockMetrics.font // measured again once the button's font is set
                    return Math.max(124, leftPadding + 36
                                    + Math.max(blockMetrics.advanceWidth(qsTr("Paragraph")),
                                               blockMetrics.advanceWidth(qsTr("Heading 1"))))
                }
                height: 34
                onClicked: blockMenu.popup(blockButton, 0, blockButton.height + 4)
                Icon {
                    anchors.right: parent.right
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    name: "chevron-down"
                    size: 14
                    color: Theme.mutedForeground
                }
            }
            FontMetrics {
                id: blockMetrics
                font: blockButton.font
            }
            AppMenu {
                id: blockMenu
                AppMenuItem { text: qsTr("Paragraph"); onTriggered: method.setParagraph() }
                AppMenuItem { text: qsTr("Heading 1"); onTriggered: method.toggleHeading(1) }
                AppMenuItem { text: qsTr("Heading 2"); onTriggered: method.toggleHeading(2) }
                AppMenuItem { text: qsTr("Heading 3"); onTriggered: method.toggleHeading(3) }
            }
            Separator { vertical: true; height: 24; anchors.verticalCenter: parent.verticalCenter }
            ToolbarToggle { iconName: "bold"; label: qsTr("Toggle bold"); active: method.bold; onClicked: method.toggleBold() }
            ToolbarToggle { iconName: "italic"; label: qsTr("Toggle italic"); active: method.italic; onClicked: method.toggleItalic() }
            Separator { vertical: true; height: 24; anchors.verticalCenter: parent.verticalCenter }
            ToolbarToggle { iconName: "list"; label: qsTr("Toggle bullet list"); active: method.bulletList; onClicked: method.toggleBulletList() }
            ToolbarToggle { iconName: "list-ordered"; label: qsTr("Toggle ordered list"); active: method.orderedList; onClicked: method.toggleOrderedList() }
            ToolbarToggle { iconName: "quote"; label: qsTr("Toggle blockquote"); active: method.blockquote; onClicked: method.toggleBlockquote() }
            ToolbarToggle { iconName: "minus"; label: qsTr("Insert horizontal rule"); onClicked: method.insertHorizontalRule() }
            Separator { vertical: true; height: 24; anchors.verticalCenter: parent.verticalCenter }
            ToolbarToggle { iconName: "undo-2"; label: qsTr("Undo"); enabled: method.canUndo; onClicked: method.undo() }
            ToolbarToggle { iconName: "redo-2"; label: qsTr("Redo"); enabled: method.canRedo; onClicked: method.redo() }
        }
    }
}
