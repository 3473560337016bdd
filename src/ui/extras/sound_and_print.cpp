// Sounds and printing, built as a module of their own and loaded on their first use (see
// ui/lazy_services.h): their libraries (multimedia with its audio back end, print support) then
// stay out of the program's start-up.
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

#include "ui/extras/printed_text.h"

extern "C" {

// A sound effect owned by parent, ready to play the file.
Q_DECL_EXPORT QObject* QuillmarkCreateSound(QObject* parent, const QString& path) {
    auto* effect = new QSoundEffect(parent);
    effect->setSource(QUrl::fromLocalFile(path));
    return effect;
}

Q_DECL_EXPORT void QuillmarkPlaySound(QObject* sound) {
    if (auto* effect = qobject_cast<QSoundEffect*>(sound)) effect->play();
}

// Whether the object is a sound whose file is still being read.
Q_DECL_EXPORT bool QuillmarkSoundLoading(const QObject* object) {
    const auto* effect = qobject_cast<const QSoundEffect*>(object);
    return effect != nullptr && effect->status() == QSoundEffect::Loading;
}

// The print dialog, then the text (or, when the user keeps the choice, the selection) printed
// in the font with the display's tab stops. selection is empty when nothing is selected.
Q_DECL_EXPORT void QuillmarkPrintText(QWidget* parent, const QString& text,
                                      const QString& selection, const QFont& font,
                                      qreal tabStopDistance) {
    QPrinter printer;
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    const bool hasSelection = !selection.isEmpty();
    dialog.setOption(QAbstractPrintDialog::PrintSelection, hasSelection);
    printer.setPrintRange(hasSelection ? QPrinter::Selection : QPrinter::AllPages);
    if (dialog.exec() != QDialog::Accepted) return;
    const bool selectionOnly = hasSelection && printer.printRange() == QPrinter::Selection;
    qm::ui::TextForPrinting(selectionOnly ? selection : text, font, tabStopDistance)
        ->print(&printer);
}

// A picture printed: the printer asked for (the print dialog with the default printer chosen,
// or `choose` when given), then the page drawn by `draw`. 0 printed, 1 cancelled, 2 the page
// could not be drawn; `where` names the printer or the file printed to.
Q_DECL_EXPORT int QuillmarkPrintPicture(QWidget* parent, const QString& title,
                                        const std::function<bool(QPrinter&, QWidget*)>& choose,
                                        const std::function<bool(QPagedPaintDevice&)>& draw,
                                        QString* where) {
    QPrinter printer(QPrinter::HighResolution);
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    if (!defaultPrinter.isNull()) printer.setPrinterName(defaultPrinter.printerName());
    bool chosen = false;
    if (choose) {
        chosen = choose(printer, parent);
    } else {
        QPrintDialog dialog(&printer, parent);
        dialog.setWindowTitle(title);
        chosen = dialog.exec() == QDialog::Accepted;
    }
    if (!chosen) return 1;
    if (where != nullptr)
        *where = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName()
                                                               : printer.printerName();
    return draw(printer) ? 0 : 2;
}

}  // extern "C"
