// Every screen and window laid out in the font family and scale the test run was given
// (QUILLMARK_TEST_FONT, QT_SCALE_FACTOR; CMakeLists.txt runs it under several of each): every
// control inside its window, no two controls of one panel overlapping, every caption whole in its
// control, the stub's 13 lines with no scroll bar, every navigation item whole.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOption>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <tuple>

#include "states/state_framework.h"
#include "ui/dialogs/about_box.h"
#include "ui/dialogs/calendar_popup.h"
#include "ui/dialogs/help_window.h"
#include "ui/dialogs/sealed_stub.h"
#include "ui/screens/local_tax_raise_dialog.h"
#include "ui/screens/main_worksheet.h"
#include "ui/screens/state_options.h"
#include "ui/screens/w4/w4_certificate.h"
#include "ui/screens/w4/w4_table_window.h"
#include "ui/shell/navigation_bar.h"
#include "ui_test_main.h"
#include "ui_test_support.h"

namespace qm::ui::test {

namespace {

// Widgets whose inside is theirs: their parts are not controls of the screen.
bool Whole(const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) != nullptr ||
           qobject_cast<const QComboBox*>(w) != nullptr ||
           qobject_cast<const QLineEdit*>(w) != nullptr ||
           qobject_cast<const QAbstractSpinBox*>(w) != nullptr ||
           qobject_cast<const QAbstractScrollArea*>(w) != nullptr ||
           qobject_cast<const QCalendarWidget*>(w) != nullptr ||
           qobject_cast<const QLabel*>(w) != nullptr || w->inherits("QChartView");
}

QString Name(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

QString Rect(const QRect& r) {
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// How much wider than its room a text shown in a line edit is, or 0 when it fits. The room is
// what QLineEdit itself draws the line in: the style's contents rectangle less the text margins
// and the edit's own two pixels at each end. Text wider than that scrolls out of sight (the edit
// needs the text's width, a pixel for the cursor and the font's overhang at its ends).
int TextOverflow(const QLineEdit* edit, const QString& text) {
    if (text.isEmpty()) return 0;
    QStyleOptionFrame frame;
    frame.initFrom(edit);
    frame.rect = edit->contentsRect();
    frame.lineWidth = edit->hasFrame()
                          ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, edit)
                          : 0;
    frame.midLineWidth = 0;
    frame.state |= QStyle::State_Sunken;
    if (edit->isReadOnly()) frame.state |= QStyle::State_ReadOnly;
    frame.features = QStyleOptionFrame::None;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &frame, edit);
    const QMargins margins = edit->textMargins();
    constexpr int kEditMargin = 2;
    const int room = contents.width() - margins.left() - margins.right() - 2 * kEditMargin;
    const QFontMetrics metrics = edit->fontMetrics();
    const int needed = metrics.horizontalAdvance(text) + 1 +
                       std::max(0, -metrics.minLeftBearing()) +
                       std::max(0, -metrics.minRightBearing());
    return std::max(0, needed - room);
}

// The same for the text a drop-down list shows in its field: the style's field less a pixel at
// each end, where the list draws its current item's text.
int TextOverflow(const QComboBox* combo, const QString& text) {
    if (text.isEmpty()) return 0;
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    option.currentText = text;
    option.iconSize = combo->iconSize();
    option.subControls = QStyle::SC_All;
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxEditField, combo);
    return std::max(0, combo->fontMetrics().horizontalAdvance(text) - (field.width() - 2));
}

QString TextProblem(const QString& text, int overflow) {
    return QStringLiteral("\"%1\" is %2 pixels wider than its box").arg(text).arg(overflow);
}

