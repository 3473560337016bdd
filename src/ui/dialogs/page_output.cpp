#include "ui/dialogs/page_output.h"

#include <QBuffer>
#include <QFile>
#include <QPageSize>
#include <QPdfWriter>

#include "files/safe_save.h"
#include "ui/shell/session.h"
#include "ui/widgets/message_text.h"

namespace qm::ui {

void PrintPages(QWidget* parent, Session& session, const PrinterChooser& choose,
                const PageOutput& page) {
    // Print support is loaded with the printing module on the first print, not at start.
    QString where;
    const PrintOutcome outcome = PrintPicture(parent, page.printTitle, choose, page.draw, where);
    const QString problem = PrintProblem(outcome, where, page.printFailed);
    if (!problem.isEmpty()) session.tellUser(parent, page.printTitle, problem);
}

void SavePagesAsPdf(QWidget* parent, Session& session, const PageOutput& page) {
    // The name the user confirmed, as the dialog gave it (it adds ".pdf" itself before asking
    // whether to replace a file): adding anything after that would write over a file unasked.
    const QString path =
        session.chooseSavePath(parent, page.pdfTitle, QStringLiteral("PDF (*.pdf)"));
    if (path.isEmpty()) return;
    // Drawn in memory first, so that nothing is written unless the whole document is there.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setPageSize(QPageSize(QPageSize::Letter));
        writer.setResolution(300);
        writer.setTitle(page.documentTitle);
        if (!page.draw(writer)) {
            session.tellUser(parent, page.pdfTitle,
                             page.notSaved.arg(ShownInMessage(path), page.notDrawn));
            return;
        }
    }
    const QByteArray& bytes = pdf.data();
    SaveWholeFileOrTell(parent, session, page.pdfTitle, path,
                        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                        page.notSaved);
}

bool SaveWholeFileOrTell(QWidget* parent, Session& session, const QString& title,
                         const QString& path, std::string_view bytes, const QString& notSaved) {
    // Written beside the old file, synced to the disk and put in its place only when complete.
    // (QSaveFile's commit() can report a write that failed in its buffer as done.)
    const std::string failure = SaveWholeFile(QFile::encodeName(path).toStdString(), bytes);
    if (failure.empty()) return true;
    session.tellUser(parent, title,
                     notSaved.arg(ShownInMessage(path), QString::fromStdString(failure)));
    return false;
}

}  // namespace qm::ui
