import QtQuick

// A yes/no question whose answer arrives through `answered(bool)`.
AppDialog {
    id: root
    property string confirmText: qsTr("OK")
    property string cancelText: qsTr("Cancel")
    property bool destructive: false
    signal answered(bool yes)
    // Escape and clicks outside answer "no"; the buttons answer before closing.
    property bool settled: false
    onOpened: settled = false
    onClosed: if (!settled) answered(false)

    function ask(question: string) {
        description = question
        open()
    }

    footer: [
        AppButton {
            text: root.cancelText
            variant: "outline"
            onClicked: { root.settled = true; root.close(); root.answered(false) }
        },
        AppButton {
            text: root.confirmText
            variant: root.destructive ? "destructive" : "primary"
            onClicked: { root.settled = true; root.close(); root.answered(true) }
        }
    ]
}