// What a control's caption needs and does not get, or an empty text when it fits.
QString CaptionProblem(const QWidget* w) {
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        if (label->text().isEmpty() || label->pixmap().cacheKey() != 0) return {};
        if (label->wordWrap()) {
            const int needed = label->heightForWidth(label->width());
            return needed > label->height() ? QStringLiteral("needs %1 pixels of height, has %2")
                                                  .arg(needed)
                                                  .arg(label->height())
                                            : QString();
        }
    } else if (qobject_cast<const QToolButton*>(w) != nullptr) {
        return {};  // a picture
    } else if (const auto* edit = qobject_cast<const QLineEdit*>(w)) {
        // The text's line inside the frame.
        // The text's line inside the frame, and the text it shows along that line.
        const int needed = edit->fontMetrics().height() + 2;
        if (edit->height() < needed)
            return QStringLiteral("a line needs %1 pixels, the box is %2")
                .arg(needed)
                .arg(edit->height());
        const int overflow = TextOverflow(edit, edit->displayText());
        return overflow > 0 ? TextProblem(edit->displayText(), overflow) : QString();
    } else if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
        const int needed = combo->fontMetrics().height() + 2;
        if (combo->height() < needed)
            return QStringLiteral("a line needs %1 pixels, the list is %2")
                .arg(needed)
                .arg(combo->height());
        // Typed into the list's own edit, or shown in its field; and each item the list offers,
        // which shows there once picked.
        const QLineEdit* edit = combo->lineEdit();
        const auto overflow = [&](const QString& text) {
            return edit != nullptr ? TextOverflow(edit, text) : TextOverflow(combo, text);
        };
        QStringList texts{edit != nullptr ? edit->displayText() : combo->currentText()};
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
        texts.removeDuplicates();
        // The worst of them, and how many more.
        QString worst;
        int worstBy = 0;
        int cut = 0;
        for (const QString& text : texts)
            if (const int by = overflow(text); by > 0) {
                ++cut;
                if (by > worstBy) std::tie(worst, worstBy) = std::tie(text, by);
            }
        if (cut == 0) return {};
        return TextProblem(worst, worstBy) +
               (cut > 1 ? QStringLiteral(" (%1 more of its texts too)").arg(cut - 1) : QString());
    } else if (const auto* button = qobject_cast<const QPushButton*>(w)) {
        // The caption's lines inside the button's edge; the style's roomier size is not needed.
        const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin) + 2;
        const QSize needed = text + QSize(2 * margin, 2);
        if (needed.width() <= w->width() && needed.height() <= w->height()) return {};
        return QStringLiteral("the caption needs %1x%2, has %3x%4")
            .arg(needed.width())
            .arg(needed.height())
            .arg(w->width())
            .arg(w->height());
    } else if (const auto* box = qobject_cast<const QAbstractButton*>(w)) {
        // Options and check boxes: the mark and caption side by side, the caption's lines high.
        const QSize text = box->fontMetrics().size(Qt::TextShowMnemonic, box->text());
        const int neededHeight = text.height();
        const int neededWidth = box->sizeHint().width();
        if (neededWidth <= w->width() && neededHeight <= w->height()) return {};
        return QStringLiteral("the caption needs %1x%2, has %3x%4")
            .arg(neededWidth)
            .arg(neededHeight)
            .arg(w->width())
            .arg(w->height());
    } else {
        return {};
    }
    const QSize hint = w->sizeHint();
    if (hint.width() <= w->width() && hint.height() <= w->height()) return {};
    return QStringLiteral("needs %1x%2, has %3x%4")
        .arg(hint.width())
        .arg(hint.height())
        .arg(w->width())
        .arg(w->height());
}

// A chart draws its legend, titles and axis labels as text items of its scene, and cuts a text it
// has no room for to an ellipsis: each text shown whole and inside the view.
void CheckDrawnTexts(const QGraphicsView* view, QStringList& problems) {
    if (view->scene() == nullptr) return;
    for (const QGraphicsItem* item : view->scene()->items()) {
        if (!item->isVisible()) continue;
        QString text;
        if (const auto* rich = dynamic_cast<const QGraphicsTextItem*>(item))
            text = rich->toPlainText();
        else if (const auto* simple = dynamic_cast<const QGraphicsSimpleTextItem*>(item))
            text = simple->text();
        else
            continue;
        if (text.isEmpty()) continue;
        if (text.endsWith(QLatin1String("...")) || text.endsWith(QChar(0x2026)))
            problems << QStringLiteral("%1: \"%2\" is cut").arg(Name(view), text);
        const QRectF drawn = view->viewportTransform().mapRect(item->sceneBoundingRect());
        if (!QRectF(view->viewport()->rect()).contains(drawn))
            problems << QStringLiteral("%1: \"%2\" %3 is outside the chart's %4")
                            .arg(Name(view), text, Rect(drawn.toAlignedRect()),
                                 Rect(view->viewport()->rect()));
    }
}

// A ruled line of a form: rules meet and cross each other as on paper, but nothing else crosses
// them.
bool IsRule(const QWidget* w) {
    const auto* frame = qobject_cast<const QFrame*>(w);
    return frame != nullptr && w->metaObject() == &QFrame::staticMetaObject &&
           (frame->frameShape() == QFrame::HLine || frame->frameShape() == QFrame::VLine);
}

