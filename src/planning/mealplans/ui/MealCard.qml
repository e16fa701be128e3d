import QtQuick
import Pantrel.Ui
import Pantrel.Library

// A meal in the day detail: the recipe's first image (or a tile in the meal type's colours
// with its letter), the name on up to two lines and, on hover, "Remove meal".
Rectangle {
    id: root
    required property var meal
    signal openRequested(string recipeId)
    signal removeRequested(string id)

    readonly property var colours: Theme.mealTypes[meal.mealType] || { "text": Theme.foreground, "background": Theme.muted }
    height: 80
    radius: Theme.radius
    color: hover.hovered ? Theme.muted : Theme.card
    border.color: Theme.border
    Accessible.role: Accessible.Button
    Accessible.name: meal.recipeName

    HoverHandler { id: hover }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: root.openRequested(root.meal.recipeId)
    }

    Rectangle {
        id: tile
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 56
        height: 56
        radius: Theme.radius - 2
        color: root.colours.background
        visible: root.meal.imageId === ""
        Text {
            anchors.centerIn: parent
            text: root.meal.letter
            color: root.colours.text
            font.family: Theme.sans
            font.pixelSize: Theme.textXl
            font.bold: true
        }
    }
    RecipeThumbnail {
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 56
        height: 56
        visible: root.meal.imageId !== ""
        imageId: root.meal.imageId
        iconSize: 20
        surround: root.color
    }
    Text {
        anchors.left: tile.right
        anchors.leftMargin: 12
        anchors.right: removeButton.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: root.meal.recipeName
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        color: Theme.foreground
        font.family: Theme.sans
        font.pixelSize: Theme.textSm
        font.weight: Font.Medium
    }
    AppButton {
        id: removeButton
        objectName: "removeMealButton"
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        opacity: hover.hovered || activeFocus ? 1 : 0
        variant: "ghost"
        iconName: "trash-2"
        label: qsTr("Remove meal")
        onClicked: root.removeRequested(root.meal.id)
    }
}
