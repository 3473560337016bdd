#pragma once

#include <QString>
#include <functional>
#include <string_view>

#include "ui/startup/lazy_services.h"

class QPagedPaintDevice;
class QWidget;

namespace qm::ui {

class Session;

// A window that can be printed and saved as a PDF file: what it draws and what it says.
struct PageOutput {
    // Paints the window's pages onto the device; false when it cannot.
    std::function<bool(QPagedPaintDevice&)> draw;
    // The print dialog's title, and that of the message when printing fails.
    QString printTitle;
    // Said when printing fails: %1 the printer or file.
    QString printFailed;
    // The save dialog's title, and that of the message when saving fails.
    QString pdfTitle;
    // The title the PDF file carries.
    QString documentTitle;
    // Why nothing was saved when the pages could not be drawn.
    QString notDrawn;
    // Said when saving fails: %1 the file, %2 why.
    QString notSaved;
};

// Asks for the printer (`choose`, or the print dialog when it is empty) and prints the pages;
// a failure, or printing that is not available, is told to the user with the reason.
void PrintPages(QWidget* parent, Session& session, const PrinterChooser& choose,
                const PageOutput& page);

// Asks for a file name and saves the pages there as a Letter-sized PDF file. A failure keeps the
// old file and is told to the user with the reason.
void SavePagesAsPdf(QWidget* parent, Session& session, const PageOutput& page);

// Puts bytes in place of the file at path only once they are all written and synced beside it,
// so that a failure keeps the old file; a failure is told to the user as notSaved (%1 the file,
// %2 why) under title. True when the file was saved.
bool SaveWholeFileOrTell(QWidget* parent, Session& session, const QString& title,
                         const QString& path, std::string_view bytes, const QString& notSaved);

}  // namespace qm::ui
