import QtQuick
import QtQuick.Window
import QtQuick.Controls
import Pantrel.Ui
import Pantrel.App

// The main window: navigation around every page, the update banner and the toasts.
Window {
    id: window
    objectName: "main"
    title: "Pantrel"
    width: 1200
    height: 800
    minimumWidth: 800
    minimumHeight: 600
    visible: true
    color: Theme.background

    // The update state machine behind the banner (null until the host provides one).
    property var updater: null
    readonly property bool wide: Frame.isWideLayout(width)
    readonly property string viewport: Frame.viewportClass(width)
    property bool ready: false

    ErrorBoundary {
        id: interfaceBoundary
        anchors.fill: parent
        level: "feature"
        sourceComponent: FrameLayout {
            wide: window.wide
            onPageReady: window.ready = true
        }
    }

    Connections {
        target: Frame
        function onFailureRaised(level: string, message: string) {
            interfaceBoundary.fail(message)
        }
        function onInterfaceReloadRequested() {
            window.ready = false
            interfaceBoundary.failed = true
            interfaceBoundary.failed = false
        }
    }

    UpdateBanner {
        controller: window.updater
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.rem + (window.wide ? 0 : 64)
        width: Math.min(28 * Theme.rem, parent.width - 2 * Theme.rem)
    }

    ToastArea {
        // Above sheets and dialogs too.
        parent: Overlay.overlay
        model: Toasts
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.rem
        anchors.bottomMargin: Theme.rem + (window.wide ? 0 : 64)
        z: 1000
    }

    Splash {
        anchors.fill: parent
        visible: !window.ready
        z: 20
    }
}
