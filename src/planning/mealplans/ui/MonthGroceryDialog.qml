import QtQuick
import QtQuick.Controls
import Pantrel.Ui
import Pantrel.MealPlans
import Pantrel.Groceries

// "Add to Grocery List" for the month shown: the scheduled recipes of first..last (one
// title per scheduled item) and the list choice; choosing a list adds every entry's lines.
AppDialog {
    id: root
    objectName: "monthGroceryDialog"
    property string first
    property string last
    property string spaceId // whose plan: a shared space, or "" for the person's own

    title: qsTr("Add to Grocery List")
    description: qsTr("Add %1 ingredients from %2 scheduled recipes to a grocery list")
                 .arg(groceries.ingredientCount).arg(groceries.recipeCount)
    onAboutToShow: {
        groceries.load(root.first, root.last)
        choice.reset()
    }

    MonthGroceryModel {
        id: groceries
        objectName: "monthGroceryModel"
        spaceId: root.spaceId
    }

    Column {
        width: parent.width
        spacing: 8
        Text {
            text: qsTr("Recipes to add:")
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
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.family: Theme.sans
                        font.pixelSize: Theme.textSm
                        color: Theme.mutedForeground
                    }
                }
            }
        }
        Separator { width: parent.width }
        GroceryListChoice {
            id: choice
            objectName: "monthGroceryChoice"
            width: parent.width
            enabled: !groceries.loading
            onListChosen: listId => {
                groceries.addToList(listId)
                root.close()
            }
        }
    }
}
