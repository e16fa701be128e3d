import QtQuick
import QtQuick.Controls
import Pantrel.Ui
import Pantrel.RecipeView

// The recipe's main image, or an empty dashed tile that uploads the first image.
Item {
    id: root
    required property RecipeEditorModel editor
    signal manageRequested()

    readonly property bool empty: editor.imageCount === 0
    implicitWidth: 192
    implicitHeight: 192

    HoverHandler { id: hover }

    // Empty: a dashed tile with a picture icon; clicking it uploads.
    Rectangle {
        anchors.fill: parent
        visible: root.empty
        radius: Theme.radius
        color: emptyArea.containsMouse ? Theme.muted : "transparent"
        DashedFrame {
            anchors.fill: parent
            color: Theme.border
            radius: Theme.radius
        }
        Icon {
            anchors.centerIn: parent
            visible: !upload.visible
            name: "image"
            size: 40
            color: Theme.mutedForeground
        }
        MouseArea {
            id: emptyArea
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: root.editor.uploadFirstImage()
        }
        AppButton {
            id: upload
            objectName: "uploadImageButton"
            anchors.centerIn: parent
            visible: hover.hovered || activeFocus || root.editor.uploading
            variant: "secondary"
            iconName: "upload"
            label: qsTr("Upload recipe image")
            enabled: !root.editor.uploading
            onClicked: root.editor.uploadFirstImage()
        }
    }

    // Filled: the main image; clicking opens the image dialog.
    Rectangle {
        anchors.fill: parent
        visible: !root.empty
        radius: Theme.radius
        color: Theme.muted
        clip: true
        Image {
            anchors.fill: parent
            source: root.editor.mainImageId ? "image://recipe-image/" + root.editor.mainImageId : ""
            sourceSize: Qt.size(width * 2, height * 2)
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
            Accessible.name: qsTr("Recipe image")
        }
        Badge {
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 8
            visible: root.editor.imageCount > 1
            text: root.editor.imageCount
            color: "#b3000000"
            textColor: "white"
        }
        Rectangle {
            anchors.fill: parent
            color: "#66000000"
            visible: hover.hovered || manage.activeFocus
        }
        AppButton {
            id: manage
            objectName: "manageImagesButton"
            anchors.centerIn: parent
            visible: hover.hovered || activeFocus
            variant: "secondary"
            iconName: "images"
            text: root.editor.imageCount > 1 ? qsTr("Manage Images") : qsTr("Edit Image")
            onClicked: root.manageRequested()
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: root.manageRequested()
        }
    }
}
