import QtQuick
import QtQuick.Layouts
import Pantrel.Ui

// One card of the settings page: icon and title, a description line, then its content.
Card {
    id: root
    property string title
    property string description
    property string iconName
    property bool danger: false
    default property alias content: body.data
    implicitHeight: column.implicitHeight + 2 * Theme.space(6)
    border.color: danger ? Qt.rgba(Theme.destructive.r, Theme.destructive.g, Theme.destructive.b, 0.5)
                         : Theme.border
    Accessible.role: Accessible.Grouping
    Accessible.name: title

    ColumnLayout {
        id: column
        x: Theme.space(6)
        y: Theme.space(6)
        width: root.width - 2 * Theme.space(6)
        spacing: Theme.space(4)

        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.space(1.5)
            Row {
                spacing: Theme.space(2)
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.iconName !== ""
                    name: root.iconName
                    size: 20
                    color: root.danger ? Theme.destructive : Theme.foreground
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.title
                    font.family: Theme.sans
                    font.pixelSize: Theme.textLg
                    font.weight: Font.DemiBold
                    color: root.danger ? Theme.destructive : Theme.foreground
                }
            }
            Text {
                Layout.fillWidth: true
                text: root.description
                wrapMode: Text.Wrap
                font.family: Theme.sans
                font.pixelSize: Theme.textSm
                color: Theme.mutedForeground
            }
        }
        ColumnLayout {
            id: body
            Layout.fillWidth: true
            spacing: Theme.space(3)
        }
    }
}
