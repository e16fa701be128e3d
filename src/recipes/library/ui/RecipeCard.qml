import QtQuick
import Pantrel.Ui

// One recipe in the grid: the square main image, the title on at most two lines and the
// small rating control. A card whose recipe is not in the catalogue yet is a grey block.
// Cells must leave at least Theme.radius between cards: the corner mask reaches that far.
Item {
    id: root
    property string recipeId
    property string title
    property int rating
    property string imageId
    property bool loaded: true
    signal open()
    signal rate(int value)

    Accessible.role: Accessible.Button
    Accessible.name: title
    activeFocusOnTab: loaded
    Keys.onReturnPressed: root.open()
    Keys.onSpacePressed: root.open()

    Item {
        anchors.fill: parent
        visible: root.loaded

        Rectangle {
            anchors.fill: parent
            color: Theme.card
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: root.open()
        }
        HoverHandler { id: hover }

        RecipeThumbnail {
            id: thumbnail
            width: parent.width
            height: width
            imageId: root.imageId
            roundCorners: false
            iconSize: Math.min(48, width / 4)
        }
        Column {
            anchors.top: thumbnail.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 12
            spacing: 8
            Text {
                width: parent.width
                height: 2 * 18
                text: root.title
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                lineHeightMode: Text.FixedHeight
                lineHeight: 18
                color: Theme.foreground
                font.family: Theme.sans
                font.pixelSize: Theme.textSm
                font.weight: Font.DemiBold
            }
            RatingControl {
                objectName: "cardRating"
                small: true
                value: root.rating
                onCommitted: value => root.rate(value)
            }
        }
        // Rounds the card: paints outside its rounded shape in the page colour, then the border.
        Rectangle {
            anchors.fill: parent
            anchors.margins: -Theme.radius
            radius: Theme.radius * 2
            color: "transparent"
            border.width: Theme.radius
            border.color: Theme.background
        }
        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: "transparent"
            border.width: root.activeFocus ? 2 : 1
            border.color: root.activeFocus ? Theme.primary
                        : hover.hovered ? Qt.darker(Theme.border, 1.15) : Theme.border
        }
    }

    Rectangle {
        anchors.fill: parent
        visible: !root.loaded
        radius: Theme.radius
        color: Theme.muted
    }
}
