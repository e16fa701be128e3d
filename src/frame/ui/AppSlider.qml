import QtQuick
import QtQuick.Controls

// A slider of the kit: a thin track filled in the primary colour up to a round handle.
// `marks` are labels shown under the track at their values ({value, text}).
Slider {
    id: root
    property var marks: []
    implicitHeight: marks.length > 0 ? 40 : 20
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    topPadding: 0
    bottomPadding: marks.length > 0 ? 20 : 0
    leftPadding: 8
    rightPadding: 8

    background: Item {
        x: root.leftPadding
        y: root.topPadding + root.availableHeight / 2 - 3
        width: root.availableWidth
        height: 6
        Rectangle {
            anchors.fill: parent
            radius: 3
            color: Theme.secondary
        }
        Rectangle {
            width: root.visualPosition * parent.width
            height: parent.height
            radius: 3
            color: Theme.primary
        }
        Repeater {
            model: root.marks
            delegate: Text {
                required property var modelData
                readonly property real at: (modelData.value - root.from) / (root.to - root.from)
                x: Math.max(-root.leftPadding,
                            Math.min(parent.width - width + root.rightPadding,
                                     at * parent.width - width / 2))
                y: 14
                text: modelData.text
                color: Theme.mutedForeground
                font.family: Theme.sans
                font.pixelSize: Theme.textXs
            }
        }
    }

    handle: Rectangle {
        x: root.leftPadding + root.visualPosition * root.availableWidth - width / 2
        y: root.topPadding + root.availableHeight / 2 - height / 2
        width: 18
        height: 18
        radius: 9
        color: Theme.card
        border.width: 2
        border.color: Theme.primary
        Rectangle {
            anchors.centerIn: parent
            width: parent.width + 6
            height: parent.height + 6
            radius: width / 2
            color: "transparent"
            border.width: 2
            border.color: Qt.rgba(0.77, 0.44, 0.31, 0.35)
            visible: root.visualFocus || root.pressed
        }
    }
}
