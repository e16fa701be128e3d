import QtQuick
import QtQuick.Controls
import Pantrel.Ui
import Pantrel.MealPlans

// "Add to Grocery List" for the month shown: the scheduled recipes of first..last (one
// title per scheduled item) and the list choice; choosing a list adds every entry's lines.
AppDialog {
    id: root
    objectName: "monthGroceryDialog"
    property string first
    property string last

    title: "Add to Grocery List"
    description: "Add " + groceries.ingredientCount + " ingredients from " + groceries.recipeCount
                 + " scheduled recipes to a grocery list"
    onAboutToShow: groceries.load(root.first, root.last)

    MonthGroceryModel {
        id: groceries
        objectName: "monthGroceryModel"
    }

    Column {
        width: parent.width
        spacing: 8
        Text {
            text: "Recipes to add:"
            font.family: Theme.sans
            font.pixelSize: Theme.textSm
            font.weight: Font.Medium
            color: Theme.foreground
        }
        Flickable {
            width: parent.width
            height: Math.min(contentHeight, 160)
            contentHeight: titleColumn.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ThinScrollBar {}
            Column {
                id: titleColumn
                width: parent.width
                spacing: 2
                Repeater {
                    model: groceries.titles
                    Text {
                        required property string modelData
                        width: titleColumn.width
                        text: "\u2022 " + modelData
                        elide: Text.ElideRight
                        font.family: Theme.sans
                        font.pixelSize: Theme.textSm
                        color: Theme.mutedForeground
                    }
                }
            }
        }
    }
}
