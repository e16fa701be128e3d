import QtQuick
import QtQuick.Controls

// Button of the kit: variant "primary", "secondary", "outline", "ghost" or "destructive".
// Without text it is an icon-only button whose tooltip and accessible name are `label`.
Button {
    id: root
    property string variant: "primary"
    property string iconName
    property string label: text
    property int iconSize: 16
    readonly property bool iconOnly: text === "" && iconName !== ""

    readonly property color fillColor: {
        switch (variant) {
        case "primary": return Theme.primary
        case "secondary": return Theme.secondary
        case "destructive": return Theme.destructive
        default: return "transparent"
        }
    }
    readonly property color textColor: {
        switch (variant) {
        case "primary":
        case "destructive": return Theme.primaryForeground
        default: return Theme.foreground
        }
    }

    implicitHeight: 36
    implicitWidth: iconOnly ? 36 : Math.max(64, contentItem.implicitWidth + leftPadding + rightPadding)
    leftPadding: iconOnly ? Math.max(0, (width - iconSize) / 2) : 14
    rightPadding: iconOnly ? 0 : 14
    font.family: Theme.sans
    font.pixelSize: Theme.textSm
    font.weight: Font.Medium
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.name: label

    ToolTip.visible: iconOnly && hovered && label !== ""
    ToolTip.delay: 0
    ToolTip.text: label

    contentItem: Row {
        spacing: 8
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.iconName !== ""
            name: root.iconName
            size: root.iconSize
            color: root.textColor
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.text !== ""
            text: root.text
            font: root.font
            color: root.textColor
            elide: Text.ElideRight
        }
    }

    background: Rectangle {
        radius: Theme.radius
        color: {
            if (!root.enabled)
                return root.fillColor
            if (root.down)
                return Qt.darker(root.fillColor === Qt.color("transparent") ? Theme.muted : root.fillColor, 1.08)
            if (root.hovered)
                return root.fillColor === Qt.color("transparent") ? Theme.muted : Qt.lighter(root.fillColor, 1.06)
            return root.fillColor
        }
        opacity: root.enabled ? 1 : 0.5
        border.width: root.variant === "outline" ? 1 : 0
        border.color: Theme.border
        Rectangle {
            anchors.fill: parent
            anchors.margins: -3
            radius: Theme.radius + 3
            color: "transparent"
            border.width: 2
            border.color: Theme.primary
            visible: root.visualFocus
        }
    }
}
