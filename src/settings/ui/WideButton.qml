import QtQuick
import Pantrel.Ui

// A full-width button with its icon and text centred.
AppButton {
    implicitWidth: Math.max(64, contentItem.implicitWidth + 28)
    leftPadding: Math.max(14, (width - contentItem.implicitWidth) / 2)
    rightPadding: leftPadding
}
