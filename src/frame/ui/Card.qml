import QtQuick

// A surface in the card colour with the theme's border and radius.
Rectangle {
    color: Theme.card
    radius: Theme.radius
    border.width: 1
    border.color: Theme.border
}
