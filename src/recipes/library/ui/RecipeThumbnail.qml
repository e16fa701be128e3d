import QtQuick
import Pantrel.Ui

// A recipe's main image cropped to a square, loaded off the GUI thread at the drawn size;
// the placeholder icon shows while there is none or it is still loading.
Rectangle {
    id: root
    property string imageId
    // The colour around the item: it rounds the image's corners.
    property color surround: Theme.card
    property int iconSize: 32
    // Off where the parent rounds the corners itself.
    property bool roundCorners: true

    color: Theme.muted
    radius: roundCorners ? Theme.radius : 0

    Image {
        id: image
        anchors.fill: parent
        asynchronous: true
        fillMode: Image.PreserveAspectCrop
        // Whole steps of 32 px, so small resizes reuse the same thumbnail.
        readonly property int edge: Math.max(32, Math.ceil(root.width * Screen.devicePixelRatio / 32) * 32)
        sourceSize: Qt.size(edge, edge)
        source: root.imageId !== "" ? "image://recipe-image/" + root.imageId : ""
        smooth: true
    }
    Icon {
        anchors.centerIn: parent
        visible: image.status !== Image.Ready
        name: "chef-hat"
        size: root.iconSize
        color: Theme.mutedForeground
        opacity: 0.6
    }
    // Paints the corners outside the rounded shape in the surrounding colour.
    Rectangle {
        visible: root.roundCorners
        anchors.fill: parent
        anchors.margins: -root.radius
        radius: root.radius * 2
        color: "transparent"
        border.width: root.radius
        border.color: root.surround
    }
}
