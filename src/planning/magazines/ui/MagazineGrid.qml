import QtQuick
import Pantrel.Ui

// One section of the page: a small-capitals heading over a grid of magazine cards.
Column {
    id: root
    property string title
    property var magazines: []
    property int columns: 6
    signal open(var magazine)

    spacing: Theme.space(3)
    Text {
        text: root.title
        font.family: Theme.sans
        font.pixelSize: Theme.textSm
        font.weight: Font.DemiBold
        font.capitalization: Font.SmallCaps
        font.letterSpacing: 1
        color: Theme.mutedForeground
    }
    Grid {
        id: grid
        width: root.width
        columns: root.columns
        spacing: Theme.space(4)
        readonly property real cellWidth: (width - (columns - 1) * spacing) / columns
        Repeater {
            model: root.magazines
            MagazineCard {
                objectName: "magazineCard"
                required property var modelData
                width: grid.cellWidth
                height: width * 5 / 4
                magazine: modelData
                onOpen: root.open(modelData)
            }
        }
    }
}
