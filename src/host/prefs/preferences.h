#pragma once
// The preferences store: persisted texts under "pantrel-" keys, shared by C++ and QML.
// A missing key reads as null in QML (like a web page's local storage).
#include <QObject>
#include <QString>
#include <QVariant>
#include <optional>

class QSettings;

namespace pantrel::host {

class Preferences : public QObject {
    Q_OBJECT
public:
    // Keeps the store in `filePath` (an INI file); see defaultFilePath().
    explicit Preferences(const QString& filePath, QObject* parent = nullptr);
    ~Preferences() override;

    // <config folder>/app.pantrel.recipes/preferences.ini
    static QString defaultFilePath(const QString& identifier);

    std::optional<QString> text(const QString& key) const;

    Q_INVOKABLE QVariant get(const QString& key) const; // the text, or null
    // Both return false when the store could not be written (the value is then not kept).
    Q_INVOKABLE bool set(const QString& key, const QString& value);
    Q_INVOKABLE bool remove(const QString& key);

signals:
    void changed(const QString& key);

private:
    bool commit(const QString& key);

    QSettings* m_settings;
};

} // namespace pantrel::host
