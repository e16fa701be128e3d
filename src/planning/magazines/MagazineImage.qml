import QtQuick
import Pantrel.Ui

// A recipe image filling its box (cropped), decoded off the GUI thread at the drawn size. Not
// kept in the pixmap cache: a page that leaves the reader's strip frees its pictures (the
// image provider keeps its own bounded cache of decoded thumbnails).
Rectangle {
    id: root
    property string imageId
    property bool blurred: false
    readonly property bool loaded: image.status === Image.Ready
    color: Theme.muted
    clip: true

    Image {
        id: image
        anchors.fill: parent
        asynchronous: true
        cache: false
        fillMode: Image.PreserveAspectCrop
        // Whole steps of 64 px, so small resizes reuse the same decoded size; a blurred
        // picture is decoded tiny and drawn smoothly scaled up.
        readonly property int edge: root.blurred ? 32
            : Math.max(64, Math.ceil(Math.max(root.width, root.height) * Screen.devicePixelRatio / 64) * 64)
        sourceSize: Qt.size(edge, edge)
        source: root.imageId !== "" ? "image://recipe-image/" + root.imageId : ""
        smooth: true
    }
}