// Walks the controls shown under `parent`, checking each panel's controls against each other.
void CheckChildren(QWidget* root, QWidget* parent, QStringList& problems) {
    QList<QWidget*> shown;
    for (QObject* child : parent->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w == nullptr || w->isWindow() || !w->isVisibleTo(root)) continue;
        if (w->objectName().startsWith(QLatin1String("qt_"))) continue;
        shown << w;
    }
    for (QWidget* w : shown) {
        const QRect inRoot(w->mapTo(root, QPoint(0, 0)), w->size());
        if (!root->rect().contains(inRoot))
            problems << QStringLiteral("%1 %2 is outside its window %3")
                            .arg(Name(w), Rect(inRoot), Rect(root->rect()));
        const QString caption = CaptionProblem(w);
        if (!caption.isEmpty()) problems << QStringLiteral("%1: %2").arg(Name(w), caption);
        if (const auto* view = qobject_cast<const QGraphicsView*>(w))
            CheckDrawnTexts(view, problems);
        if (!Whole(w)) CheckChildren(root, w, problems);
    }
    for (qsizetype i = 0; i < shown.size(); ++i)
        for (qsizetype j = i + 1; j < shown.size(); ++j)
            if (shown[i]->geometry().intersects(shown[j]->geometry()) &&
                !(IsRule(shown[i]) && IsRule(shown[j])))
                problems << QStringLiteral("%1 %2 overlaps %3 %4")
                                .arg(Name(shown[i]), Rect(shown[i]->geometry()), Name(shown[j]),
                                     Rect(shown[j]->geometry()));
}

QStringList LayoutProblems(QWidget* root) {
    QCoreApplication::processEvents();
    QStringList problems;
    if (root->width() < root->minimumWidth() || root->height() < root->minimumHeight())
        problems << QStringLiteral("%1 is %2x%3, smaller than its screen's %4x%5")
                        .arg(Name(root))
                        .arg(root->width())
                        .arg(root->height())
                        .arg(root->minimumWidth())
                        .arg(root->minimumHeight());
    CheckChildren(root, root, problems);
    return problems;
}

// Checks the window on each page of every two-page sheet in it.
void CheckEveryPage(QWidget* root) {
    const auto stacks = root->findChildren<QStackedWidget*>();
    if (stacks.isEmpty()) {
        const QStringList problems = LayoutProblems(root);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        return;
    }
    for (QStackedWidget* stack : stacks)
        for (int page = 0; page < stack->count(); ++page) {
            stack->setCurrentIndex(page);
            const QStringList problems = LayoutProblems(root);
            QVERIFY2(problems.isEmpty(),
                     qPrintable(QStringLiteral("page %1:\n").arg(page + 1) + problems.join('\n')));
        }
}

