pragma Singleton
import QtQuick

// Colours, radius, faces and scales shared by every page. One light scheme.
QtObject {
    readonly property int rem: 16
    function space(n: real): real { return n * rem / 4 }   // space(4) == 1rem

    readonly property color background: "#faf7f2"
    readonly property color foreground: "#3d3129"
    readonly property color card: "#ffffff"
    readonly property color popover: "#ffffff"
    readonly property color primary: "#c4704f"
    readonly property color primaryForeground: "#faf7f2"
    readonly property color secondary: "#e8dfd4"
    readonly property color muted: "#f0ebe3"
    readonly property color mutedForeground: "#6b5d51"
    readonly property color accent: "#8b7355"
    readonly property color destructive: "#b54d4d"
    readonly property color border: "#e2d9cc"
    readonly property color input: "#e2d9cc"
    readonly property color sidebar: "#f5f0e8"
    readonly property color splash: "#F2EEE5"
    readonly property color mark: "#AF684B"

    readonly property var mealTypes: ({
        "breakfast": { "text": "#b88b4a", "background": "#f5edd8" },
        "lunch": { "text": "#6b8e4e", "background": "#e5f0dc" },
        "dinner": { "text": "#c4704f", "background": "#f5e3da" },
        "snack": { "text": "#8b5d5d", "background": "#f0e2e2" }
    })

    readonly property real radius: 0.625 * rem

    readonly property string sans: "sans-serif"
    readonly property string serif: "serif"

    // Type scale in pixels (xs .. 3xl at a 16 px base).
    readonly property int textXs: 12
    readonly property int textSm: 14
    readonly property int textBase: 16
    readonly property int textLg: 18
    readonly property int textXl: 20
    readonly property int text2xl: 24
    readonly property int text3xl: 30

    // Height of the strip reserved for an overlay title bar; the Linux window keeps its
    // decorations, so it is 0 here.
    property int titleStripHeight: 0
}
