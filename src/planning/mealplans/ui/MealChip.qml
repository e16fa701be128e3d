import QtQuick
import Pantrel.Ui

// One meal in a month cell: the meal type's letter in its colour and the recipe name on one
// line; on hover (wide windows) a button that removes the meal.
Rectangle {
    id: root
    // {id, recipeName, mealType, letter}, or null for an unused slot (hidden).
    property var meal: null
    property bool hoverActions: true
    signal removeRequested(string id)

    readonly property var colours: (meal && Theme.mealTypes[meal.mealType]) || { "text": Theme.foreground, "background": Theme.muted }
    visible: meal !== null
    height: 19
    radius: 4
    color: colours.background
    Accessible.role: Accessible.StaticText
    Accessible.name: meal ? meal.recipeName : ""

    HoverHandler { id: hover }

    Text {
        id: letter
        x: 5
        anchors.verticalCenter: parent.verticalCenter
        text: root.meal ? root.meal.letter : ""
        textFormat: Text.PlainText
        color: root.colours.text
        font.family: Theme.sans
        font.pixelSize: 11
        font.bold: true
    }
    Text {
        anchors.left: letter.right
        anchors.leftMargin: 4
        anchors.right: removeButton.visible ? removeButton.left : parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        text: root.meal ? root.meal.recipeName : ""
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
        color: Theme.foreground
        font.family: Theme.sans
        font.pixelSize: Theme.textXs
    }
    Loader {
        id: removeButton
        active: root.hoverActions && hover.hovered
        visible: active
        anchors.right: parent.right
        anchors.rightMargin: 2
        anchors.verticalCenter: parent.verticalCenter
        width: 16
        height: 16
        sourceComponent: Rectangle {
            objectName: "removeMealChip"
            radius: 3
            color: removeArea.containsMouse ? Qt.darker(root.colours.background, 1.1) : "transparent"
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Delete meal")
            Icon {
                anchors.centerIn: parent
                name: "x"
                size: 12
                color: Theme.mutedForeground
            }
            MouseArea {
                id: removeArea
                anchors.fill: parent
                hoverEnabled: true
                onClicked: root.removeRequested(root.meal.id)
            }
        }
    }
}
