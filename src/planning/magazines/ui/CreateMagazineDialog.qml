import QtQuick
import QtQuick.Controls
import Pantrel.Ui
import Pantrel.Magazines

// "Create Smart Magazine": a name, the criteria, and a live preview of the matching recipes.
AppDialog {
    id: root
    property MagazinesModel magazines

    property var chosenTags: []
    property int minRating: 0
    property int maxMinutes: 0 // 0: any time
    // The search text as the preview uses it: 150 ms after the last keystroke.
    property string settledQuery: ""
    property var result: ({ count: 0, rows: [], more: 0 })

    readonly property bool hasCriteria: searchField.text.trim() !== "" || chosenTags.length > 0
                                        || minRating > 0 || maxMinutes > 0
    readonly property bool canCreate: nameField.text.trim() !== "" && hasCriteria && result.count > 0

    title: qsTr("Create Smart Magazine")
    description: qsTr("Define search criteria and your magazine will automatically update when new recipes match.")
    width: Math.min(36 * Theme.rem, parent ? parent.width - 2 * Theme.rem : 0)

    function updatePreview() {
        if (!magazines)
            return
        if (!hasCriteria) {
            result = { count: 0, rows: [], more: 0 }
            return
        }
        result = magazines.preview(settledQuery, chosenTags, minRating, maxMinutes)
        // Until the catalogue has loaded and indexed everything, look again.
        if (!magazines.searchReady)
            retryTimer.restart()
    }
    function clearFields() {
        nameField.text = ""
        searchField.text = ""
        settledQuery = ""
        chosenTags = []
        minRating = 0
        maxMinutes = 0
        result = { count: 0, rows: [], more: 0 }
    }
    function create() {
        if (!canCreate)
            return
        const id = magazines.createSmartMagazine(nameField.text.trim(), searchField.text.trim(),
                                                 chosenTags, minRating, maxMinutes)
        if (id !== "") {
            clearFields()
            close()
        }
    }

    onChosenTagsChanged: updatePreview()
    onMinRatingChanged: updatePreview()
    onMaxMinutesChanged: updatePreview()
    onSettledQueryChanged: updatePreview()
    onOpened: { updatePreview(); nameField.forceActiveFocus() }

    Timer { id: queryTimer; interval: 150; onTriggered: root.settledQuery = searchField.text }
    Timer { id: retryTimer; interval: 500; onTriggered: root.updatePreview() }

    Column {
        width: parent.width
        spacing: Theme.space(3)

        FieldLabel { text: qsTr("Magazine Name *") }
        AppTextField {
            id: nameField
            objectName: "magazineNameField"
            width: parent.width
            placeholderText: qsTr("e.g., Quick Weeknight Dinners")
            Keys.onReturnPressed: root.create()
        }
        Separator { width: parent.width }
        Text {
            text: qsTr("Search Criteria")
            font.family: Theme.sans
            font.pixelSize: Theme.textBase
            font.weight: Font.DemiBold
            color: Theme.foreground
        }
        FieldLabel { text: qsTr("Text Search") }
        AppTextField {
            id: searchField
            objectName: "magazineSearchField"
            width: parent.width
            placeholderText: qsTr("Search in titles, ingredients, method...")
            onTextChanged: queryTimer.restart()
        }
        FieldLabel { text: qsTr("Tags") }
        Button {
            id: tagButton
            objectName: "magazineTagsButton"
            width: parent.width
            height: 36
            hoverEnabled: true
            Accessible.name: root.chosenTags.length > 0 ? root.chosenTags.join(", ") : qsTr("Select tags...")
            onClicked: tagPopup.open()
            background: Rectangle {
                radius: Theme.radius
                color: tagButton.hovered ? Theme.muted : Theme.card
                border.width: 1
                border.color: Theme.input
            }
            contentItem: Row {
                leftPadding: 4
                spacing: 6
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.chosenTags.length === 0
                    text: qsTr("Select tags...")
                    color: Theme.mutedForeground
                    font.family: Theme.sans
                    font.pixelSize: Theme.textSm
                }
                Repeater {
                    model: root.chosenTags.slice(0, 3)
                    Badge {
                        required property string modelData
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData
                    }
                }
                Badge {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.chosenTags.length > 3
                    text: qsTr("+%1 more").arg(root.chosenTags.length - 3)
                    color: Theme.muted
                }
            }
            SearchableListPopup {
                id: tagPopup
                y: tagButton.height + 4
                width: tagButton.width
                items: root.magazines ? root.magazines.allTags : []
                selected: root.chosenTags
                placeholder: qsTr("Search tags...")
                emptyText: qsTr("No tags found.")
                onToggled: tag => {
                    const i = root.chosenTags.indexOf(tag)
                    const next = root.chosenTags.slice()
                    if (i >= 0)
                        next.splice(i, 1)
                    else
                        next.push(tag)
                    root.chosenTags = next
                }
            }
        }
        FieldLabel {
            text: root.minRating > 0 ? qsTr("Minimum Rating: %1/10").arg(root.minRating)
                                     : qsTr("Minimum Rating: Any")
        }
        AppSlider {
            objectName: "magazineRatingSlider"
            width: parent.width
            from: 0
            to: 10
            stepSize: 1
            snapMode: Slider.SnapAlways
            value: root.minRating
            onMoved: root.minRating = Math.round(value)
        }
        FieldLabel { text: qsTr("Maximum Cook Time") }
        AppSelect {
            objectName: "magazineTimeSelect"
            width: parent.width
            model: [
                { text: qsTr("Any time"), value: "any" },
                { text: qsTr("15 minutes or less"), value: "15" },
                { text: qsTr("30 minutes or less"), value: "30" },
                { text: qsTr("45 minutes or less"), value: "45" },
                { text: qsTr("1 hour or less"), value: "60" },
                { text: qsTr("1.5 hours or less"), value: "90" },
                { text: qsTr("2 hours or less"), value: "120" }
            ]
            value: root.maxMinutes > 0 ? String(root.maxMinutes) : "any"
            onPicked: v => root.maxMinutes = v === "any" ? 0 : parseInt(v)
        }
        Separator { width: parent.width }
        Row {
            spacing: Theme.space(2)
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Matching Recipes")
                font.family: Theme.sans
                font.pixelSize: Theme.textBase
                font.weight: Font.DemiBold
                color: Theme.foreground
            }
            Badge {
                objectName: "previewCount"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("%n recipes", "", root.result.count)
            }
        }
        Text {
            objectName: "previewMessage"
            width: parent.width
            visible: !root.hasCriteria || root.result.count === 0
            horizontalAlignment: Text.AlignHCenter
            topPadding: Theme.space(3)
            bottomPadding: Theme.space(3)
            wrapMode: Text.Wrap
            text: !root.hasCriteria ? qsTr("Set search criteria to see matching recipes")
                                    : qsTr("No recipes match your criteria\nTry adjusting your search")
            color: Theme.mutedForeground
            font.family: Theme.sans
            font.pixelSize: Theme.textSm
        }
        ListView {
            id: previewList
            objectName: "previewList"
            width: parent.width
            visible: root.hasCriteria && root.result.count > 0
            height: Math.min(contentHeight, Math.max(120, (root.parent ? root.parent.height : 800) - 640))
            clip: true
            model: root.result.rows
            spacing: 4
            ScrollBar.vertical: ThinScrollBar {}
            delegate: Rectangle {
                required property var modelData
                width: previewList.width
                height: 44
                radius: Theme.radius
                color: Theme.card
                border.color: Theme.border
                Item {
                    id: thumb
                    x: 4; y: 4
                    width: 36; height: 36
                    Rectangle { anchors.fill: parent; radius: 6; color: Theme.muted }
                    Icon { anchors.centerIn: parent; name: "book-open"; size: 16; color: Theme.mutedForeground; visible: !picture.loaded }
                    MagazineImage { id: picture; anchors.fill: parent; color: "transparent"; imageId: modelData.imageId || ""; visible: imageId !== "" }
                }
                Column {
                    x: thumb.x + thumb.width + 10
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - x - ratingText.width - 16
                    Text {
                        width: parent.width
                        text: modelData.title
                        elide: Text.ElideRight
                        color: Theme.foreground
                        font.family: Theme.sans
                        font.pixelSize: Theme.textSm
                        font.weight: Font.Medium
                    }
                    Text {
                        width: parent.width
                        visible: text !== ""
                        text: modelData.tags
                        elide: Text.ElideRight
                        color: Theme.mutedForeground
                        font.family: Theme.sans
                        font.pixelSize: Theme.textXs
                    }
                }
                Text {
                    id: ratingText
                    anchors.right: parent.right
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    visible: modelData.rating > 0
                    text: visible ? "★ " + modelData.rating : ""
                    color: Theme.primary
                    font.family: Theme.sans
                    font.pixelSize: Theme.textSm
                }
            }
            footer: Text {
                width: previewList.width
                visible: root.result.more > 0
                height: visible ? 28 : 0
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: qsTr("+%n more recipes", "", root.result.more)
                color: Theme.mutedForeground
                font.family: Theme.sans
                font.pixelSize: Theme.textXs
            }
        }
    }

    footer: [
        AppButton {
            text: qsTr("Cancel")
            variant: "outline"
            onClicked: root.close()
        },
        AppButton {
            objectName: "createMagazineButton"
            text: qsTr("Create Smart Magazine")
            iconName: "sparkles"
            enabled: root.canCreate
            onClicked: root.create()
        }
    ]
}
