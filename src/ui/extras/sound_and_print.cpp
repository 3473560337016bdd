// Sounds and printing, built as a module of their own and loaded on their first use (see
// ui/lazy_services.h): their libraries (multimedia with its audio back end, print support) then
// stay out of the program's start-up.
#include <QFont>
#include <QObject>
#include <QPrintDialog>
#include <QPrinter>
#include <QSoundEffect>
#include <QString>
#include <QTextDocument>
#include <QUrl>
#include <QWidget>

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

// The print dialog, then the text (or, when the user keeps the choice, the selection) printed
// in the font. selection is empty when nothing is selected.
Q_DECL_EXPORT void QuillmarkPrintText(QWidget* parent, const QString& text,
                                      const QString& selection, const QFont& font) {
    QPrinter printer;
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    const bool hasSelection = !selection.isEmpty();
    dialog.setOption(QAbstractPrintDialog::PrintSelection, hasSelection);
    printer.setPrintRange(hasSelection ? QPrinter::Selection : QPrinter::AllPages);
    if (dialog.exec() != QDialog::Accepted) return;
    QTextDocument document;
    document.setDefaultFont(font);
    const bool selectionOnly = hasSelection && printer.printRange() == QPrinter::Selection;
    document.setPlainText(selectionOnly ? selection : text);
    document.print(&printer);
}

}  // extern "C"
