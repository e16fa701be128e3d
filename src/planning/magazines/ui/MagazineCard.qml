import QtQuick
import Pantrel.Ui

// A magazine as a portrait card (4:5): its cover, a dark gradient with the name and the count.
FocusScope {
    id: root
    property var magazine: ({})
    readonly property string name: magazine.name || ""
    readonly property int count: magazine.count || 0
    signal open()

    implicitHeight: width * 5 / 4
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: magazine.kind === "automatic" ? name : qsTr("Open %1 magazine").arg(name)
    Keys.onReturnPressed: root.open()
    Keys.onEnterPressed: root.open()

    Rectangle {
        id: frame
        anchors.fill: parent
        radius: Theme.radius
        color: Qt.tint(Theme.muted, "#20c4704f")
        clip: true
        scale: hover.hovered ? 1.02 : 1
        Behavior on scale { NumberAnimation { duration: 150 } }

        Icon {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -parent.height * 0.12
            visible: !cover.loaded
            name: "book-open"
            size: 36
            color: Theme.accent
            opacity: 0.7
        }
        MagazineImage {
            id: cover
            objectName: "magazineCover"
            anchors.fill: parent
            visible: root.magazine.coverImageId !== undefined && root.magazine.coverImageId !== ""
            color: "transparent"
            imageId: root.magazine.coverImageId || ""
            Accessible.role: Accessible.Graphic
            Accessible.name: qsTr("Cover for %1").arg(root.name)
        }
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: parent.height * 0.6
            gradient: Gradient {
                GradientStop { position: 0; color: "#00000000" }
                GradientStop { position: 1; color: "#cc1c140f" }
            }
        }
        Column {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 12 }
            spacing: 2
            Text {
                objectName: "magazineName"
                width: parent.width
                text: root.name
                color: "white"
                font.family: Theme.serif
                // A word wider than the card (long compounds, as German has) makes the name
                // smaller rather than break inside the word; 5 % room, as hinting widens
                // glyphs at another size.
                font.pixelSize: Math.max(10, Math.min(Theme.textBase,
                    Math.floor(Theme.textBase * 0.95 * width / Math.max(1, widestWord))))
                font.weight: Font.DemiBold
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                // Measured again once the metrics have their font (and when it changes).
                readonly property real widestWord: nameMetrics.font.pixelSize > 0
                    ? Math.max(0, ...root.name.split(/\s+/).map(w => nameMetrics.advanceWidth(w)))
                    : 0
                FontMetrics {
                    id: nameMetrics
                    font.family: Theme.serif
                    font.pixelSize: Theme.textBase
                    font.weight: Font.DemiBold
                }
            }
            Text {
                objectName: "magazineCount"
                text: qsTr("%n recipes", "", root.count)
                color: "#e6ffffff"
                font.family: Theme.sans
                font.pixelSize: Theme.textXs
            }
        }
    }
    // Rounds the picture's corners (clip only cuts to the rectangle) and rings the focus.
    Rectangle {
        anchors.fill: frame
        anchors.margins: -Theme.radius
        radius: Theme.radius * 2
        color: "transparent"
        border.width: Theme.radius
        border.color: Theme.background
        scale: frame.scale
    }
    Rectangle {
        anchors.fill: frame
        anchors.margins: -3
        radius: Theme.radius + 3
        color: "transparent"
        border.width: 2
        border.color: Theme.primary
        visible: root.activeFocus
    }
    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
    TapHandler { onTapped: { root.forceActiveFocus(); root.open() } }
}
