import QtQuick
import Pantrel.Ui

// The application mark: a rounded square bearing the chef's-hat glyph.
Rectangle {
    property int size: 96
    width: size
    height: size
    radius: size * 0.22
    color: Theme.splash
    Icon {
        anchors.centerIn: parent
        name: "chef-hat"
        size: parent.size * 0.58
        color: Theme.mark
    }
}
