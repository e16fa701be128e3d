import QtQuick
import Pantrel.Ui

// A recipe image filling its box (cropped), decoded off the GUI thread at the size it is drawn,
// so drawing it scales nothing. Not kept in the pixmap cache: a page that leaves the reader's
// strip frees its pictures (the image provider keeps its own bounded cache of decoded images).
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
        // The box in device pixels: the provider scales the photo to cover it exactly. A
        // blurred picture is decoded tiny and drawn smoothly scaled up.
        readonly property int boxWidth: root.blurred ? 32 : Math.ceil(root.width * Screen.devicePixelRatio)
        readonly property int boxHeight: root.blurred ? 32 : Math.ceil(root.height * Screen.devicePixelRatio)
        sourceSize: Qt.size(boxWidth, boxHeight)
        // Nothing is asked for before the box has its size (a photo decoded at full size, or
        // twice while the layout settles).
        source: root.imageId !== "" && root.width > 0 && root.height > 0
                ? "image://recipe-image/" + root.imageId : ""
        smooth: true
    }
}
