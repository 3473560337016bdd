// The settings file as anyone may have left it: reading it never fails, what the program writes
// back of it reads the same, and each text the program sets comes back as it was set.
#include <QBuffer>
#include <QMap>
#include <QSettings>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "settings/ini_format.h"

namespace {

using Texts = QMap<QString, std::optional<QString>>;

QSettings::SettingsMap Read(const QByteArray& file) {
    QBuffer device;
    device.setData(file);
    device.open(QIODevice::ReadOnly);
    QSettings::SettingsMap map;
    if (!qm::ReadIni(device, map)) std::abort();
    return map;
}

QByteArray Written(const QSettings::SettingsMap& map) {
    QBuffer device;
    device.open(QIODevice::WriteOnly);
    if (!qm::WriteIni(device, map)) std::abort();
    return device.data();
}

// Each key's text as the program gets it: the file's bytes read, or the text set in this run.
Texts TextsOf(const QSettings::SettingsMap& map) {
    Texts texts;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        texts.insert(it.key(), it.value().typeId() == QMetaType::QByteArray
                                   ? qm::ValueText(it.value().toByteArray())
                                   : std::optional<QString>(it.value().toString()));
    }
    return texts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray file(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QSettings::SettingsMap read = Read(file);
    const Texts texts = TextsOf(read);

    // Written back as read (as when the program sets some other key): the same keys, each with
    // the same text.
    if (TextsOf(Read(Written(read))) != texts) std::abort();

    // Each text set anew, as the program sets what it got (by way of UTF-8).
    QSettings::SettingsMap set;
    Texts setTexts;
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        if (!it.value()) continue;
        const QString text = QString::fromStdString(it.value()->toStdString());
        set.insert(it.key(), text);
        setTexts.insert(it.key(), text);
    }
    if (TextsOf(Read(Written(set))) != setTexts) std::abort();
    return 0;
}
