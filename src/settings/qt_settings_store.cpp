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
#include <cerrno>
#include <cstring>
#include <optional>
#include <string_view>

#include "settings/ini_format.h"

namespace qm {

namespace {

// What the program may do with the settings file.
struct FileCheck {
    QString why;        // why values cannot be saved to it; empty when they can
    bool read = false;  // whether to read it
};

// Makes the file its owner's only, before QSettings reads it. Only a regular file is narrowed,
// and only narrowed: a directory in its place is left alone, a file its owner made read-only
// stays read-only (and is not replaced), and a dangling symbolic link does not get its target
// created. Anything but a regular file is not even opened: reading a FIFO waits for a writer
// that never comes. A file far larger than the program ever writes is neither read nor replaced.
// A new file is created with the owner's permissions only, so it never exists with wider ones;
// QSettings replaces it atomically later and keeps the permissions of the file it replaces.
FileCheck PrepareOwnerOnlyFile(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) ::close(fd);
        return {{}, true};
    }
    if (S_ISLNK(st.st_mode) && ::stat(name.constData(), &st) != 0)
        return {QObject::tr("is a symbolic link to a file that does not exist"), false};
    if (!S_ISREG(st.st_mode)) return {QObject::tr("is not a regular file"), false};
    if (st.st_size > kMaxSettingsFileBytes)
        return {QObject::tr("is larger than %1 KB, far larger than the settings Quillmark writes")
                    .arg(kMaxSettingsFileBytes / 1024),
                false};
    if ((st.st_mode & S_IWUSR) == 0) return {QObject::tr("is read-only"), true};
    if ((st.st_mode & 077) != 0) ::chmod(name.constData(), st.st_mode & 0700);
    return {{}, true};
}

QString NotBeingSaved(const QString& path, const QString& why) {
    return QObject::tr(
               "Your settings are not being saved: the file \"%1\" %2. Quillmark goes on "
               "with them in memory until it ends.")
        .arg(path, why);
}

// Makes a rename in the folder of path last: the folder's entry is on the disk as well as the
// file. 0 or the error number.
int SyncFolderOf(const QString& path) {
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    int error = ::fsync(fd) == 0 ? 0 : errno;
    // Some file systems cannot sync a folder; nothing is lost there.
    if (error == EINVAL || error == EROFS) error = 0;
    ::close(fd);
    return error;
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

QtSettingsStore::QtSettingsStore(const QString& filePath) : path_(filePath) {
    const FileCheck check = PrepareOwnerOnlyFile(filePath);
    if (check.read) settings_ = std::make_unique<QSettings>(filePath, IniKeepingBytes());
    if (!check.why.isEmpty()) {
        problem_ = NotBeingSaved(filePath, check.why);
        unsaved_ = std::make_unique<MemorySettingsStore>();
    }
}

void QtSettingsStore::tellProblem() {
    if (problem_.isEmpty() || told_ || !problemHandler_) return;
    told_ = true;
    problemHandler_(problem_);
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
    return path_;
}

std::string QtSettingsStore::get(std::string_view app, std::string_view section,
                                 std::string_view key, std::string_view defaultValue) const {
    constexpr std::string_view kNotSet = "\x01";
    if (unsaved_)
        if (std::string v = unsaved_->get(app, section, key, kNotSet); v != kNotSet) return v;
    if (!settings_) return std::string(defaultValue);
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
    const QString keyPath = KeyPath(app, section, key);
    // A value kept as the file's bytes whose text is the one set goes back as those bytes, so a
    // screen that stores what it was shown leaves a name in another code page as it was written.
    // It is written all the same: the copy read may be stale, as another instance of the program
    // may have changed the file since.
    const QVariant stored = settings_->value(keyPath);
    const bool sameText =
        stored.typeId() == QMetaType::QByteArray && ValueText(stored.toByteArray()) == ToQ(value);
    settings_->setValue(keyPath, sameText ? stored : QVariant(ToQ(value)));
    settings_->sync();
    int folderError = 0;
    if (settings_->status() == QSettings::NoError) {
        folderError = SyncFolderOf(path_);
        if (folderError == 0) return;
    }
    // Nothing more goes to the file. The key gets back its old value in memory: QSettings writes
    // what is still pending when it closes, and the file must keep the value it has.
    if (stored.isValid()) {
        settings_->setValue(keyPath, stored);
    } else {
        settings_->remove(keyPath);
    }
    unsaved_ = std::make_unique<MemorySettingsStore>();
    unsaved_->set(app, section, key, value);
    QString why = folderError != 0 ? QString::fromLocal8Bit(std::strerror(folderError))
                                   : LastIniWriteProblem();
    notSaved(NotBeingSaved(path_, why.isEmpty()
                                      ? QObject::tr("could not be written")
                                      : QObject::tr("could not be written (%1)").arg(why)));
}

}  // namespace qm
