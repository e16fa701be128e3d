import QtQuick
import QtQuick.Controls
import Pantrel.Ui
import Pantrel.Magazines

// The reader: a sheet over the whole window holding a strip of pages, the cover (position -1)
// and one page per recipe. Only the current page and its two neighbours have content, so pages
// far from the current one hold no pictures; a neighbour is built (and its pictures decoded)
// while the reader rests, so a turn only moves pages that are ready. Escape closes; Right or
// Space go on; Left goes back.
Popup {
    id: root
    objectName: "magazineReader"
    property var magazine: ({})
    property MagazinesModel magazines
    // The contents as they were when the reader opened.
    readonly property var recipeIds: magazine.recipeIds || []
    readonly property int count: recipeIds.length
    readonly property bool stored: magazine.kind === "smart" || magazine.kind === "manual"
    property int position: -1
    // The position the strip last came to rest on: pages next to it are built. It follows
    // `position` only once a turn ends, so nothing is built while pages slide.
    property int settled: -1
    readonly property bool wide: width >= 1024
    // A dialog opened from a page is in front: its fields keep Space, the arrows and Escape.
    property bool keysBlocked: false
    signal ended()
    signal deleteRequested()
    // The actions of a recipe page; the page opens their dialogs over the reader.
    signal addToGroceryRequested(var page)
    signal scheduleMealRequested(var page)

    parent: Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    modal: true
    closePolicy: Popup.NoAutoClose
    padding: 0
    Component.onCompleted: open()
    Overlay.modal: Rectangle { color: "#80000000" }

    enter: Transition {
        NumberAnimation { property: "x"; from: root.width; to: 0; duration: 300; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "x"; from: 0; to: root.width; duration: 300; easing.type: Easing.InCubic }
    }

    function goTo(next) {
        next = Math.max(-1, Math.min(count - 1, next))
        if (next === position)
            return
        position = next
        turn.to = (next + 1) * strip.width
        turn.restart()
    }
    // Puts the current page in view at once: after a resize, even in the middle of a turn
    // (whose target was computed for the old width).
    function snapToPosition() {
        turn.stop()
        strip.positionViewAtIndex(position + 1, ListView.Beginning)
        settled = position
    }
    function next() { goTo(position + 1) }
    function previous() { goTo(position - 1) }
    // Slides out, and ends 300 ms later.
    function dismiss() {
        if (endTimer.running)
            return
        close()
        endTimer.start()
    }

    Timer { id: endTimer; interval: 300; onTriggered: root.ended() }

    // Keys anywhere in the window while the reader is the top layer; a dialog opened from a
    // page keeps its keys (its text fields need Space and the arrows).
    Shortcut { sequence: "Escape"; enabled: root.opened && !root.keysBlocked; onActivated: root.dismiss() }
    Shortcut { sequences: ["Right", "Space"]; enabled: root.opened && !root.keysBlocked; onActivated: root.next() }
    Shortcut { sequence: "Left"; enabled: root.opened && !root.keysBlocked; onActivated: root.previous() }

    background: Rectangle { color: Theme.background }

    contentItem: Item {
        ListView {
            id: strip
            objectName: "readerStrip"
            anchors.fill: parent
            orientation: ListView.Horizontal
            interactive: false
            // One page on each side exists (as an empty cell until its content is wanted).
            cacheBuffer: Math.max(1, width)
            reuseItems: false
            boundsBehavior: Flickable.StopAtBounds
            // No pages until the strip has its width: zero-width pages would all fit in view,
            // and the view would build every one of them.
            model: width > 0 ? root.count + 1 : 0
            onCountChanged: Qt.callLater(root.snapToPosition)
            // After a resize the pages have their new width once the view has laid them out.
            onWidthChanged: Qt.callLater(root.snapToPosition)

            delegate: Item {
                id: cell
                required property int index
                // The current page, the one a turn goes to, and the neighbours of the page the
                // strip rests on. Neighbours are built in the background; the page a turn goes
                // to is finished at once if it is not ready yet.
                readonly property bool wanted: index - 1 === root.position
                                               || Math.abs(index - 1 - root.settled) <= 1
                readonly property bool urgent: index - 1 === root.position
                width: strip.width
                height: strip.height
                Loader {
                    anchors.fill: parent
                    active: cell.index === 0 && cell.wanted
                    asynchronous: !cell.urgent
                    sourceComponent: Component {
                        ReaderCover {
                            magazine: root.magazine
                            count: root.count
                            wide: root.wide
                            canDelete: root.stored
                            coverImageId: root.magazines ? root.magazines.coverImageId(root.recipeIds) : ""
                            onStartReading: root.goTo(0)
                            onDeleteRequested: root.deleteRequested()
                        }
                    }
                }
                Loader {
                    anchors.fill: parent
                    active: cell.index > 0 && cell.wanted
                    asynchronous: !cell.urgent
                    sourceComponent: Component {
                        ReaderRecipePage {
                            pageNumber: cell.index
                            page: root.magazines ? root.magazines.recipePage(root.recipeIds[cell.index - 1]) : ({})
                            wide: root.wide
                            onClickedRecipe: id => root.magazines.recipeClicked(id)
                            onAddToGrocery: page => root.addToGroceryRequested(page)
                            onScheduleMeal: page => root.scheduleMealRequested(page)
                        }
                    }
                }
            }
        }
        NumberAnimation {
            id: turn
            objectName: "pageTurn"
            target: strip
            property: "contentX"
            duration: 350
            easing.type: Easing.Bezier
            easing.bezierCurve: [0.32, 0.72, 0, 1, 1, 1]
            onFinished: root.settled = root.position
        }
        // A horizontal swipe turns the page.
        DragHandler {
            target: null
            xAxis.enabled: true
            yAxis.enabled: false
            onActiveChanged: {
                if (active)
                    return
                const dx = centroid.position.x - centroid.pressPosition.x
                if (dx < -60)
                    root.next()
                else if (dx > 60)
                    root.previous()
            }
        }

        // ---- page indicator ----
        Rectangle {
            objectName: "pageIndicator"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.space(4)
            width: indicatorContent.width + 24
            height: 28
            radius: 14
            color: "#d9faf7f2"
            border.color: Theme.border
            Item {
                id: indicatorContent
                anchors.centerIn: parent
                width: root.count <= 15 ? dots.width : label.width
                height: parent.height
                Row {
                    id: dots
                    objectName: "pageDots"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.count <= 15
                    spacing: 6
                    Repeater {
                        model: root.count <= 15 ? root.count + 1 : 0
                        Rectangle {
                            required property int index
                            readonly property bool current: index === root.position + 1
                            width: current ? 20 : 8
                            height: 8
                            radius: 4
                            color: current ? Theme.primary : "#4d8b7355"
                            Behavior on width { NumberAnimation { duration: 200 } }
                        }
                    }
                }
                Text {
                    id: label
                    objectName: "pageLabel"
                    anchors.centerIn: parent
                    visible: root.count > 15
                    text: root.position < 0 ? qsTr("Cover") : (root.position + 1) + " / " + root.count
                    font.family: Theme.sans
                    font.pixelSize: Theme.textXs
                    font.weight: Font.Medium
                    color: Theme.foreground
                }
            }
        }
    }
}
