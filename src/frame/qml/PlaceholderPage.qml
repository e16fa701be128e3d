import QtQuick
import Pantrel.Ui

// A page that is not built yet: an empty page carrying its name.
Item {
    id: root
    objectName: "page"
    property string name
    property real topInset: 0
    Accessible.role: Accessible.Pane
    Accessible.name: name

    Text {
        x: 2 * Theme.rem
        y: root.topInset + Theme.rem
        text: root.name
        font.family: Theme.serif
        font.pixelSize: Theme.text3xl
        font.bold: true
        color: Theme.foreground
    }
}
