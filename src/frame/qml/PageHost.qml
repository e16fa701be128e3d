import QtQuick
import Pantrel.Ui
import Pantrel.App
import Pantrel.Frame

// Shows the page the features registered for the current route inside a page-level error
// panel, and the components they draw over every page. A page takes `topInset` and may
// declare `signal failed(string message)` to show the panel.
Item {
    id: root
    property real topInset: 0
    signal ready()

    function showPage() {
        // The inset is there before the page completes: views place their start by it.
        boundary.setSource(Features.pageUrl(Router.path), { topInset: root.topInset })
    }

    Component.onCompleted: {
        // Children of this item, so that they are found where the page's objects are.
        const overlays = Features.overlays
        for (let i = 0; i < overlays.length; ++i) {
            const url = overlays[i]
            const overlay = Qt.createComponent(url)
            if (overlay.status === Component.Ready)
                overlay.createObject(root)
            else
                console.warn("Overlay", url, "failed to load:", overlay.errorString())
        }
        showPage()
    }
    Connections {
        target: Router
        function onLocationChanged() { root.showPage() }
    }

    ErrorBoundary {
        id: boundary
        objectName: "pageBoundary"
        anchors.fill: parent
        level: "page"
        onGoHome: Frame.reloadInterface(Features.home)
        onContentItemChanged: {
            const page = contentItem
            if (!page)
                return
            if (page.failed)
                page.failed.connect(boundary.fail)
            root.ready()
        }
    }

    Binding {
        target: boundary.contentItem
        property: "topInset"
        value: root.topInset
        when: boundary.contentItem !== null
    }
}
