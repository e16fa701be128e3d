import QtQuick
import QtQuick.Controls
import Pantrel.Ui
import Pantrel.RecipeView

// "Manage Images": the recipe's images in display order, the first marked "Main", with
// reordering, deletion (after confirmation) and adding.
AppDialog {
    id: root
    required property RecipeEditorModel editor
    property string selectedId
    property string pendingDeleteId
    readonly property var imageIds: editor.dialogImageIds
    readonly property int count: imageIds.length

    objectName: "imageDialog"
    title: qsTr("Manage Images")
    description: count === 0 ? qsTr("Add images to your recipe")
                 : count === 1 ? qsTr("1 image - use arrows to reorder, first image is the main image")
                 : qsTr("%n images - use arrows to reorder, first image is the main image", "", count)
    width: Math.min(40 * Theme.rem, parent ? parent.width - 2 * Theme.rem : 0)
    onClosed: selectedId = ""

    Item {
        width: parent.width
        height: root.count === 0 ? 120 : grid.height

        Text {
            anchors.centerIn: parent
            visible: root.count === 0
            text: qsTr("No images yet")
            font.family: Theme.sans
            font.pixelSize: Theme.textSm
            color: Theme.mutedForeground
        }

        GridView {
            id: grid
            objectName: "imageGrid"
            visible: root.count > 0
            width: parent.width
            readonly property int columns: width < 420 ? 2 : 3
            cellWidth: Math.floor(width / columns)
            cellHeight: cellWidth
            height: Math.min(Math.ceil(root.count / columns) * cellHeight, 3 * cellHeight)
            clip: true
            model: root.imageIds
            boundsBehavior: Flickable.StopAtBounds
            delegate: Item {
                id: cell
                required property string modelData
                required property int index
                readonly property bool selected: root.selectedId === modelData
                readonly property bool first: index === 0
                readonly property bool last: index === root.count - 1
                width: grid.cellWidth
                height: grid.cellHeight

                HoverHandler { id: cellHover }

                Rectangle {
                    anchors.fill: parent
                    anchors.margins: 4
                    radius: Theme.radius
                    color: Theme.muted
                    clip: true
                    border.width: cell.selected ? 3 : 0
                    border.color: Theme.primary

                    Image {
                        anchors.fill: parent
                        anchors.margins: cell.selected ? 3 : 0
                        source: "image://recipe-image/" + cell.modelData
                        sourceSize: Qt.size(width * 2, height * 2)
                        fillMode: Image.PreserveAspectCrop
                        asynchronous: true
                    }
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: root.selectedId = cell.selected ? "" : cell.modelData
                    }
                    Badge {
                        anchors.top: parent.top
                        anchors.left: parent.left
                        anchors.margins: 8
                        visible: cell.first
                        text: qsTr("Main")
                        color: Theme.primary
                        textColor: Theme.primaryForeground
                    }
                    Row {
                        anchors.bottom: parent.bottom
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottomMargin: 8
                        spacing: 4
                        visible: cell.selected || cellHover.hovered
                        AppButton {
                            variant: "secondary"
                            iconName: "arrow-left"
                            label: qsTr("Move up (make main)")
                            width: 32; height: 32
                            enabled: !cell.first
                            onClicked: root.editor.moveImage(cell.index, cell.index - 1)
                        }
                        AppButton {
                            variant: "secondary"
                            iconName: "arrow-right"
                            label: qsTr("Move down")
                            width: 32; height: 32
                            enabled: !cell.last
                            onClicked: root.editor.moveImage(cell.index, cell.index + 1)
                        }
                        AppButton {
                            variant: "destructive"
                            iconName: "trash-2"
                            label: qsTr("Delete image")
                            width: 32; height: 32
                            onClicked: {
                                root.pendingDeleteId = cell.modelData
                                confirm.open()
                            }
                        }
                    }
                }
            }
        }
    }

    footer: [
        AppButton {
            objectName: "addImageButton"
            variant: "primary"
            iconName: "image-plus"
            text: root.editor.uploading ? qsTr("Uploading...") : qsTr("Add Image")
            enabled: !root.editor.uploading
            onClicked: root.editor.uploadImage()
        }
    ]

    ConfirmDialog {
        id: confirm
        objectName: "deleteImageConfirm"
        title: qsTr("Delete Image")
        description: qsTr("Are you sure you want to delete this image? This action cannot be undone.")
        cancelText: qsTr("Cancel")
        confirmText: qsTr("Delete")
        destructive: true
        onAnswered: yes => {
            if (yes && root.pendingDeleteId !== "") {
                if (root.selectedId === root.pendingDeleteId)
                    root.selectedId = ""
                root.editor.deleteImage(root.pendingDeleteId)
            }
            root.pendingDeleteId = ""
        }
    }
}
