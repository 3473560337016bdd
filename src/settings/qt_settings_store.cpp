#include "settings/qt_settings_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringList>
#include <optional>
#include <string_view>

#include "settings/ini_format.h"

namespace qm {

namespace {

// Makes the file its owner's only, before QSettings reads it. Returns why values cannot be
// saved to it, or an empty text. Only a regular file is narrowed, and only narrowed: a
// directory in its place is left alone, a file its owner made read-only stays read-only (and
// is not replaced), and a dangling symbolic link does not get its target created. A new file
// is created with the owner's permissions only, so it never exists with wider ones; QSettings
// replaces it atomically later and keeps the permissions of the file it replaces.
QString PrepareOwnerOnlyFile(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) ::close(fd);
        return {};
    }
    if (S_ISLNK(st.st_mode) && ::stat(name.constData(), &st) != 0)
        return QObject::tr("is a symbolic link to a file that does not exist");
    if (!S_ISREG(st.st_mode)) return QObject::tr("is not a regular file");
    if ((st.st_mode & S_IWUSR) == 0) return QObject::tr("is read-only");
    if ((st.st_mode & 077) != 0) ::chmod(name.constData(), st.st_mode & 0700);
    return {};
}

// A zero-width no-break space that begins the text is part of it, not a byte order mark to drop.
QString ToQ(std::string_view s) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return utf8(QByteArrayView(s.data(), static_cast<qsizetype>(s.size())));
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
    const QString why = PrepareOwnerOnlyFile(filePath);
    settings_ = std::make_unique<QSettings>(filePath, IniKeepingBytes());
    if (!why.isEmpty()) {
        problem_ = QObject::tr("Settings are not saved: the file \"%1\" %2.").arg(filePath, why);
        unsaved_ = std::make_unique<MemorySettingsStore>();
    }
}

void QtSettingsStore::notSaved(const QString& why) {
    if (problem_.isEmpty()) problem_ = why;
    if (!unsaved_) unsaved_ = std::make_unique<MemorySettingsStore>();
    if (!told_ && problemHandler_) {
        told_ = true;
        problemHandler_(problem_);
    }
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
    constexpr std::string_view kNotSet = "\x01";
    if (unsaved_)
        if (std::string v = unsaved_->get(app, section, key, kNotSet); v != kNotSet) return v;
    const QVariant value = settings_->value(KeyPath(app, section, key));
    std::optional<QString> text;
    if (value.typeId() == QMetaType::QByteArray) {
        text = ValueText(value.toByteArray());
    } else if (value.isValid()) {
        text = value.toString();
    }
    return text ? text->toStdString() : std::string(defaultValue);
}

void QtSettingsStore::set(std::string_view app, std::string_view section, std::string_view key,
                          std::string_view value) {
    if (unsaved_) {
        unsaved_->set(app, section, key, value);
        notSaved(problem_);
        return;
    }
    // A value kept as the file's bytes is not rewritten with the text it shows: a screen that
    // stores what it was shown leaves a name in another code page as it was written.
    const QVariant stored = settings_->value(KeyPath(app, section, key));
    if (stored.typeId() == QMetaType::QByteArray && ValueText(stored.toByteArray()) == ToQ(value))
        return;
    settings_->setValue(KeyPath(app, section, key), ToQ(value));
    settings_->sync();
    if (settings_->status() != QSettings::NoError) {
        // Nothing more goes to the file, and what this run set stays readable.
        settings_->remove(KeyPath(app, section, key));
        unsaved_ = std::make_unique<MemorySettingsStore>();
        unsaved_->set(app, section, key, value);
        notSaved(QObject::tr("Settings are not saved: the file \"%1\" could not be written.")
                     .arg(settings_->fileName()));
    }
}

}  // namespace qm
