import QtQuick

// An outline icon from the icon set, tinted with any colour.
Image {
    id: root
    property string name
    property color color: Theme.foreground
    property int size: 20

    width: size
    height: size
    sourceSize: Qt.size(size * 2, size * 2)
    source: name ? "image://icon/" + name + "?color=" + encodeURIComponent(String(color)) : ""
    fillMode: Image.PreserveAspectFit
    smooth: true
    Accessible.ignored: true
}
