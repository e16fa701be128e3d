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
    title: qsTr("Exporting Recipes")
    description: exporter.total > 0
                 ? qsTr("%1 of %2 recipes written").arg(exporter.done).arg(exporter.total)
                 : qsTr("Reading recipes...")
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
        text: qsTr("Cancel")
        onClicked: root.exporter.cancel()
    }
}
