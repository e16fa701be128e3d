import QtQuick

// Draws `sourceComponent` (or a file given to setSource); when it fails to load, or when code
// inside calls fail(), shows the error panel of its level instead. "Try Again" draws the
// content afresh.
Item {
    id: root
    property string level: "page"
    property Component sourceComponent
    property bool failed: false
    readonly property Item contentItem: loader.item
    signal goHome()

    // Draws the component in `url` instead, its properties set before it completes; the
    // address already drawn keeps its item.
    function setSource(url: url, properties: var) {
        if (loader.source.toString() !== url.toString())
            loader.setSource(url, properties)
    }

    function fail(message: string) {
        console.warn("ErrorBoundary caught an error:", message)
        failed = true
    }

    Loader {
        id: loader
        anchors.fill: parent
        active: !root.failed
        sourceComponent: root.sourceComponent
        onStatusChanged: {
            if (status === Loader.Error)
                root.fail(root.sourceComponent ? root.sourceComponent.errorString() : "content failed to load")
        }
    }

    ErrorPanel {
        anchors.fill: parent
        visible: root.failed
        level: root.level
        onTryAgain: root.failed = false
        onGoHome: root.goHome()
    }
}
