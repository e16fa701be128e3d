#pragma once
// The filter and type rules of the file and image pickers, apart from any dialog.
#include <QString>
#include <QStringList>

namespace pantrel::host {

inline const QString kDefaultFileDialogTitle = QStringLiteral("Select a file");
inline const QString kImageDialogTitle = QStringLiteral("Select an image");

// Extensions for the native "Supported Files" filter: a leading "." removed, entries holding
// "/" or "*" left out. Empty when nothing remains (then there is no filter).
QStringList nativeFilterExtensions(const QStringList& acceptedTypes);
// The dialog's name filter text ("Supported Files (*.a *.b)"), or empty for no filter.
QString nativeFileFilter(const QStringList& acceptedTypes);

QStringList imageExtensions(); // png jpg jpeg gif webp bmp heic
QString imageFileFilter();     // "Images (*.png ...)"

// Text after the last "/" of the path, or `fallback` when that is empty.
QString pickedName(const QString& path, const QString& fallback);
// MIME type of a picked image from its name: the lower-cased extension, "image/jpeg" otherwise.
QString imageTypeForName(const QString& name);

// For the fallback chooser, which keeps the accepted types as given: name patterns for
// extensions ("*.paprikarecipe") and MIME types ("image/*") apart.
struct FallbackFilter {
    QStringList namePatterns;
    QStringList mimeTypes;
};
FallbackFilter fallbackFilter(const QStringList& acceptedTypes);

} // namespace pantrel::host
