import QtQuick
import Pantrel.Ui

// An icon button of the method toolbar; it leaves the keyboard focus in the editor.
AppButton {
    property bool active: false
    variant: active ? "secondary" : "ghost"
    focusPolicy: Qt.NoFocus
    width: 34
    height: 34
}
