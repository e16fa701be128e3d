import QtQuick
import Pantrel.Ui

// A recipe page's pictures laid out by count (the layout name comes from the model):
// none, single, pair, leftThirds (one large left, two stacked right) or topSixty (one over
// the top 60 %, up to three below; the third of those shows "+k" for the rest).
Item {
    id: root
    property var imageIds: []
    property string layout: "none"
    readonly property int gap: 3
    readonly property int extra: Math.max(0, imageIds.length - 4)

    Rectangle {
        anchors.fill: parent
        visible: root.layout === "none"
        color: Theme.muted
        Icon { anchors.centerIn: parent; name: "book-open"; size: 56; color: Theme.mutedForeground; opacity: 0.6 }
    }
    MagazineImage {
        visible: root.layout === "single"
        anchors.fill: parent
        imageId: visible ? root.imageIds[0] : ""
    }
    Row {
        visible: root.layout === "pair"
        anchors.fill: parent
        spacing: root.gap
        Repeater {
            model: root.layout === "pair" ? 2 : 0
            MagazineImage {
                required property int index
                width: (root.width - root.gap) / 2
                height: root.height
                imageId: root.imageIds[index]
            }
        }
    }
    Item {
        visible: root.layout === "leftThirds"
        anchors.fill: parent
        MagazineImage {
            width: (root.width - root.gap) * 2 / 3
            height: root.height
            imageId: parent.visible ? root.imageIds[0] : ""
        }
        Column {
            x: (root.width - root.gap) * 2 / 3 + root.gap
            spacing: root.gap
            Repeater {
                model: root.layout === "leftThirds" ? 2 : 0
                MagazineImage {
                    required property int index
                    width: (root.width - root.gap) / 3
                    height: (root.height - root.gap) / 2
                    imageId: root.imageIds[index + 1]
                }
            }
        }
    }
    Item {
        visible: root.layout === "topSixty"
        anchors.fill: parent
        MagazineImage {
            width: root.width
            height: root.height * 0.6
            imageId: parent.visible ? root.imageIds[0] : ""
        }
        Row {
            id: lower
            y: root.height * 0.6 + root.gap
            spacing: root.gap
            readonly property int tiles: Math.min(3, root.imageIds.length - 1)
            Repeater {
                model: root.layout === "topSixty" ? lower.tiles : 0
                MagazineImage {
                    required property int index
                    width: (root.width - (lower.tiles - 1) * root.gap) / lower.tiles
                    height: root.height * 0.4 - root.gap
                    imageId: root.imageIds[index + 1]
                    Rectangle {
                        anchors.fill: parent
                        visible: index === 2 && root.extra > 0
                        color: "#99000000"
                        Row {
                            anchors.centerIn: parent
                            spacing: 6
                            Icon { anchors.verticalCenter: parent.verticalCenter; name: "images"; size: 20; color: "white" }
                            Text {
                                objectName: "collageMore"
                                anchors.verticalCenter: parent.verticalCenter
                                text: "+" + root.extra
                                color: "white"
                                font.family: Theme.sans
                                font.pixelSize: Theme.textXl
                                font.weight: Font.DemiBold
                            }
                        }
                    }
                }
            }
        }
    }
}
