// The stub as it goes to the printer: each amount in the column the display shows it in.
#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

#include "ui/extras/printed_text.h"
#include "ui_test_main.h"
#include "ui_test_support.h"

namespace qm::ui::test {

namespace {

// Where each line's amount (the text after its last tab) starts, from the start of its line, in
// the layout's pixels; lines with no tab are left out.
QList<qreal> AmountColumns(const QTextDocument& document) {
    QList<qreal> columns;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const int tab = block.text().lastIndexOf(QLatin1Char('\t'));
        if (tab < 0 || block.layout() == nullptr || block.layout()->lineCount() == 0) continue;
        const QTextLine line = block.layout()->lineAt(0);
        columns << line.cursorToX(tab + 1) - line.x();
    }
    return columns;
}

}  // namespace

class StubPrintTest : public QObject, WorksheetFixture {
    Q_OBJECT

  private slots:
    void init() {
        run_ = std::make_unique<Run>();
        QVERIFY(run_->dir.isValid());
    }
    void cleanup() {
        sheet_.reset();
        run_.reset();
    }

    // With the stub font at 12 the default tab stops put some amounts a column further on
    // paper; the printed text keeps the display's tab stops, scaled to the printer.
    void printedAmountsStandInTheDisplaysColumn() {
        MainWorksheet* w = openWorksheet();
        TypeInto(w, "txtFontSize", "12");
        EnterWorkedExample(w);
        auto* display = Find<QPlainTextEdit>(w, "rtfDisplay");
        QCOMPARE(display->font().pointSizeF(), 12.0);

        const QList<qreal> onScreen = AmountColumns(*display->document());
        // Every line but the blank one holds an amount after a tab.
        QCOMPARE(onScreen.size(), 12);

        const std::unique_ptr<QTextDocument> printed =
            TextForPrinting(display->toPlainText(), display->font(), display->tabStopDistance());
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(run_->dir.filePath("stub.pdf"));
        // Laid out on the printer, as printing lays it out.
        printed->documentLayout()->setPaintDevice(&printer);
        printed->setPageSize(printer.pageLayout().paintRectPixels(printer.resolution()).size());
        QVERIFY(printed->documentLayout()->documentSize().height() > 0);
        const QList<qreal> onPaper = AmountColumns(*printed);
        QCOMPARE(onPaper.size(), onScreen.size());
        const qreal scale = qreal(printer.logicalDpiX()) / display->logicalDpiX();
        for (int line = 0; line < onPaper.size(); ++line) {
            QVERIFY2(qAbs(onPaper[line] - onScreen[line] * scale) <= scale,
                     qPrintable(QStringLiteral("line %1: at %2 on paper, %3 on screen (x%4)")
                                    .arg(line + 1)
                                    .arg(onPaper[line])
                                    .arg(onScreen[line])
                                    .arg(scale)));
        }
    }
};

}  // namespace qm::ui::test

QUILLMARK_UI_TEST(stub_print, qm::ui::test::StubPrintTest);
#include "stub_print_test.moc"
