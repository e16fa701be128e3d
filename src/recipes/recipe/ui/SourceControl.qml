import QtQuick
import QtQuick.Controls
import Pantrel.Ui
import Pantrel.RecipeView

// The source address: shown as its host name (or a short text) with edit and open buttons,
// or edited in a single-line field that writes after the quiet period.
Item {
    id: root
    required property RecipeEditorModel editor
    property bool editing: false

    implicitHeight: 36
    implicitWidth: 300

    FieldSync {
        id: sync
        stored: root.editor.url
    }
    Connections {
        target: root.editor
        function onRecipeLoaded() { sync.reset(); root.editing = false }
    }

    Row {
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        visible: !root.editing
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: "link"
            size: 16
            color: Theme.mutedForeground
        }
        AppButton {
            anchors.verticalCenter: parent.verticalCenter
            visible: sync.value === ""
            variant: "ghost"
            text: qsTr("Add source URL...")
            leftPadding: 6
            rightPadding: 6
            onClicked: root.startEditing()
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            visible: sync.value !== ""
            text: root.editor.sourceLabel(sync.value)
            font.family: Theme.sans
            font.pixelSize: Theme.textSm
            color: Theme.foreground
            width: Math.min(implicitWidth, root.width - 120)
            elide: Text.ElideRight
        }
        AppButton {
            anchors.verticalCenter: parent.verticalCenter
            visible: sync.value !== ""
            variant: "ghost"
            iconName: "pencil"
            label: qsTr("Edit source URL")
            width: 32; height: 32
            onClicked: root.startEditing()
        }
        AppButton {
            anchors.verticalCenter: parent.verticalCenter
            visible: sync.value !== ""
            variant: "ghost"
            iconName: "external-link"
            label: qsTr("Open source URL")
            width: 32; height: 32
            onClicked: Qt.openUrlExternally(sync.value)
        }
    }

    AppTextField {
        id: field
        objectName: "sourceField"
        anchors.left: parent.left
        anchors.right: parent.right
        visible: root.editing
        placeholderText: "https://..."
        text: sync.value
        inputMethodHints: Qt.ImhUrlCharactersOnly
        onTextEdited: {
            sync.value = text
            root.editor.edit("url", text)
        }
        onActiveFocusChanged: if (!activeFocus) root.editing = false
    }

    function startEditing() {
        editing = true
        field.forceActiveFocus()
        field.cursorPosition = field.length
    }
}
