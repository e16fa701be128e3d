import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pantrel.Ui
import Pantrel.App
import Pantrel.Settings
import Pantrel.Households

// Settings: linking devices (sync code, phrase, scanner), the household (shared spaces, from
// Pantrel.Households), the relay, display and import preferences, categories, the import
// entry, image repair and the reset to a new account.
Item {
    id: root
    objectName: "page"
    readonly property string name: qsTr("Settings")
    property real topInset: 0
    Accessible.role: Accessible.Pane
    Accessible.name: name

    SettingsController {
        id: settings
        objectName: "settingsController"
        onConfirmationRequested: confirmSync.open()
    }

    Connections {
        target: Frame
        function onScrollToTopRequested() { flick.contentY = 0 }
    }

    Flickable {
        id: flick
        objectName: "settingsFlick"
        anchors.fill: parent
        anchors.topMargin: root.topInset
        contentWidth: width
        contentHeight: column.implicitHeight + 2 * Theme.space(8)
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ThinScrollBar {}

        ColumnLayout {
            id: column
            width: Math.min(flick.width - 2 * Theme.space(6), 48 * Theme.rem)
            x: (flick.width - width) / 2
            y: Theme.space(8)
            spacing: Theme.space(6)

            // ---- heading ----
            ColumnLayout {
                Layout.fillWidth: true
                spacing: Theme.space(1)
                Text {
                    text: qsTr("Settings")
                    font.family: Theme.serif
                    font.pixelSize: Theme.text3xl
                    font.bold: true
                    color: Theme.foreground
                    Accessible.role: Accessible.Heading
                }
                Text {
                    text: qsTr("Manage your sync settings and data")
                    font.family: Theme.sans
                    font.pixelSize: Theme.textSm
                    color: Theme.mutedForeground
                }
            }

            // ---- Sync Devices ----
            SettingsCard {
                objectName: "syncCard"
                Layout.fillWidth: true
                title: qsTr("Sync Devices")
                iconName: "monitor-smartphone"
                description: qsTr("Scan this QR code on another device to sync your recipes, or scan a code from another device to sync here.")

                WideButton {
                    objectName: "scanButton"
                    Layout.fillWidth: true
                    iconName: "scan-line"
                    text: qsTr("Scan QR Code from Another Device")
                    onClicked: scanner.open()
                }

                CollapsibleRow {
                    objectName: "syncCodeRow"
                    Layout.fillWidth: true
                    title: qsTr("Show My Sync Code")

                    Item {
                        width: parent.width
                        height: settings.ownerKnown ? qrCode.height + Theme.space(2) : 0
                        visible: settings.ownerKnown
                        QrCodeItem {
                            id: qrCode
                            objectName: "qrCode"
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: implicitWidth
                            height: implicitHeight
                            text: settings.syncLink
                            Accessible.role: Accessible.Graphic
                            Accessible.name: qsTr("Sync QR code")
                        }
                    }
                    Text {
                        text: qsTr("Sync Link")
                        font.family: Theme.sans
                        font.pixelSize: Theme.textSm
                        font.weight: Font.Medium
                        color: Theme.foreground
                    }
                    CopyField {
                        objectName: "syncLink"
                        width: parent.width
                        text: settings.syncLink
                        copyLabel: qsTr("Copy link")
                        copy: function() { return settings.copyLink() }
                    }
                    Text {
                        width: parent.width
                        wrapMode: Text.Wrap
                        text: qsTr("Share this link or QR code to sync another device.")
                        font.family: Theme.sans
                        font.pixelSize: Theme.textXs
                        color: Theme.mutedForeground
                    }
                }

                CollapsibleRow {
                    objectName: "mnemonicRow"
                    Layout.fillWidth: true
                    title: qsTr("Show Mnemonic")
                    closedIconName: "eye"
                    openIconName: "eye-off"

                    CopyField {
                        objectName: "mnemonic"
                        width: parent.width
                        text: settings.phrase
                        copyLabel: qsTr("Copy mnemonic")
                        copy: function() { return settings.copyPhrase() }
                    }
                    Text {
                        width: parent.width
                        wrapMode: Text.Wrap
                        text: qsTr("Keep this phrase secret. Anyone with it can access your data.")
                        font.family: Theme.sans
                        font.pixelSize: Theme.textXs
                        color: Theme.destructive
                    }
                }

                CollapsibleRow {
                    objectName: "manualRow"
                    Layout.fillWidth: true
                    title: qsTr("Enter Mnemonic Manually")

                    AppTextField {
                        id: manualField
                        objectName: "manualField"
                        width: parent.width
                        placeholderText: qsTr("Enter mnemonic phrase...")
                        font.family: "monospace"
                        font.pixelSize: Theme.textXs
                        onAccepted: if (manualButton.enabled) manualButton.clicked()
                    }
                    WideButton {
                        id: manualButton
                        objectName: "manualSyncButton"
                        width: parent.width
                        text: qsTr("Sync with this Mnemonic")
                        enabled: manualField.text.trim() !== ""
                        onClicked: {
                            settings.setPendingPhrase(manualField.text.trim(), false)
                            confirmSync.open()
                        }
                    }
                }
            }

            // ---- Household ----
            SettingsCard {
                objectName: "householdCard"
                Layout.fillWidth: true
                title: qsTr("Household")
                iconName: "users"
                description: qsTr("Share grocery lists and meal plans with the people you live with. Your own recipes stay yours.")
                HouseholdSection {
                    Layout.fillWidth: true
                }
            }

            // ---- Relay Server ----
            SettingsCard {
                objectName: "relayCard"
                Layout.fillWidth: true
                title: qsTr("Relay Server")
                iconName: "server"
                description: qsTr("Configure which sync relay to connect to. Leave blank to use the default.")

                Text {
                    text: qsTr("Relay URL")
                    font.family: Theme.sans
                    font.pixelSize: Theme.textSm
                    font.weight: Font.Medium
                    color: Theme.foreground
                }
                AppTextField {
                    id: relayUrlField
                    objectName: "relayUrlField"
                    Layout.fillWidth: true
                    placeholderText: settings.relayPlaceholder
                    text: settings.relayUrl
                    font.family: "monospace"
                    font.pixelSize: Theme.textXs
                    inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase
                }
                Text {
                    text: qsTr("Token")
                    font.family: Theme.sans
                    font.pixelSize: Theme.textSm
                    font.weight: Font.Medium
                    color: Theme.foreground
                }
                AppTextField {
                    id: relayTokenField
                    objectName: "relayTokenField"
                    Layout.fillWidth: true
                    placeholderText: qsTr("Optional auth token")
                    text: settings.relayToken
                    echoMode: TextInput.Password
                    font.family: "monospace"
                    font.pixelSize: Theme.textXs
                    inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
                }
                AppButton {
                    objectName: "saveRelayButton"
                    iconName: "refresh-cw"
                    text: qsTr("Save & Reconnect")
                    onClicked: settings.saveRelaySettings(relayUrlField.text, relayTokenField.text)
                }
            }

            // ---- Preferences ----
            SettingsCard {
                objectName: "preferencesCard"
                Layout.fillWidth: true
                title: qsTr("Preferences")
                iconName: "sliders-horizontal"
                description: qsTr("Customize how recipes are displayed")

                PreferenceRow {
                    Layout.fillWidth: true
                    label: qsTr("Measurement Units")
                    explanation: qsTr("Convert ingredient quantities when viewing recipes")
                    AppSelect {
                        objectName: "unitsSelect"
                        width: 150
                        model: [{ "text": qsTr("Original"), "value": "original" },
                                { "text": qsTr("Metric"), "value": "metric" },
                                { "text": qsTr("Imperial"), "value": "imperial" }]
                        value: settings.measurementSystem
                        Accessible.name: qsTr("Measurement Units")
                        onPicked: v => settings.setMeasurementSystem(v)
                    }
                }
                Separator { Layout.fillWidth: true }
                PreferenceRow {
                    Layout.fillWidth: true
                    label: qsTr("Inline Ingredient Quantities")
                    explanation: qsTr("Show quantities from the ingredient list on highlighted ingredients in cooking mode steps")
                    AppSwitch {
                        objectName: "inlineUnitsSwitch"
                        label: qsTr("Inline Ingredient Quantities")
                        checked: settings.inlineUnits
                        onToggled: settings.setInlineUnits(checked)
                    }
                }
                Separator { Layout.fillWidth: true }
                PreferenceRow {
                    Layout.fillWidth: true
                    label: qsTr("Import Ratings")
                    explanation: qsTr("Include ratings when importing recipes from the web or Paprika")
                    AppSwitch {
                        objectName: "importRatingsSwitch"
                        label: qsTr("Import Ratings")
                        checked: settings.importRatings
                        onToggled: settings.setImportRatings(checked)
                    }
                }
                Separator { Layout.fillWidth: true }
                PreferenceRow {
                    Layout.fillWidth: true
                    label: qsTr("Trim \"Recipe\" from Names")
                    explanation: qsTr("Automatically remove \"Recipe\" from the beginning or end of imported recipe names")
                    AppSwitch {
                        objectName: "trimNameSwitch"
                        label: qsTr("Trim \"Recipe\" from Names")
                        checked: settings.trimRecipeName
                        onToggled: settings.setTrimRecipeName(checked)
                    }
                }
                Separator { Layout.fillWidth: true }
                PreferenceRow {
                    Layout.fillWidth: true
                    label: qsTr("Language")
                    explanation: qsTr("The language of the interface, dates and ingredient lines on this device")
                    AppSelect {
                        objectName: "languageSelect"
                        width: 180
                        model: settings.languageOptions
                        value: settings.interfaceLanguage
                        Accessible.name: qsTr("Language")
                        onPicked: v => settings.setInterfaceLanguage(v)
                    }
                }
                // QLocale's default may only change at start (other threads read it), so a
                // new language shows after a restart.
                RowLayout {
                    objectName: "languageRestartNote"
                    Layout.fillWidth: true
                    visible: settings.languageRestartNeeded
                    spacing: Theme.space(3)
                    Text {
                        Layout.fillWidth: true
                        text: qsTr("The new language shows after Pantrel restarts.")
                        wrapMode: Text.Wrap
                        font.family: Theme.sans
                        font.pixelSize: Theme.textXs
                        color: Theme.mutedForeground
                    }
                    AppButton {
                        objectName: "languageRestartButton"
                        visible: settings.canRestart
                        variant: "outline"
                        iconName: "refresh-cw"
                        text: qsTr("Restart Now")
                        onClicked: settings.restartNow()
                    }
                }
            }

            // ---- Categories ----
            SettingsCard {
                objectName: "categoriesCard"
                Layout.fillWidth: true
                title: qsTr("Categories")
                iconName: "folder"
                description: qsTr("Organize recipes into categories and subcategories")

                Text {
                    objectName: "noCategoriesText"
                    Layout.fillWidth: true
                    visible: settings.categoryRows.length === 0
                    wrapMode: Text.Wrap
                    text: qsTr("No categories yet. Create your first one below.")
                    font.family: Theme.sans
                    font.pixelSize: Theme.textSm
                    color: Theme.mutedForeground
                }
                Column {
                    Layout.fillWidth: true
                    visible: settings.categoryRows.length > 0
                    Repeater {
                        model: settings.categoryRows
                        delegate: Rectangle {
                            id: categoryRow
                            objectName: "categoryRow"
                            required property var modelData
                            property string name: modelData.name
                            width: parent ? parent.width : 0
                            height: 36
                            radius: Theme.radius - 4
                            color: rowHover.hovered ? Theme.muted : "transparent"
                            HoverHandler { id: rowHover }
                            Icon {
                                id: folderIcon
                                x: 12 + 16 * categoryRow.modelData.depth
                                anchors.verticalCenter: parent.verticalCenter
                                name: "folder"
                                size: 16
                                color: Theme.mutedForeground
                            }
                            Text {
                                anchors.left: folderIcon.right
                                anchors.leftMargin: Theme.space(2)
                                anchors.right: deleteButton.left
                                anchors.verticalCenter: parent.verticalCenter
                                text: categoryRow.modelData.name
                                elide: Text.ElideRight
                                font.family: Theme.sans
                                font.pixelSize: Theme.textSm
                                color: Theme.foreground
                            }
                            AppButton {
                                id: deleteButton
                                objectName: "deleteCategoryButton"
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                variant: "ghost"
                                iconName: "trash-2"
                                label: qsTr("Delete category %1").arg(categoryRow.modelData.name)
                                onClicked: settings.deleteCategory(categoryRow.modelData.id)
                            }
                        }
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.space(2)
                    AppTextField {
                        id: categoryName
                        objectName: "categoryNameField"
                        Layout.fillWidth: true
                        placeholderText: qsTr("Category name...")
                        onAccepted: addCategory.clicked()
                    }
                    AppSelect {
                        id: parentSelect
                        objectName: "parentSelect"
                        property bool chosen: false
                        visible: settings.categoryRows.length > 0
                        Layout.preferredWidth: 220
                        model: settings.parentOptions
                        displayText: chosen ? currentText : qsTr("Parent category (optional)")
                        Accessible.name: qsTr("Parent category (optional)")
                        onPicked: v => { value = v; chosen = true }
                    }
                    AppButton {
                        id: addCategory
                        objectName: "addCategoryButton"
                        iconName: "plus"
                        label: qsTr("Add category")
                        enabled: categoryName.text.trim() !== ""
                        onClicked: {
                            if (!enabled)
                                return
                            const parentId = parentSelect.visible && parentSelect.chosen ? parentSelect.value : ""
                            if (settings.addCategory(categoryName.text, parentId)) {
                                categoryName.text = ""
                                parentSelect.value = ""
                                parentSelect.chosen = false
                            }
                        }
                    }
                }
            }

            // ---- Import Recipes ----
            SettingsCard {
                objectName: "importCard"
                Layout.fillWidth: true
                title: qsTr("Import Recipes")
                iconName: "upload"
                description: qsTr("Import recipes from other apps or websites")
                AppButton {
                    objectName: "importButton"
                    variant: "outline"
                    iconName: "file-up"
                    text: qsTr("Import Recipes")
                    onClicked: settings.openImport()
                }
            }

            // ---- Fix Image Sync ----
            SettingsCard {
                objectName: "imagesCard"
                Layout.fillWidth: true
                title: qsTr("Fix Image Sync")
                iconName: "image"
                description: qsTr("Recompress oversized images so they sync between devices. Images over ~4MB can exceed the relay's message limit and fail to sync.")
                AppButton {
                    objectName: "optimizeButton"
                    variant: "outline"
                    iconName: settings.optimizing ? "loader-circle" : "refresh-cw"
                    enabled: !settings.optimizing
                    text: settings.optimizing ? settings.optimizeCaption : qsTr("Optimize Images for Sync")
                    onClicked: settings.optimizeImages()
                }
            }

            // ---- Danger Zone ----
            SettingsCard {
                objectName: "dangerCard"
                Layout.fillWidth: true
                danger: true
                title: qsTr("Danger Zone")
                iconName: "triangle-alert"
                description: qsTr("Actions that will remove access to your current data")
                AppButton {
                    objectName: "startFreshButton"
                    variant: "destructive"
                    text: qsTr("Start Fresh")
                    onClicked: startFreshDialog.open()
                }
            }
        }
    }

    ScannerDialog {
        id: scanner
        onScanned: text => settings.acceptScannedText(text)
        onOpenImageRequested: settings.openImage()
        onClipboardRequested: settings.readClipboard()
        onRetryRequested: reopenTimer.restart()
    }
    Timer {
        id: reopenTimer
        interval: 100
        onTriggered: scanner.open()
    }

    ConfirmDialog {
        id: confirmSync
        objectName: "confirmSyncDialog"
        title: qsTr("Confirm Sync")
        description: qsTr("This will replace your current data with data from the synced device. This action cannot be undone.")
        confirmText: qsTr("Sync Now")
        onAnswered: yes => {
            if (yes)
                settings.confirmPendingPhrase()
            else
                settings.cancelPendingPhrase()
        }
    }

    ConfirmDialog {
        id: startFreshDialog
        objectName: "startFreshDialog"
        title: qsTr("Start with a new account?")
        description: qsTr("This will generate a new sync code and create a fresh account. You will lose access to your current recipes, meal plans, and grocery lists on this device. If you have your current sync code saved, you can restore access later.")
        confirmText: qsTr("Start Fresh")
        destructive: true
        onAnswered: yes => { if (yes) settings.startFresh() }
    }

    // Covers the window while a scanned phrase is restored; the application reloads after.
    Popup {
        objectName: "syncOverlay"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        modal: true
        visible: settings.restoring
        closePolicy: Popup.NoAutoClose
        background: Rectangle { color: "#ccfaf7f2" }
        contentItem: Item {
            Column {
                anchors.centerIn: parent
                spacing: Theme.space(2)
                Icon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "refresh-cw"
                    size: 32
                    color: Theme.primary
                    RotationAnimation on rotation {
                        from: 0; to: 360; duration: 1200
                        loops: Animation.Infinite
                        running: settings.restoring
                    }
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("Syncing your data...")
                    font.family: Theme.sans
                    font.pixelSize: Theme.textLg
                    font.weight: Font.DemiBold
                    color: Theme.foreground
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("Please don't close the app")
                    font.family: Theme.sans
                    font.pixelSize: Theme.textSm
                    color: Theme.mutedForeground
                }
            }
        }
    }
}
