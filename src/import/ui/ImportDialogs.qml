import QtQuick
import Pantrel.App
import Pantrel.Import

// The two import dialogs, opened wherever the interface asks for them (Frame.openImportDialog).
Item {
    id: root
    readonly property FileImportDialog fileDialog: fileDialog
    readonly property UrlImportDialog urlDialog: urlDialog

    Connections {
        target: Frame
        function onImportDialogRequested(kind) {
            if (fileDialog.opened || urlDialog.opened)
                return
            if (kind === "file")
                fileDialog.open()
            else if (kind === "url")
                urlDialog.open()
        }
    }

    FileImportDialog { id: fileDialog }
    UrlImportDialog { id: urlDialog }
}
