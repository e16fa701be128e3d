import QtQuick
import QtQuick.Controls
import Pantrel.Ui

// One recipe as a magazine page: the collage with the page number, then rating and time,
// the grocery and meal-plan actions, title, tags, ingredients and the method (read-only).
// From 1024 px the collage fills the left half and the text scrolls in the right half; below,
// the collage is a square on top and the whole page scrolls.
Item {
    id: root
    objectName: "readerRecipePage"
    property var page: ({})
    property int pageNumber: 1
    property bool wide: true
    signal clickedRecipe(string id)
    signal addToGrocery(var page)
    signal scheduleMeal(var page)

    readonly property real collageSide: Math.min(width - 2 * Theme.space(8), 40 * Theme.rem)

    // A click anywhere else on the page passes the recipe on.
    TapHandler { onTapped: root.clickedRecipe(root.page.id || "") }

    Item {
        id: wideCollage
        visible: root.wide
        width: root.wide ? root.width / 2 : 0
        height: root.height
        Loader {
            anchors.fill: parent
            active: root.wide
            sourceComponent: collageComponent
        }
    }

    Flickable {
        id: flick
        objectName: "recipePageFlick"
        x: root.wide ? root.width / 2 : 0
        width: root.wide ? root.width / 2 : root.width
        height: root.height
        contentWidth: width
        contentHeight: body.height + Theme.space(20)
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ThinScrollBar {}

        Column {
            id: body
            x: Theme.space(8)
            y: Theme.space(8)
            width: flick.width - 2 * Theme.space(8)
            spacing: Theme.space(4)
            TapHandler { onTapped: root.clickedRecipe(root.page.id || "") }

            Loader {
                active: !root.wide
                visible: active
                anchors.horizontalCenter: parent.horizontalCenter
                width: root.collageSide
                height: active ? root.collageSide : 0
                sourceComponent: collageComponent
            }

            Item {
                width: parent.width
                height: 36
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Theme.space(4)
                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: (root.page.rating || 0) > 0
                        spacing: 4
                        Text { text: "★"; color: Theme.primary; font.pixelSize: Theme.textBase }
                        Text {
                            objectName: "recipePageRating"
                            text: (root.page.rating || 0) + "/10"
                            color: Theme.foreground
                            font.family: Theme.sans
                            font.pixelSize: Theme.textSm
                            font.weight: Font.Medium
                        }
                    }
                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: (root.page.timeText || "") !== ""
                        spacing: 4
                        Icon { anchors.verticalCenter: parent.verticalCenter; name: "clock"; size: 14; color: Theme.mutedForeground }
                        Text {
                            text: root.page.timeText || ""
                            color: Theme.mutedForeground
                            font.family: Theme.sans
                            font.pixelSize: Theme.textSm
                        }
                    }
                }
                Row {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    AppButton {
                        objectName: "addToGroceryButton"
                        variant: "ghost"
                        iconName: "shopping-basket"
                        label: qsTr("Add to grocery list")
                        onClicked: root.addToGrocery(root.page)
                    }
                    AppButton {
                        objectName: "scheduleMealButton"
                        variant: "ghost"
                        iconName: "calendar"
                        label: qsTr("Schedule meal")
                        onClicked: root.scheduleMeal(root.page)
                    }
                }
            }

            Text {
                objectName: "recipePageTitle"
                width: parent.width
                wrapMode: Text.Wrap
                text: root.page.title || ""
                font.family: Theme.serif
                font.pixelSize: 36
                font.bold: true
                color: Theme.foreground
            }
            Rectangle { width: 48; height: 3; radius: 1.5; color: Theme.primary }
            Flow {
                width: parent.width
                spacing: 6
                visible: (root.page.tags || []).length > 0
                Repeater {
                    model: root.page.tags || []
                    Badge { required property string modelData; text: modelData }
                }
            }

            Text {
                topPadding: Theme.space(2)
                text: qsTr("Ingredients")
                font.family: Theme.sans
                font.pixelSize: Theme.textSm
                font.weight: Font.DemiBold
                font.capitalization: Font.SmallCaps
                font.letterSpacing: 2
                color: Theme.accent
            }
            Column {
                width: parent.width
                spacing: 6
                Repeater {
                    model: root.page.ingredients || []
                    Item {
                        required property string modelData
                        width: parent.width
                        height: line.height
                        Rectangle { x: 2; y: 8; width: 5; height: 5; radius: 2.5; color: Theme.primary }
                        Text {
                            id: line
                            x: 16
                            width: parent.width - 16
                            wrapMode: Text.Wrap
                            text: modelData
                            textFormat: Text.PlainText
                            font.family: Theme.sans
                            font.pixelSize: Theme.textBase
                            color: Theme.foreground
                        }
                    }
                }
            }

            Text {
                topPadding: Theme.space(2)
                visible: (root.page.methodHtml || "") !== ""
                text: qsTr("Method")
                font.family: Theme.sans
                font.pixelSize: Theme.textSm
                font.weight: Font.DemiBold
                font.capitalization: Font.SmallCaps
                font.letterSpacing: 2
                color: Theme.accent
            }
            Text {
                objectName: "recipePageMethod"
                width: parent.width
                visible: text !== ""
                wrapMode: Text.Wrap
                textFormat: Text.RichText
                text: root.page.methodHtml || ""
                font.family: Theme.sans
                font.pixelSize: Theme.textBase
                lineHeight: 1.2
                color: Theme.foreground
            }
        }
    }

    Component {
        id: collageComponent
        Item {
            clip: true
            PictureCollage {
                objectName: "pictureCollage"
                anchors.fill: parent
                imageIds: root.page.imageIds || []
                layout: root.page.layout || "none"
            }
            Text {
                objectName: "pageNumber"
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.margins: Theme.space(4)
                text: root.pageNumber
                font.family: Theme.serif
                font.pixelSize: 96
                font.bold: true
                color: "white"
                opacity: 0.35
                style: Text.Outline
                styleColor: "#33000000"
            }
        }
    }
}
