#include "settings/qt_settings_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

namespace qm {

namespace {

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Creates the file before QSettings does, so it never exists with wider permissions; QSettings
// replaces it atomically later and keeps the permissions of the file it replaces.
void PrepareOwnerOnlyFile(const QString& path) {
    const QFileInfo info(path);
    QDir().mkpath(info.absolutePath());
    if (!info.exists()) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly, kOwnerOnly)) file.close();
    }
    QFile::setPermissions(path, kOwnerOnly);
}

QString ToQ(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Sections of this program's key are top-level groups; any other key gets a group of its own.
QString KeyPath(std::string_view app, std::string_view section, std::string_view key) {
    QString path;
    if (app != SettingsStore::kAppKey) path = ToQ(app) + '/';
    return path + ToQ(section) + '/' + ToQ(key);
}

}  // namespace

QtSettingsStore::QtSettingsStore() : QtSettingsStore(defaultFilePath()) {}

QtSettingsStore::QtSettingsStore(const QString& filePath) {
    PrepareOwnerOnlyFile(filePath);
    settings_ = std::make_unique<QSettings>(filePath, QSettings::IniFormat);
}

QtSettingsStore::~QtSettingsStore() = default;

QString QtSettingsStore::defaultFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Quillmark/" +
           ToQ(kAppKey) + ".ini";
}

QString QtSettingsStore::filePath() const {
    return settings_->fileName();
}

std::string QtSettingsStore::get(std::string_view app, std::string_view section,
                                 std::string_view key, std::string_view defaultValue) const {
    const QVariant value = settings_->value(KeyPath(app, section, key));
    if (!value.isValid()) return std::string(defaultValue);
    // An unquoted text with commas, written by hand, comes back as a list.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(", ").toStdString();
    return value.toString().toStdString();
}

void QtSettingsStore::set(std::string_view app, std::string_view section, std::string_view key,
                          std::string_view value) {
    settings_->setValue(KeyPath(app, section, key), ToQ(value));
    settings_->sync();
}

}  // namespace qm
