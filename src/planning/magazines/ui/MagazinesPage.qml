import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Pantrel.Ui
import Pantrel.Magazines
import Pantrel.Groceries
import Pantrel.MealPlans

// The Magazines page: stored magazines, then the automatic ones ("Discover"), as grids of
// cards; the creation dialog; the reader over the whole window; deletion with confirmation.
Item {
    id: root
    objectName: "page"
    readonly property string name: "Magazines"
    property real topInset: 0
    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Magazines")

    readonly property real windowWidth: Window.width > 0 ? Window.width : width
    readonly property int columns: windowWidth >= 1280 ? 7 : windowWidth >= 1024 ? 6 : 5
    readonly property bool hasStored: magazines.stored.length > 0
    readonly property bool hasDiscover: magazines.discover.length > 0
    // The magazine waiting for the answer of the delete confirmation.
    property string pendingDeleteId: ""

    MagazinesModel {
        id: magazines
        objectName: "magazinesModel"
    }

    function openReader(magazine) {
        readerLoader.magazine = magazine
        readerLoader.active = true
    }

    Flickable {
        id: flick
        objectName: "magazinesFlick"
        anchors.fill: parent
        anchors.topMargin: root.topInset
        contentWidth: width
        contentHeight: content.height + 2 * Theme.space(6)
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ThinScrollBar {}

        Column {
            id: content
            x: Theme.space(6)
            y: Theme.space(6)
            width: flick.width - 2 * Theme.space(6)
            spacing: Theme.space(6)

            Item {
                width: parent.width
                height: newButton.height
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Magazines")
                    font.family: Theme.serif
                    font.pixelSize: Theme.text3xl
                    font.bold: true
                    color: Theme.foreground
                }
                AppButton {
                    id: newButton
                    objectName: "newMagazineButton"
                    anchors.right: parent.right
                    text: qsTr("New")
                    iconName: "plus"
                    onClicked: createDialog.open()
                }
            }

            MagazineGrid {
                objectName: "storedSection"
                width: parent.width
                visible: root.hasStored
                title: qsTr("Your Magazines")
                columns: root.columns
                magazines: magazines.stored
                onOpen: magazine => root.openReader(magazine)
            }
            Separator {
                width: parent.width
                visible: root.hasStored && root.hasDiscover
            }
            MagazineGrid {
                objectName: "discoverSection"
                width: parent.width
                visible: root.hasDiscover
                title: qsTr("Discover")
                columns: root.columns
                magazines: magazines.discover
                onOpen: magazine => root.openReader(magazine)
            }

            Column {
                objectName: "magazinesEmpty"
                width: parent.width
                visible: magazines.ready && !root.hasStored && !root.hasDiscover
                topPadding: Theme.space(16)
                spacing: Theme.space(3)
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 64; height: 64; radius: 32
                    color: Theme.muted
                    Icon { anchors.centerIn: parent; name: "book-open"; size: 28; color: Theme.mutedForeground }
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("No magazines yet")
                    font.family: Theme.serif
                    font.pixelSize: Theme.textXl
                    font.weight: Font.DemiBold
                    color: Theme.foreground
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(parent.width, 28 * Theme.rem)
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: qsTr("Create your own magazine by selecting recipes, or add more recipes with tags to see auto-generated magazines.")
                    font.family: Theme.sans
                    font.pixelSize: Theme.textSm
                    color: Theme.mutedForeground
                }
                Item { width: 1; height: Theme.space(2) }
                AppButton {
                    objectName: "createFirstMagazineButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("Create Your First Magazine")
                    iconName: "sparkles"
                    onClicked: createDialog.open()
                }
            }
            // While the catalogue loads: card-shaped placeholders instead of an empty page.
            Grid {
                width: parent.width
                visible: !magazines.ready
                columns: root.columns
                spacing: Theme.space(4)
                Repeater {
                    model: root.columns
                    Skeleton {
                        width: (content.width - (root.columns - 1) * Theme.space(4)) / root.columns
                        height: width * 5 / 4
                    }
                }
            }
        }
    }

    CreateMagazineDialog {
        id: createDialog
        objectName: "createMagazineDialog"
        magazines: magazines
    }

    Loader {
        id: readerLoader
        objectName: "readerLoader"
        property var magazine: ({})
        active: false
        sourceComponent: MagazineReader {
            magazine: readerLoader.magazine
            magazines: magazines
            keysBlocked: groceryDialog.visible || scheduleDialog.visible
            onEnded: readerLoader.active = false
            onAddToGroceryRequested: page => groceryDialog.openFor(page.id, page.title, page.lines)
            onScheduleMealRequested: page => {
                scheduleDialog.recipeId = page.id
                scheduleDialog.recipeTitle = page.title
                scheduleDialog.open()
            }
            onDeleteRequested: {
                root.pendingDeleteId = readerLoader.magazine.id
                dismiss()
                confirmDelete.ask(qsTr("Are you sure you want to delete this magazine? This action cannot be undone. The recipes themselves will not be deleted."))
            }
        }
    }

    // The recipe pages' actions, opened over the reader.
    AddToGroceryListDialog {
        id: groceryDialog
        z: 2
    }
    ScheduleMealDialog {
        id: scheduleDialog
        z: 2
    }

    ConfirmDialog {
        id: confirmDelete
        objectName: "deleteMagazineDialog"
        title: qsTr("Delete Magazine")
        confirmText: qsTr("Delete")
        destructive: true
        onAnswered: yes => {
            if (yes)
                magazines.deleteMagazine(root.pendingDeleteId)
            root.pendingDeleteId = ""
        }
    }
}
