import QtQuick
import QtQuick.Controls

// A thin rule between groups of an AppMenu.
MenuSeparator {
    topPadding: 4
    bottomPadding: 4
    leftPadding: 0
    rightPadding: 0
    contentItem: Rectangle {
        implicitWidth: 180
        implicitHeight: 1
        color: Theme.border
    }
}
