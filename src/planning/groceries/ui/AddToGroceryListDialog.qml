import QtQuick
import Pantrel.Ui
import Pantrel.Groceries

// "Add to Grocery List" for one recipe: openFor(recipeId, title, lines) shows it; choosing
// or creating a list adds the lines as they are written (no scaling) and closes. No
// notification follows: the rows show on the Groceries page.
AppDialog {
    id: root
    objectName: "addToGroceryListDialog"
    property string recipeId
    property string recipeTitle
    property var ingredientLines: []

    function openFor(id, title, lines) {
        recipeId = id
        recipeTitle = title
        ingredientLines = lines || []
        choice.reset()
        open()
    }

    title: qsTr("Add to Grocery List")
    description: qsTr("Add %n ingredients from \"%1\" to a grocery list", "",
                      ingredientLines.length).arg(recipeTitle)

    GroceryListChoice {
        id: choice
        width: parent.width
        onListChosen: listId => {
            choice.lists.addRecipeLines(listId, root.recipeId, root.recipeTitle,
                                        root.ingredientLines)
            root.close()
        }
    }
}
