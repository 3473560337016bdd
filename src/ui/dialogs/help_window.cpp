/*
 * Shows local help pages in one reusable window. open() creates or reuses the window, then has
 * showKeyword() find the page in a tab-separated table and load it into the text browser. The
 * table is read again on each lookup, so nothing from it is held between calls.
 */
#include "ui/dialogs/help_window.h"

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

#include "ui/widgets/controls.h"

namespace qm::ui {

HelpWindow::HelpWindow(const QString& helpDir, QWidget* parent)
    : QMainWindow(parent, Qt::Window), helpDir_(helpDir) {
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(tr("Quillmark Help"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(560, 480);
    browser_ = new QTextBrowser(this);
    Describe(browser_, "txtHelp", tr("Help page"));
    // Pages are read at length: in the desktop's reading font, not the screens' small one.
    browser_->setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    // Relative names inside a page, such as pictures, are looked up in the help folder.
    browser_->setSearchPaths({helpDir_});
    browser_->setOpenExternalLinks(true);
    setCentralWidget(browser_);
    setAccessibleName(windowTitle());
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void HelpWindow::showKeyword(const QString& book, const QString& keyword) {
    QFile table(helpDir_ + QStringLiteral("/keywords.tsv"));
    QString page;
    if (table.open(QIODevice::ReadOnly | QIODevice::Text)) {
        while (!table.atEnd()) {
            // A line holds book, keyword and page, so "Main", "Taxes" and "taxes.html" parted by
            // tabs match book "main" and keyword "TAXES". Trimming takes off the line end, which
            // would otherwise stay on the page name. Lines with fewer than three fields are
            // skipped, further fields are ignored, and the first match wins.
            const QStringList fields = QString::fromUtf8(table.readLine()).trimmed().split('\t');
            if (fields.size() >= 3 && fields[0].compare(book, Qt::CaseInsensitive) == 0 &&
                fields[1].compare(keyword, Qt::CaseInsensitive) == 0) {
                page = fields[2];
                break;
            }
        }
    }
    const QString path = helpDir_ + '/' + page;
    // A table that did not open and a keyword that was not found both leave page empty and end in
    // the message below.
    if (!page.isEmpty() && QFileInfo(path).isFile()) {
        browser_->setSource(QUrl::fromLocalFile(path));
    } else {
        browser_->setPlainText(tr("There is no help page for \"%1\".").arg(keyword));
    }
}

HelpWindow* HelpWindow::open(QWidget* owner, const QString& helpDir, const QString& book,
                             const QString& keyword) {
    static QPointer<HelpWindow> window;
    // The folder and owner count only when the window is created; while it is open, a later call
    // changes just the page.
    if (!window) window = new HelpWindow(helpDir, owner);
    window->showKeyword(book, keyword);
    BringForward(window);
    return window;
}

}  // namespace qm::ui
