import QtQuick
import Pantrel.Ui

// One recipe in the list: a 48 px thumbnail, the title, the time with a clock icon and up to
// two tags (then "+N"), and the small rating control at the end.
Item {
    id: root
    property string recipeId
    property string title
    property int rating
    property string imageId
    property string timeText
    property var tags: []
    property bool loaded: true
    signal open()
    signal rate(int value)

    implicitHeight: 72
    Accessible.role: Accessible.Button
    Accessible.name: title
    activeFocusOnTab: loaded
    Keys.onReturnPressed: root.open()
    Keys.onSpacePressed: root.open()

    Rectangle {
        anchors.fill: parent
        anchors.margins: 1
        color: root.activeFocus ? Theme.muted : Theme.card
    }
    MouseArea {
        anchors.fill: parent
        enabled: root.loaded
        cursorShape: Qt.PointingHandCursor
        onClicked: root.open()
    }

    RecipeThumbnail {
        id: thumbnail
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 48
        height: 48
        imageId: root.imageId
        surround: root.activeFocus ? Theme.muted : Theme.card
        iconSize: 20
        visible: root.loaded
    }
    Column {
        anchors.left: thumbnail.right
        anchors.leftMargin: 12
        anchors.right: rating.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        visible: root.loaded
        Text {
            width: parent.width
            text: root.title
            elide: Text.ElideRight
            maximumLineCount: 1
            color: Theme.foreground
            font.family: Theme.sans
            font.pixelSize: Theme.textSm
            font.weight: Font.DemiBold
        }
        Row {
            spacing: 8
            height: 20
            Row {
                visible: root.timeText !== ""
                spacing: 4
                anchors.verticalCenter: parent.verticalCenter
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "clock"
                    size: 12
                    color: Theme.mutedForeground
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.timeText
                    color: Theme.mutedForeground
                    font.family: Theme.sans
                    font.pixelSize: Theme.textXs
                }
            }
            Repeater {
                model: root.tags.slice(0, 2)
                delegate: Chip {
                    required property string modelData
                    anchors.verticalCenter: parent.verticalCenter
                    implicitHeight: 18
                    text: modelData
                }
            }
            Text {
                visible: root.tags.length > 2
                anchors.verticalCenter: parent.verticalCenter
                text: "+" + (root.tags.length - 2)
                color: Theme.mutedForeground
                font.family: Theme.sans
                font.pixelSize: Theme.textXs
            }
        }
    }
    RatingControl {
        id: rating
        objectName: "rowRating"
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        visible: root.loaded
        small: true
        value: root.rating
        onCommitted: value => root.rate(value)
    }
    // Grey bars while the recipe is not in the catalogue yet.
    Column {
        visible: !root.loaded
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        Rectangle { width: 220; height: 12; radius: 4; color: Theme.muted }
        Rectangle { width: 140; height: 10; radius: 4; color: Theme.muted }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.border
    }
}
