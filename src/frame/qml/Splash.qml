import QtQuick
import Pantrel.Ui

// Covers the window until the first page has its first data.
Rectangle {
    color: Theme.splash
    AppMark {
        anchors.centerIn: parent
        size: 96
    }
    MouseArea { anchors.fill: parent }  // nothing underneath is clickable yet
}
