import QtQuick

// Five stars worth two points each (half stars allowed) followed by "N/10". Hovering
// previews the value under the pointer; a press drags, a release or click commits, and
// committing the stored value again clears the rating to 0.
Item {
    id: root
    property int value
    property bool small: false
    signal committed(int value)

    readonly property int starSize: small ? 14 : 20
    readonly property int starSpacing: small ? 2 : 4
    readonly property color fillColor: "#e0a43a"
    readonly property color previewColor: Qt.lighter(fillColor, 1.3)
    readonly property color emptyColor: Theme.border

    property int hoverValue: -1
    readonly property int shownValue: hoverValue >= 0 ? hoverValue : value

    readonly property alias starsWidth: row.width
    implicitWidth: row.width + 6 + label.implicitWidth
    implicitHeight: Math.max(starSize, label.implicitHeight)

    Accessible.role: Accessible.Slider
    Accessible.name: qsTr("Rating")
    Accessible.description: root.shownValue + "/10"

    function valueAt(x: real): int {
        return Math.max(0, Math.min(10, Math.round(x / row.width * 10)))
    }

    function commit(v: int) {
        root.committed(v === root.value ? 0 : v)
    }

    Row {
        id: row
        anchors.verticalCenter: parent.verticalCenter
        spacing: root.starSpacing
        Repeater {
            model: 5
            delegate: Item {
                id: star
                required property int index
                // 0 empty, 1 half, 2 full
                readonly property int fill: Math.max(0, Math.min(2, root.shownValue - index * 2))
                width: root.starSize
                height: root.starSize

                StarShape {
                    anchors.fill: parent
                    fillColor: "transparent"
                    strokeColor: root.emptyColor
                }
                Item {
                    width: star.fill === 2 ? parent.width : star.fill === 1 ? parent.width / 2 : 0
                    height: parent.height
                    clip: true
                    StarShape {
                        width: star.width
                        height: star.height
                        fillColor: root.hoverValue >= 0 ? root.previewColor : root.fillColor
                        strokeColor: fillColor
                    }
                }
            }
        }
    }

    Text {
        id: label
        anchors.left: row.right
        anchors.leftMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        text: root.shownValue + "/10"
        color: root.hoverValue >= 0 ? Theme.mutedForeground : Theme.foreground
        font.family: Theme.sans
        font.pixelSize: root.small ? Theme.textXs : Theme.textSm
    }

    MouseArea {
        id: area
        x: row.x
        y: 0
        width: row.width
        height: root.height
        hoverEnabled: true
        preventStealing: true
        cursorShape: Qt.PointingHandCursor
        onPositionChanged: mouse => root.hoverValue = root.valueAt(mouse.x)
        onEntered: root.hoverValue = root.valueAt(mouseX)
        onExited: if (!pressed) root.hoverValue = -1
        onPressed: mouse => {
            mouse.accepted = true
            root.hoverValue = root.valueAt(mouse.x)
        }
        onReleased: mouse => {
            const v = root.valueAt(mouse.x)
            root.hoverValue = containsMouse ? v : -1
            root.commit(v)
        }
        onCanceled: root.hoverValue = -1
        // Clicks end here so a card under the control does not open.
        onClicked: mouse => mouse.accepted = true
    }
}
