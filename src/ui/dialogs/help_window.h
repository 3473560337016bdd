#pragma once

#include <QMainWindow>
#include <QString>

class QTextBrowser;

namespace qm::ui {

// The program's help pages in a window of their own, opened at a keyword of a help book.
// Escape closes it.
class HelpWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit HelpWindow(const QString& helpDir, QWidget* parent = nullptr);

    // Looks the keyword up in the book's table (help/keywords.tsv) and shows its page; a missing
    // table, keyword or page is said in the window itself.
    void showKeyword(const QString& book, const QString& keyword);

    // Opens (or brings forward) the one help window of the run.
    static HelpWindow* open(QWidget* owner, const QString& helpDir, const QString& book,
                            const QString& keyword);

    QTextBrowser* browser() const { return browser_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QString helpDir_;
    QTextBrowser* browser_ = nullptr;
};

}  // namespace qm::ui
