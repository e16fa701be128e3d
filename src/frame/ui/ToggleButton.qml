import QtQuick

// A button that stays pressed while on: filled in the primary colour when checked, outlined
// otherwise.
AppButton {
    checkable: true
    variant: checked ? "primary" : "outline"
    Accessible.checkable: true
    Accessible.checked: checked
}
