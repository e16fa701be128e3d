import QtQuick
import QtQuick.Controls
import Pantrel.Ui
import Pantrel.App

// Wide layout (sidebar) from 1024 px, compact layout (bottom bar) below.
Item {
    id: root
    property bool wide: true
    property bool sidebarOpen: true
    signal pageReady()

    onWideChanged: if (wide) moreSheet.close()

    Shortcut {
        sequences: ["Ctrl+B"]
        enabled: root.wide
        onActivated: root.sidebarOpen = !root.sidebarOpen
    }

    Sidebar {
        id: sidebar
        objectName: "sidebar"
        visible: root.wide
        width: 16 * Theme.rem
        height: parent.height
        x: root.sidebarOpen ? 0 : -width
        Behavior on x { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }
    }

    Item {
        id: content
        anchors.top: parent.top
        anchors.bottom: root.wide ? parent.bottom : bottomBar.top
        anchors.left: parent.left
        anchors.leftMargin: root.wide ? sidebar.x + sidebar.width : 0
        anchors.right: parent.right
        clip: true

        PageHost {
            anchors.fill: parent
            topInset: Theme.titleStripHeight + (root.wide ? Theme.rem / 2 : Theme.rem)
            onReady: root.pageReady()
        }

        // Content scrolls under the title strip: fade from the background to transparent.
        Rectangle {
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: Theme.titleStripHeight + (root.wide ? Theme.rem / 2 : Theme.rem)
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.background }
                GradientStop { position: 1; color: Qt.rgba(0.98, 0.97, 0.95, 0) }
            }
        }
    }

    BottomBar {
        id: bottomBar
        objectName: "bottomBar"
        visible: !root.wide
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: root.wide ? 0 : 4 * Theme.rem
        onMoreRequested: moreSheet.open()
    }

    MoreSheet {
        id: moreSheet
        objectName: "moreSheet"
    }
}
