import QtQuick
import Pantrel.Ui
import Pantrel.App

// The recipe library: search, filters, sort and the grid or list of recipes.
Item {
    id: root
    objectName: "page"
    readonly property string name: "Recipes"
    property real topInset: 0
    Accessible.role: Accessible.Pane
    Accessible.name: name
}
