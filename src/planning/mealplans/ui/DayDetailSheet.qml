import QtQuick
import QtQuick.Controls
import Pantrel.Ui
import Pantrel.MealPlans

// The selected day, sliding in from the right: its meals by meal type as cards, or the
// empty texts; "Add Recipe" closes the sheet and opens the recipe picker for the day.
Sheet {
    id: root
    objectName: "dayDetail"
    required property MealPlanController plan
    signal addRecipe(string date)
    signal openRecipe(string recipeId)

    sheetEdge: "right"
    title: qsTr("Day detail")
    showTitle: false
    width: Math.min(380, parent ? parent.width : 380)

    Column {
        width: root.sheetContentWidth
        spacing: 16

        Column {
            width: parent.width
            spacing: 2
            Text {
                text: root.plan.selectedWeekday
                color: Theme.mutedForeground
                font.family: Theme.sans
                font.pixelSize: Theme.textXs
                font.weight: Font.DemiBold
                font.letterSpacing: 1
            }
            Text {
                objectName: "dayHeading"
                text: root.plan.selectedHeading
                color: Theme.foreground
                font.family: Theme.serif
                font.pixelSize: Theme.text2xl
                font.weight: Font.DemiBold
            }
        }

        Column {
            visible: root.plan.selectedCount === 0
            width: parent.width
            topPadding: 24
            bottomPadding: 24
            spacing: 6
            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "calendar"
                size: 32
                color: Theme.mutedForeground
                opacity: 0.6
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("No meals planned")
                color: Theme.foreground
                font.family: Theme.sans
                font.pixelSize: Theme.textBase
                font.weight: Font.Medium
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Add a recipe to get started")
                color: Theme.mutedForeground
                font.family: Theme.sans
                font.pixelSize: Theme.textSm
            }
        }

        Flickable {
            id: sections
            visible: root.plan.selectedCount > 0
            width: parent.width
            height: Math.min(contentHeight, root.height - 200)
            contentHeight: sectionColumn.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ThinScrollBar {}
            Column {
                id: sectionColumn
                width: parent.width
                spacing: 16
                Repeater {
                    model: root.plan.selectedSections
                    Column {
                        id: section
                        required property var modelData
                        width: sectionColumn.width
                        spacing: 8
                        Text {
                            text: section.modelData.title
                            color: Theme.mealTypes[section.modelData.mealType].text
                            font.family: Theme.sans
                            font.pixelSize: Theme.textXs
                            font.weight: Font.Bold
                            font.letterSpacing: 1
                        }
                        Repeater {
                            model: section.modelData.meals
                            MealCard {
                                required property var modelData
                                width: section.width
                                meal: modelData
                                onOpenRequested: recipeId => {
                                    root.close()
                                    root.openRecipe(recipeId)
                                }
                                onRemoveRequested: id => root.plan.removeMeal(id)
                            }
                        }
                    }
                }
            }
        }

        AppButton {
            objectName: "dayAddRecipe"
            width: parent.width
            variant: "primary"
            iconName: "plus"
            text: qsTr("Add Recipe")
            onClicked: {
                root.close()
                root.addRecipe(root.plan.selectedDate)
            }
        }
    }
}
