/*
 * Fills a new session with working platform dialogs and takes the executable's folder as its
 * resource folder. Each dialog sits in a function member, so assigning another function later
 * replaces it for the whole session.
 */
#include "ui/shell/session.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>

namespace qm::ui {

void PrepareSaveDialog(QFileDialog& dialog, const QString& filter) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The filter's extension is added by the dialog itself, before it asks whether to replace a
    // file of that name: "w4" is checked as the "w4.pdf" it will be.
    static const QRegularExpression kExtension(QStringLiteral("\\*\\.(\\w+)"));
    // Only the first extension counts: "Images (*.png *.jpg)" gives "png". "All files (*)" has no
    // match and sets no suffix.
    if (const auto match = kExtension.match(filter); match.hasMatch())
        dialog.setDefaultSuffix(match.captured(1));
}

Session::Session(PayRecord& record, SettingsStore& settings, QObject* parent)
    : QObject(parent), record_(record), settings_(settings) {
    resourceDir = QCoreApplication::applicationDirPath();
    chooseOpenPath = [](QWidget* p, const QString& title, const QString& filter) {
        return QFileDialog::getOpenFileName(p, title, QString(), filter);
    };
    chooseSavePath = [](QWidget* p, const QString& title, const QString& filter) {
        QFileDialog dialog(p, title, QString(), filter);
        PrepareSaveDialog(dialog, filter);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().first();
    };
    tellUser = [](QWidget* p, const QString& title, const QString& text) {
        QMessageBox::warning(p, title, text);
    };
    askPassphrase = [](QWidget* p, const QString& title,
                       const QString& label) -> std::optional<QString> {
        bool ok = false;
        QString text = QInputDialog::getText(p, title, label, QLineEdit::Password, QString(), &ok);
        // The flag tells a cancelled box from an empty passphrase that was accepted.
        if (!ok) return std::nullopt;
        return text;
    };
}

void Session::setLocalTaxPercent(const std::string& percent) {
    localTax.percent = percent;
    // Sent after the value is stored, so a directly connected slot reads the new percent. It goes
    // out even when the percent is unchanged.
    emit localTaxChanged();
}

}  // namespace qm::ui
