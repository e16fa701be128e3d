import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pantrel.Ui
import Pantrel.Cooking

// Cooking mode over the whole window: one step at a time in large type, timers that ring,
// the ingredients in the order the method uses them. Closing by any means forgets the
// saved position; quitting the application keeps it.
Popup {
    id: root
    objectName: "cookingMode"
    property string recipeId
    readonly property CookingSession session: cookingSession
    signal finished()

    parent: Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    modal: true
    focus: true
    padding: 0
    closePolicy: Popup.NoAutoClose
    background: Rectangle { color: Theme.background }
    enter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 150 } }

    Component.onCompleted: open()

    function leave() {
        cookingSession.close()
    }

    CookingSession {
        id: cookingSession
        objectName: "cookingSession"
        recipeId: root.recipeId
        onClosed: {
            root.close()
            root.finished()
        }
        onRecipeRemoved: close()
    }

    KeepAwake {
        active: root.opened
        window: root.parent ? root.parent.Window.window : null
    }

    contentItem: FocusScope {
        id: scope
        focus: true
        Accessible.role: Accessible.Dialog
        Accessible.name: qsTr("Cooking mode")
        Keys.onPressed: event => {
            if (event.key === Qt.Key_Right || event.key === Qt.Key_Space) {
                cookingSession.next()
            } else if (event.key === Qt.Key_Left) {
                cookingSession.previous()
            } else if (event.key === Qt.Key_Escape) {
                root.leave()
            } else if (event.key === Qt.Key_I) {
                cookingSession.togglePanel()
            } else {
                return
            }
            event.accepted = true
        }

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            // ---- header ----
            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: 64
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 16
                    anchors.rightMargin: 16
                    spacing: 12
                    AppButton {
                        objectName: "exitCookingButton"
                        variant: "ghost"
                        iconName: "x"
                        iconSize: 20
                        label: qsTr("Exit cooking mode")
                        focusPolicy: Qt.NoFocus
                        onClicked: root.leave()
                    }
                    Text {
                        objectName: "cookingTitle"
                        Layout.fillWidth: true
                        text: cookingSession.title
                        elide: Text.ElideRight
                        color: Theme.foreground
                        font.family: Theme.serif
                        font.pixelSize: Theme.text2xl
                        font.weight: Font.DemiBold
                    }
                    ToggleButton {
                        objectName: "ingredientsToggle"
                        iconName: "list"
                        text: qsTr("Ingredients")
                        focusPolicy: Qt.NoFocus
                        checked: cookingSession.panelOpen
                        onToggled: cookingSession.panelOpen = checked
                    }
                }
                Separator { anchors.bottom: parent.bottom; width: parent.width }
            }

            // ---- timers ----
            Rectangle {
                objectName: "timerBar"
                visible: cookingSession.timers.length > 0
                Layout.fillWidth: true
                Layout.preferredHeight: timerFlow.implicitHeight + 20
                color: Theme.muted
                Flow {
                    id: timerFlow
                    x: 16
                    y: 10
                    width: parent.width - 32
                    spacing: 8
                    Repeater {
                        model: cookingSession.timers
                        delegate: TimerChip {
                            required property var modelData
                            timer: modelData
                            onToggle: cookingSession.toggleTimer(modelData.id)
                            onReset: cookingSession.resetTimer(modelData.id)
                            onDismiss: cookingSession.dismissTimer(modelData.id)
                        }
                    }
                }
            }

            // ---- main area ----
            RowLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: 0

                // Made when first opened: the first step draws sooner without it.
                Loader {
                    active: cookingSession.panelOpen
                    visible: active
                    Layout.preferredWidth: 288
                    Layout.fillHeight: true
                    sourceComponent: IngredientPanel {
                        objectName: "ingredientPanel"
                        session: cookingSession
                    }
                }

                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true

                    ListView {
                        id: stepView
                        objectName: "stepView"
                        anchors.fill: parent
                        visible: cookingSession.stepCount > 0
                        orientation: ListView.Horizontal
                        interactive: false
                        model: cookingSession.steps
                        currentIndex: cookingSession.currentStep
                        highlightRangeMode: ListView.StrictlyEnforceRange
                        preferredHighlightBegin: 0
                        preferredHighlightEnd: width
                        highlightMoveDuration: 350
                        highlightMoveVelocity: -1
                        cacheBuffer: 0
                        // The first step shows in place; later changes slide.
                        Component.onCompleted: positionViewAtIndex(currentIndex, ListView.Beginning)
                        // New step texts (other servings, a ticked line) reset the list to its
                        // first item: back to the current step, in place.
                        onModelChanged: {
                            currentIndex = Qt.binding(() => cookingSession.currentStep)
                            positionViewAtIndex(currentIndex, ListView.Beginning)
                        }
                        delegate: Item {
                            id: stepPage
                            required property var modelData
                            required property int index
                            width: stepView.width
                            height: stepView.height
                            Flickable {
                                anchors.fill: parent
                                contentHeight: Math.max(height, stepColumn.implicitHeight + 64)
                                boundsBehavior: Flickable.StopAtBounds
                                clip: true
                                Column {
                                    id: stepColumn
                                    width: Math.min(stepPage.width - 64, 896)
                                    x: (stepPage.width - width) / 2
                                    y: Math.max(32, (parent.height - implicitHeight) / 2)
                                    spacing: 24
                                    Badge {
                                        objectName: "stepBadge"
                                        anchors.horizontalCenter: parent.horizontalCenter
                                        text: qsTr("Step %1 of %2").arg(stepPage.modelData.number)
                                                                    .arg(cookingSession.stepCount)
                                        implicitHeight: 28
                                    }
                                    Text {
                                        objectName: "stepText"
                                        width: parent.width
                                        horizontalAlignment: Text.AlignHCenter
                                        wrapMode: Text.Wrap
                                        textFormat: Text.RichText
                                        text: stepPage.modelData.html
                                        color: Theme.foreground
                                        font.family: Theme.serif
                                        font.pixelSize: stepPage.width < 700 ? 26 : 32
                                        lineHeight: 1.35
                                        onLinkActivated: link => cookingSession.activateLink(link)
                                        HoverHandler {
                                            cursorShape: parent.hoveredLink !== ""
                                                         ? Qt.PointingHandCursor : Qt.ArrowCursor
                                        }
                                    }
                                }
                            }
                        }
                    }

                    Column {
                        objectName: "noSteps"
                        visible: cookingSession.ready && cookingSession.stepCount === 0
                        anchors.centerIn: parent
                        spacing: 8
                        Icon {
                            anchors.horizontalCenter: parent.horizontalCenter
                            name: "chef-hat"
                            size: 40
                            color: Theme.mutedForeground
                        }
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: qsTr("No steps found")
                            color: Theme.foreground
                            font.family: Theme.serif
                            font.pixelSize: Theme.textXl
                            font.weight: Font.DemiBold
                        }
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: qsTr("This recipe doesn't have directions yet")
                            color: Theme.mutedForeground
                            font.family: Theme.sans
                            font.pixelSize: Theme.textSm
                        }
                    }
                }
            }

            // ---- step dots ----
            Row {
                objectName: "stepDots"
                visible: cookingSession.stepCount > 1
                Layout.alignment: Qt.AlignHCenter
                Layout.bottomMargin: 12
                spacing: 6
                Repeater {
                    model: cookingSession.stepCount
                    delegate: Rectangle {
                        id: dot
                        required property int index
                        readonly property int distance: Math.abs(index - cookingSession.currentStep)
                        width: distance === 0 ? 32 : distance === 1 ? 16 : distance === 2 ? 12 : 8
                        height: 8
                        radius: 4
                        color: Theme.primary
                        opacity: distance === 0 ? 1 : distance === 1 ? 0.6 : distance === 2 ? 0.45 : 0.3
                        Behavior on width { NumberAnimation { duration: 200 } }
                        Accessible.role: Accessible.Button
                        Accessible.name: qsTr("Go to step %1").arg(index + 1)
                        MouseArea {
                            anchors.fill: parent
                            anchors.margins: -4
                            cursorShape: Qt.PointingHandCursor
                            onClicked: cookingSession.goTo(dot.index)
                        }
                    }
                }
            }

            // ---- footer ----
            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: 72
                Separator { width: parent.width }
                AppButton {
                    objectName: "previousStepButton"
                    anchors.left: parent.left
                    anchors.leftMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    variant: "outline"
                    iconName: "arrow-left"
                    text: qsTr("Previous")
                    focusPolicy: Qt.NoFocus
                    enabled: cookingSession.currentStep > 0
                    onClicked: cookingSession.previous()
                }
                Text {
                    objectName: "keyHint"
                    anchors.centerIn: parent
                    visible: root.width >= 1024
                    text: qsTr("Use arrow keys to navigate")
                    color: Theme.mutedForeground
                    font.family: Theme.sans
                    font.pixelSize: Theme.textSm
                }
                AppButton {
                    objectName: "nextStepButton"
                    readonly property bool last: cookingSession.currentStep >= cookingSession.stepCount - 1
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    iconName: last ? "check" : "arrow-right"
                    text: last ? qsTr("Done") : qsTr("Next")
                    focusPolicy: Qt.NoFocus
                    onClicked: last ? root.leave() : cookingSession.next()
                }
            }
        }
    }
}
