import QtQuick
import Pantrel.Ui

// The small label above a field.
Text {
    font.family: Theme.sans
    font.pixelSize: Theme.textSm
    font.weight: Font.Medium
    color: Theme.foreground
}
