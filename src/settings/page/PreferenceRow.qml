import QtQuick
import QtQuick.Layouts
import Pantrel.Ui

// A preference: its label and one-line explanation at the left, the control at the right.
RowLayout {
    id: root
    property string label
    property string explanation
    default property alias control: slot.data
    spacing: Theme.space(4)

    ColumnLayout {
        Layout.fillWidth: true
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
    Item {
        id: slot
        Layout.alignment: Qt.AlignVCenter
        implicitWidth: childrenRect.width
        implicitHeight: childrenRect.height
    }
}