// With QUILLMARK_SCREENSHOTS set to a folder, the window is also saved there as <name>.png, for
// people to look at (docs/screenshots holds some); the test itself never compares pictures.
void SaveScreenshot(QWidget* window, const QString& name) {
    const QString folder = qEnvironmentVariable("QUILLMARK_SCREENSHOTS");
    if (folder.isEmpty()) return;
    QCoreApplication::processEvents();
    window->grab()
        .toImage()
        .convertToFormat(QImage::Format_Indexed8)
        .save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// A window the test opens: `open` shows it as the program does and hands it to `check` while it
// is open, then closes it.
using WindowCheck = std::function<void(QWidget*)>;
struct OtherWindow {
    const char* name;
    void (*open)(Run&, MainWindow&, const WindowCheck&);
};

void CheckAndClose(QWidget* w, const WindowCheck& check) {
    QCoreApplication::processEvents();
    check(w);
    w->close();
}

// A question in a dialog of its own waits for its answer in a loop of its own: checked there,
// then cancelled. The questions before it are answered with `answers`, one each.
void CheckQuestion(const std::function<void()>& ask, const WindowCheck& check,
                   const QStringList& answers = {}) {
    QObject guard;
    qsizetype answered = 0;
    std::function<void()> next = [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        if (answered < answers.size()) {
            dialog->setProperty("textValue", answers[answered++]);
            dialog->accept();
            QTimer::singleShot(0, &guard, next);
            return;
        }
        check(dialog);
        dialog->reject();
    };
    QTimer::singleShot(0, &guard, next);
    ask();
}

const QString kHelpDir = QStringLiteral(QT_TESTCASE_SOURCEDIR "/../../resources/help");

constexpr OtherWindow kOtherWindows[] = {
    {"frmW4",
     [](Run& run, MainWindow& main, const WindowCheck& check) {
         CheckAndClose(W4Certificate::open(*run.session, &main), check);
     }},
    {"frmHelp",
     [](Run&, MainWindow& main, const WindowCheck& check) {
         CheckAndClose(HelpWindow::open(&main, kHelpDir, QStringLiteral("Quillmark.hlp"),
                                        QStringLiteral("Contents")),
                       check);
     }},
    {"frmAbout", [](Run&, MainWindow& main,
                    const WindowCheck& check) { CheckAndClose(AboutBox::open(&main), check); }},
    {"frmCalendar",
     [](Run&, MainWindow& main, const WindowCheck& check) {
         CheckAndClose(CalendarPopup::open(&main), check);
     }},
    {"frmTable1",
     [](Run&, MainWindow& main, const WindowCheck& check) {
         auto* tables = new W4TableWindow(1, &main);
         tables->show();
         CheckAndClose(tables, check);
     }},
    {"frmTable2",
     [](Run&, MainWindow& main, const WindowCheck& check) {
         auto* tables = new W4TableWindow(2, &main);
         tables->show();
         CheckAndClose(tables, check);
     }},
    {"dlgSaveEncrypted",
     [](Run& run, MainWindow& main, const WindowCheck& check) {
         run.nextPath = run.dir.filePath(QStringLiteral("sealed.pay"));
         CheckQuestion([&] { SaveSealedStub(&main, *run.session, "stub"); }, check);
     }},
    {"dlgSaveEncryptedAgain",
     [](Run& run, MainWindow& main, const WindowCheck& check) {
         run.nextPath = run.dir.filePath(QStringLiteral("sealed.pay"));
         CheckQuestion([&] { SaveSealedStub(&main, *run.session, "stub"); }, check,
                       {QStringLiteral("secret")});
     }},
    {"dlgOpenEncrypted",
     [](Run& run, MainWindow& main, const WindowCheck& check) {
         // The file's name is part of the question: a long one must still fit.
         const QString path = run.dir.filePath(
             QStringLiteral("The pay stubs of the whole of nineteen ninety-eight.pay"));
         QString problem;
         CheckQuestion([&] { OpenSealedStub(&main, *run.session, path, "sealed", problem); },
                       check);
     }},
};

}  // namespace

class LayoutTest : public QObject, public ProgramFixture {
    Q_OBJECT

  private slots:
    void init() { run_ = std::make_unique<Run>(); }
    void cleanup() {
        window_.reset();
        run_.reset();
    }

    void screensOfTheNavigationBar_data() { AddWorksheetScreenRows(); }
    void screensOfTheNavigationBar() {
        QFETCH(QString, key);
        start();
        window_->dispatch(key);
        QWidget* screen = screenInView();
        QVERIFY(screen != nullptr);
        CheckEveryPage(screen);
        SaveScreenshot(window_.get(), screen->objectName());
    }

    // The worked example's stub shows whole, with and without the cipher controls below it.
    void stubShowsWholeWithTheCipherPanel() {
        start();
        MainWorksheet* sheet = window_->worksheet();
        EnterWorkedExample(sheet);
        auto* display = Find<QPlainTextEdit>(sheet, "rtfDisplay");
        for (bool cipher : {false, true}) {
            if (cipher) sheet->commands().cipher->trigger();
            QCoreApplication::processEvents();
            const QString problem = StubEndProblem(display);
            QVERIFY2(problem.isEmpty(),
                     qPrintable(QStringLiteral("cipher %1: %2").arg(cipher).arg(problem)));
            QVERIFY(!display->verticalScrollBar()->isVisible());
            QVERIFY(!display->horizontalScrollBar()->isVisible());
            QCOMPARE(Find(sheet, "txtKeyInput")->isVisible(), cipher);
            const QStringList problems = LayoutProblems(sheet);
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
            SaveScreenshot(window_.get(), cipher ? QStringLiteral("frmMain-cipher")
                                                 : QStringLiteral("frmMain-stub"));
        }
    }

