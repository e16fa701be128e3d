import QtQuick

// What a text control shows against what the store holds: a stored change replaces the
// shown text only while the user has not typed something else (a refused edit stays on
// screen until the view is opened again).
QtObject {
    property string stored
    property string value
    property string synced

    onStoredChanged: {
        if (value === synced)
            value = stored
        synced = stored
    }
    Component.onCompleted: reset()
    function reset() {
        synced = stored
        value = stored
    }
}
