import QtQuick
import Pantrel.Ui

// The label above a field of the creation dialog.
Text {
    font.family: Theme.sans
    font.pixelSize: Theme.textSm
    font.weight: Font.Medium
    color: Theme.foreground
}
