import QtQuick

// A small rounded label.
Rectangle {
    id: root
    property string text
    property color textColor: Theme.foreground
    color: Theme.secondary
    radius: height / 2
    implicitHeight: 22
    implicitWidth: label.implicitWidth + 16
    Text {
        id: label
        anchors.centerIn: parent
        text: root.text
        color: root.textColor
        font.family: Theme.sans
        font.pixelSize: Theme.textXs
        font.weight: Font.Medium
    }
}
