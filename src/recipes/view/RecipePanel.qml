import QtQuick
import Pantrel.Ui
import Pantrel.App

// The open recipe: a panel sliding in from the right over the library, itself the editor.
Item {
    id: root
    property string recipeId
}