    // A box shows whole what a user types into it and the figures worked out from it, not only
    // what the screen starts with: a font size of two figures, a five-figure income and its
    // year of seven figures. (The lists' items are checked wherever a list is.)
    void typedTextsShowWhole() {
        start();
        MainWorksheet* sheet = window_->worksheet();
        TypeInto(sheet, "txtFontSize", "12");
        TypeInto(sheet, "txtIncome", "99999.99");
        QCOMPARE(Find<QLineEdit>(sheet, "txtFontSize")->text(), QStringLiteral("12"));
        QStringList problems = LayoutProblems(sheet);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        window_->dispatch(QStringLiteral("Year"));
        QWidget* year = screenInView();
        TypeInto(year, "txtIncome", "99999.99");
        Click(year, "optFrequency_0");
        Click(year, "cmdCalculate");
        QCOMPARE(Find<QLineEdit>(year, "txtYearGross")->text(), QStringLiteral("$5,199,999.48"));
        problems = LayoutProblems(year);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    void everyStatesOptions_data() {
        QTest::addColumn<int>("code");
        for (int code = 0; code < kStateCount; ++code)
            if (StateList()[static_cast<std::size_t>(code)].opensOptions)
                QTest::newRow(qPrintable(QString::fromUtf8(
                    StateList()[static_cast<std::size_t>(code)].caption.data(),
                    static_cast<qsizetype>(
                        StateList()[static_cast<std::size_t>(code)].caption.size()))))
                    << code;
    }
    void everyStatesOptions() {
        QFETCH(int, code);
        StateOptions screen(*run_->session, code);
        QVERIFY(Activate(&screen));
        const QStringList problems = LayoutProblems(&screen);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        if (QString::fromLatin1(QTest::currentDataTag()) == QLatin1String("Connecticut"))
            SaveScreenshot(&screen, QStringLiteral("frmState-Connecticut"));
    }

    void localTaxAndRaisePages() {
        start();
        LocalTaxRaiseDialog* dialog = openDialogPage(false);
        QStringList problems = LayoutProblems(dialog);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        QCOMPARE(openDialogPage(true), dialog);
        problems = LayoutProblems(dialog);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // Each window of its own, opened as the program opens it, and each question asked in a
    // dialog of its own while it waits for the answer.
    void otherWindows_data() {
        QTest::addColumn<int>("row");
        for (std::size_t i = 0; i < std::size(kOtherWindows); ++i)
            QTest::newRow(kOtherWindows[i].name) << static_cast<int>(i);
    }
    void otherWindows() {
        QFETCH(int, row);
        const OtherWindow& other = kOtherWindows[static_cast<std::size_t>(row)];
        start();
        const QString name = QString::fromLatin1(other.name);
        QStringList problems;
        bool opened = false;
        other.open(*run_, *window_, [&](QWidget* w) {
            opened = true;
            problems = LayoutProblems(w);
            SaveScreenshot(w, name);
        });
        QVERIFY2(opened, "the window did not open");
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // The charts with the worked example's figures in them: the analysis pie with its legend
    // beside it and the year's lines with theirs below.
    void chartsOfTheWorkedExample() {
        start();
        MainWorksheet* sheet = window_->worksheet();
        TypeInto(sheet, "txtIncome", "500");
        Click(sheet, "optFrequency_0");
        Click(sheet, "optStatus_1");
        TypeIntoCombo(sheet, "cboExemptions", "1");
        TypeInto(sheet, "txtHours", "40");
        Click(sheet, "cmdToolBar_0");
        window_->dispatch(QStringLiteral("Analysis"));
        QWidget* analysis = screenInView();
        QCOMPARE(analysis->objectName(), QStringLiteral("frmAnalysis"));
        QVERIFY(analysis->findChild<QGraphicsView*>(QStringLiteral("chtWhereThePayGoes")));
        CheckEveryPage(analysis);
        SaveScreenshot(window_.get(), QStringLiteral("frmAnalysis"));

        window_->dispatch(QStringLiteral("Year"));
        QWidget* year = screenInView();
        QCOMPARE(year->objectName(), QStringLiteral("frmYearOfPay"));
        TypeInto(year, "txtIncome", "500");
        Click(year, "optFrequency_0");
        Click(year, "cmdCalculate");
        QVERIFY(year->findChild<QGraphicsView*>(QStringLiteral("chtYearOfPay")));
        CheckEveryPage(year);
        SaveScreenshot(window_.get(), QStringLiteral("frmYearOfPay-chart"));
    }

    // The open group shows all its items whole, in every group.
    void everyNavigationItemWhole() {
        start();
        const QStringList problems = NavigationItemProblems(window_->navigationBar());
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }
};

}  // namespace qm::ui::test

QUILLMARK_UI_TEST(layout, qm::ui::test::LayoutTest);
#include "layout_test.moc"
