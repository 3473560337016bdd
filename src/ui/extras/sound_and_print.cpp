// The module's sounds and printing (see ui/extras/extras_module.h).
#include <QFont>
#include <QObject>
#include <QPagedPaintDevice>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSoundEffect>
#include <QString>
#include <QTextDocument>
#include <QUrl>
#include <QWidget>
#include <functional>

#include "ui/extras/extras_module.h"
#include "ui/extras/printed_text.h"

namespace qm::ui {

// QSoundEffect reads its file in the background once the source is set, so the sound handed back
// may still be loading; soundLoading tells. The caller gets a plain QObject and needs nothing of
// the multimedia library.
QObject* ExtrasModule::createSound(QObject* parent, const QString& path) {
    auto* effect = new QSoundEffect(parent);
    effect->setSource(QUrl::fromLocalFile(path));
    return effect;
}

// The cast gives null for a null pointer and for an object of another type, so both are ignored.
void ExtrasModule::playSound(QObject* sound) {
    if (auto* effect = qobject_cast<QSoundEffect*>(sound)) effect->play();
}

bool ExtrasModule::soundLoading(const QObject* object) const {
    const auto* effect = qobject_cast<const QSoundEffect*>(object);
    return effect != nullptr && effect->status() == QSoundEffect::Loading;
}

void ExtrasModule::printText(QWidget* parent, const QString& text, const QString& selection,
                             const QFont& font, qreal tabStopDistance) {
    QPrinter printer;
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    const bool hasSelection = !selection.isEmpty();
    dialog.setOption(QAbstractPrintDialog::PrintSelection, hasSelection);
    // The preset range opens the dialog on the selection when there is one. The user may still
    // switch to the whole text, so the range is read again after the dialog closes.
    printer.setPrintRange(hasSelection ? QPrinter::Selection : QPrinter::AllPages);
    if (dialog.exec() != QDialog::Accepted) return;
    const bool selectionOnly = hasSelection && printer.printRange() == QPrinter::Selection;
    // The temporary document lives until the end of this statement, so it outlasts its printing.
    qm::ui::TextForPrinting(selectionOnly ? selection : text, font, tabStopDistance)
        ->print(&printer);
}

PrintOutcome ExtrasModule::printPicture(QWidget* parent, const QString& title,
                                        const PrinterChooser& choose, const PageDrawer& draw,
                                        QString& where) {
    QPrinter printer(QPrinter::HighResolution);
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    // Without a default printer the name is left alone, and the choice starts from what QPrinter
    // picked itself.
    if (!defaultPrinter.isNull()) printer.setPrinterName(defaultPrinter.printerName());
    bool chosen = false;
    if (choose) {
        chosen = choose(printer, parent);
    } else {
        QPrintDialog dialog(&printer, parent);
        dialog.setWindowTitle(title);
        chosen = dialog.exec() == QDialog::Accepted;
    }
    // Cancelling leaves where as the caller set it; when drawing fails later, it has already been
    // filled in.
    if (!chosen) return PrintOutcome::kCancelled;
    where = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName()
                                                          : printer.printerName();
    return draw(printer) ? PrintOutcome::kPrinted : PrintOutcome::kFailed;
}

}  // namespace qm::ui
