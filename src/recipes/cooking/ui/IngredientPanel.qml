import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pantrel.Ui
import Pantrel.Cooking

// The ingredients beside the steps: ticked count, servings, and the lines to tick off.
Rectangle {
    id: root
    property CookingSession session
    color: Theme.sidebar

    Rectangle { anchors.right: parent.right; width: 1; height: parent.height; color: Theme.border }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            Text {
                Layout.fillWidth: true
                text: qsTr("Ingredients")
                color: Theme.foreground
                font.family: Theme.serif
                font.pixelSize: Theme.textLg
                font.weight: Font.DemiBold
            }
            Text {
                objectName: "tickedCount"
                text: qsTr("%1/%2 done").arg(root.session.tickedCount).arg(root.session.panelLines.length)
                color: Theme.mutedForeground
                font.family: Theme.sans
                font.pixelSize: Theme.textXs
            }
        }

        RowLayout {
            objectName: "servingsControl"
            visible: root.session.scalable
            Layout.fillWidth: true
            spacing: 6
            Text {
                text: qsTr("Servings:")
                color: Theme.foreground
                font.family: Theme.sans
                font.pixelSize: Theme.textSm
            }
            AppButton {
                objectName: "servingsDown"
                variant: "outline"
                implicitWidth: 28
                implicitHeight: 28
                text: "-"
                focusPolicy: Qt.NoFocus
                enabled: root.session.chosenServings > 1
                onClicked: root.session.decreaseServings()
            }
            Text {
                objectName: "servingsValue"
                text: root.session.chosenServings
                color: Theme.foreground
                font.family: Theme.sans
                font.pixelSize: Theme.textSm
                font.weight: Font.DemiBold
            }
            AppButton {
                objectName: "servingsUp"
                variant: "outline"
                implicitWidth: 28
                implicitHeight: 28
                text: "+"
                focusPolicy: Qt.NoFocus
                onClicked: root.session.increaseServings()
            }
            Badge {
                objectName: "servingsBadge"
                // Kept in the row and faded in: turned visible later, it was left unplaced
                // at the row's start, over the "Servings:" label.
                opacity: root.session.chosenServings !== root.session.recipeServings ? 1 : 0
                text: root.session.recipeServings + "x → " + root.session.chosenServings + "x"
            }
            Item { Layout.fillWidth: true }
        }

        Separator { Layout.fillWidth: true }

        ListView {
            objectName: "panelLines"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 2
            model: root.session.panelLines
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ThinScrollBar {}
            delegate: Rectangle {
                id: line
                required property var modelData
                width: ListView.view.width
                height: lineText.implicitHeight + 16
                radius: Theme.radius - 4
                color: area.containsMouse ? Theme.muted : "transparent"
                Accessible.role: Accessible.CheckBox
                Accessible.checked: modelData.ticked
                Accessible.name: modelData.text
                Rectangle {
                    id: box
                    x: 8
                    anchors.verticalCenter: parent.verticalCenter
                    width: 18
                    height: 18
                    radius: 4
                    color: line.modelData.ticked ? Theme.primary : "transparent"
                    border.width: 1.5
                    border.color: line.modelData.ticked ? Theme.primary : Theme.mutedForeground
                    Icon {
                        anchors.centerIn: parent
                        visible: line.modelData.ticked
                        name: "check"
                        size: 14
                        color: Theme.primaryForeground
                    }
                }
                Text {
                    id: lineText
                    anchors.left: box.right
                    anchors.leftMargin: 10
                    anchors.right: parent.right
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    wrapMode: Text.Wrap
                    text: line.modelData.text
                    font.strikeout: line.modelData.ticked
                    color: line.modelData.ticked ? Theme.mutedForeground : Theme.foreground
                    font.family: Theme.sans
                    font.pixelSize: Theme.textBase
                }
                MouseArea {
                    id: area
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.session.toggleIngredient(line.modelData.id)
                }
            }
        }
    }
}
