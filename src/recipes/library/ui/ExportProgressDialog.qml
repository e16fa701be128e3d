import QtQuick
import QtQuick.Controls
import Pantrel.Ui
import Pantrel.Library

// Progress of a running export. Shown only when the export lasts (a short one finishes
// before it would appear); "Cancel" stops it and leaves no file behind.
AppDialog {
    id: root
    required property ExportController exporter
    objectName: "exportProgressDialog"
    title: "Exporting Recipes"
    description: exporter.total > 0
                 ? exporter.done + " of " + exporter.total + " recipes written"
                 : "Reading recipes..."
    canClose: false

    Timer {
        id: delay
        interval: 400
        onTriggered: if (root.exporter.busy) root.open()
    }
    Connections {
        target: root.exporter
        function onBusyChanged() {
            if (root.exporter.busy)
                delay.restart()
            else {
                delay.stop()
                root.close()
            }
        }
    }

    Rectangle {
        objectName: "exportProgressBar"
        width: parent.width
        height: 8
        radius: 4
        color: Theme.muted
        Accessible.role: Accessible.ProgressBar
        Accessible.name: root.description
        Rectangle {
            width: root.exporter.total > 0
                   ? parent.width * root.exporter.done / root.exporter.total : 0
            height: parent.height
            radius: parent.radius
            color: Theme.primary
            Behavior on width { NumberAnimation { duration: 150 } }
        }
    }

    footer: AppButton {
        objectName: "exportCancelButton"
        variant: "outline"
        text: "Cancel"
        onClicked: root.exporter.cancel()
    }
}
