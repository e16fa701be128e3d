import QtQuick
import QtQuick.Layouts
import Pantrel.Ui

// A preference: its label and one-line explanation at the left, the control at the right,
// both centred on the row.
Item {
    id: root
    property string label
    property string explanation
    default property alias control: slot.data
    implicitHeight: Math.max(texts.implicitHeight, slot.implicitHeight)

    ColumnLayout {
        id: texts
        anchors.left: parent.left
        anchors.right: slot.left
        anchors.rightMargin: Theme.space(4)
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        Text {
            Layout.fillWidth: true
            text: root.label
            wrapMode: Text.Wrap
            font.family: Theme.sans
            font.pixelSize: Theme.textSm
            font.weight: Font.Medium
            color: Theme.foreground
        }
        Text {
            Layout.fillWidth: true
            text: root.explanation
            wrapMode: Text.Wrap
            font.family: Theme.sans
            font.pixelSize: Theme.textXs
            color: Theme.mutedForeground
        }
    }
    Row {
        id: slot
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
    }
}
