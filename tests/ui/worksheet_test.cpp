// The main worksheet driven as a user drives it: typing into boxes, clicking options and buttons.
#include <sys/stat.h>

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QtTest>

#include "files/saved_inputs.h"
#include "ui/screens/main_worksheet.h"
#include "ui_test_main.h"
#include "ui_test_support.h"

namespace qm::ui::test {

// Drives the main worksheet through typed keys, clicks and accessibility calls, then checks the
// boxes, the stub display, the pay record, the settings store and the files written. Each test
// gets a fresh run_, which holds the temporary folder, record, settings, collected messages and
// dialog titles; openWorksheet() then gives the worksheet that works on it. File dialogs are
// answered from run_->nextPath, so a test sets the path before it clicks Open or Save, and an
// empty path stands for a cancelled dialog. A test that needs a filled stub calls
// EnterWorkedExample first and compares the display with kWorkedExampleStub.
class WorksheetTest : public QObject, WorksheetFixture {
    Q_OBJECT

  private slots:
    // Qt Test calls this before each test function and again before each data row, so messages and
    // dialog titles are counted from zero every time.
    void init() {
        run_ = std::make_unique<Run>();
        QVERIFY(run_->dir.isValid());
    }
    // The worksheet goes before the run, because it works on the run's record and settings and
    // must not outlive them.
    void cleanup() {
        sheet_.reset();
        run_.reset();
    }

    // The cmdAdditional_1 button is hidden until a stub has been worked out, so its visibility is
    // checked on both sides of the calculation.
    void workedExampleShowsTheStub() {
        MainWorksheet* w = openWorksheet();
        QVERIFY(!Find(w, "cmdAdditional_1")->isVisible());
        EnterWorkedExample(w);
        QCOMPARE(Display(w), QString::fromLatin1(kWorkedExampleStub));
        QVERIFY(Find(w, "cmdAdditional_1")->isVisible());
        // The box shows the amount in display form once it is left.
        QCOMPARE(Find<QLineEdit>(w, "txtIncome")->text(), QStringLiteral("$500.00"));
    }

    // The toolbar's commands answer their shortcuts from anywhere in the worksheet.
    void shortcutsRunTheCommands() {
        MainWorksheet* w = openWorksheet();
        TypeInto(w, "txtIncome", "500");
        Click(w, "optStatus_1");
        TypeIntoCombo(w, "cboExemptions", "1");
        // The keys go to whatever holds the focus after the last entry, here part of an entry
        // control and not the toolbar, so a shortcut bound to the toolbar alone would fail.
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus != nullptr);
        QTest::keyClick(focus, Qt::Key_F9);
        QCOMPARE(Display(w), QString::fromLatin1(kWorkedExampleStub));
        // An empty path cancels both dialogs, so Ctrl+O and Ctrl+S leave nothing behind but their
        // titles, in the order the keys were pressed.
        run_->nextPath.clear();
        QTest::keyClick(focus, Qt::Key_O, Qt::ControlModifier);
        QTest::keyClick(focus, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(run_->dialogTitles, (QStringList{"Open a File", "Save File"}));
        // Ctrl+E does what cmdToolBar_3 does: it brings up the cipher key box.
        QTest::keyClick(focus, Qt::Key_E, Qt::ControlModifier);
        QVERIFY(Find(w, "txtKeyInput")->isVisible());
        QCOMPARE(Find<QAbstractButton>(w, "cmdToolBar_1")->toolTip(), QStringLiteral("Open"));
    }

    // The worked example set through the accessibility interface, with no key press and no
    // focus in the boxes, gives the stub the keyboard gives.
    void workedExampleSetAccessibly() {
        MainWorksheet* w = openWorksheet();
        // The focus is parked in a box the example does not use. None of the boxes set below then
        // gains or loses it, so nothing that happens on leaving a box can help the test pass.
        Find(w, "txtFontSize")->setFocus();
        QVERIFY(SetTextAccessibly(Find(w, "txtIncome"), "500"));
        QVERIFY(PressAccessibly(Find(w, "optStatus_1")));
        QVERIFY(SetTextAccessibly(Find<QComboBox>(w, "cboExemptions")->lineEdit(), "1"));
        QVERIFY(PressAccessibly(Find(w, "cmdToolBar_0")));
        QCOMPARE(Display(w), QString::fromLatin1(kWorkedExampleStub));
        QCOMPARE(run_->record.FilingStatus, std::int16_t{1});
    }

    // What a box shows is what Calculate uses and stores, however the text got there; focusing
    // the box afterwards keeps it.
    void boxesSetAccessiblyAreUsed() {
        MainWorksheet* w = openWorksheet();
        Find(w, "txtFontSize")->setFocus();
        const std::pair<const char*, const char*> typed[] = {{"txtIncome", "1000"},
                                                             {"txtHours", "35"},
                                                             {"txt401k", "10"},
                                                             {"txtPreTax", "50"},
                                                             {"txtPreFICA", "20"}};
        for (const auto& [box, text] : typed)
            QVERIFY(SetTextAccessibly(Find(w, box), text));
        // Text set from outside stays as given. A typed amount turns into its display form, such
        // as $500.00, when the box is left, but this box never had the focus.
        QCOMPARE(Find<QLineEdit>(w, "txtIncome")->text(), QStringLiteral("1000"));
        QVERIFY(PressAccessibly(Find(w, "cmdToolBar_0")));
        const PayRecord& r = run_->record;
        QCOMPARE(r.GrossPay, 1000_usd);
        // The 401k entry of 10 is a percentage: 10% of 1,000 is 100.
        QCOMPARE(r.Deduction401k, 100_usd);
        QCOMPARE(r.NonTaxableAmount, 50_usd);
        QCOMPARE(r.PreFicaAmount, 20_usd);
        // The store gets the plain entries, not the display form with its dollar sign.
        QCOMPARE(run_->settings->read("Settings", "Hours", ""), std::string("35"));
        QCOMPARE(run_->settings->read("Settings", "IncAmt", ""), std::string("1000"));
        auto* income = Find<QLineEdit>(w, "txtIncome");
        // Gaining the focus could reload the box from an older entry; the text and the entries
        // must still be the ones set above.
        income->setFocus();
        QCOMPARE(income->text(), QStringLiteral("1000"));
        QCOMPARE(w->hoursEntry(), QStringLiteral("35"));

        // Text that is no amount, set from outside, is refused on the spot.
        Find(w, "txtFontSize")->setFocus();
        QVERIFY(SetTextAccessibly(income, "lots"));
        // After the refusal the entry falls back to the last amount accepted, 1000, and the box
        // shows it in display form although it has no focus.
        QCOMPARE(w->incomeEntry(), QStringLiteral("1000"));
        QCOMPARE(income->text(), QStringLiteral("$1,000.00"));
    }

    // The whole stub shows at the default size: no line scrolled away, no sideways bar.
    void wholeStubShowsWithoutScrolling() {
        MainWorksheet* w = openWorksheet();
        EnterWorkedExample(w);
        auto* display = Find<QPlainTextEdit>(w, "rtfDisplay");
        QCOMPARE(display->font().pointSizeF(), 8.0);
        // Pending layout and resize events have to run first, or the scroll bars and line
        // positions read below could be those of an earlier layout.
        QCoreApplication::processEvents();
        // The helper returns an empty string when the end of the stub is in view and otherwise the
        // reason, which becomes the failure message.
        const QString problem = StubEndProblem(display);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QCOMPARE(display->verticalScrollBar()->value(), 0);
        QVERIFY(!display->verticalScrollBar()->isVisible());
        QVERIFY(!display->horizontalScrollBar()->isVisible());
        QCOMPARE(display->blockCount(), 14);  // 13 lines and the empty one after the last break
    }

    // Button captions are not clipped: the caption and the style's margins at its ends fit.
    // (The style's own preferred size may ask for more than any caption needs.)
    void buttonCaptionsFit() {
        MainWorksheet* w = openWorksheet();
        for (const char* name : {"cmdAdditional_0", "cmdAdditional_1"}) {
            auto* button = Find<QPushButton>(w, name);
            // The margin is counted once for each end. With a style margin of 6 this gives 8, so a
            // caption 60 pixels wide needs a button of at least 60 + 2 * 8 = 76.
            const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin) + 2;
            // TextShowMnemonic measures the caption as it is drawn: the ampersand that marks the
            // shortcut letter takes no width.
            const QSize caption = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
            QVERIFY2(button->width() >= caption.width() + 2 * margin &&
                         button->height() >= caption.height() + 2,
                     name);
        }
    }

    // incomeEntry() gives the plain entry and text() what the box shows, so both are checked. From
    // "12abc" only 12 is kept, and that is the amount the second, unfinished text falls back to.
    void moneyBoxRefusesUnreadableText() {
        MainWorksheet* w = openWorksheet();
        TypeInto(w, "txtIncome", "12abc");
        QCOMPARE(w->incomeEntry(), QStringLiteral("12"));
        TypeInto(w, "txtIncome", "($");  // unfinished: the last readable text comes back
        QCOMPARE(w->incomeEntry(), QStringLiteral("12"));
        QCOMPARE(Find<QLineEdit>(w, "txtIncome")->text(), QStringLiteral("$12.00"));
    }

    // Clear empties the display and zeroes the results in the record but leaves the entry boxes
    // alone, so a second Calculate works without typing anything again.
    void clearZeroesResultsAndKeepsInputs() {
        MainWorksheet* w = openWorksheet();
        TypeInto(w, "txtIncome", "1000");
        Click(w, "cmdToolBar_0");
        QVERIFY(!Display(w).isEmpty());
        Click(w, "cmdToolBar_5");
        QCOMPARE(Display(w), QString());
        QCOMPARE(run_->record.GrossPay, Currency{});
        QCOMPARE(run_->record.FederalTax, Currency{});
        QCOMPARE(run_->record.FicaTax, Currency{});
        QCOMPARE(w->incomeEntry(), QStringLiteral("1000"));
        Click(w, "cmdToolBar_0");
        // Only the first line is compared, because it depends on the income alone and the lines
        // after it on the tax calculation.
        QVERIFY(Display(w).startsWith("Gross Pay: \t$1,000.00\n"));
    }

    // Choosing a pay frequency overwrites the hours box with the usual hours for that period, or
    // empties it where there is no usual figure, as with option 4.
    void frequencyChoiceFillsHours() {
        MainWorksheet* w = openWorksheet();
        QCOMPARE(w->hoursEntry(), QStringLiteral("40"));  // weekly, chosen at load
        Click(w, "optFrequency_3");
        // 173.33 is 40 * 52 / 12 rounded to two places.
        QCOMPARE(w->hoursEntry(), QStringLiteral("173.33"));
        QCOMPARE(run_->record.PayFrequency, std::int16_t{3});
        Click(w, "optFrequency_4");
        QCOMPARE(w->hoursEntry(), QString());
    }

    // Follows the cipher controls through a full cycle: shown, used both ways with one key, and
    // hidden again. The key box takes its room from the display, so the display shrinks while the
    // box is there.
    void cipherControlsToggleAndRoundTrip() {
        MainWorksheet* w = openWorksheet();
        auto* display = Find<QPlainTextEdit>(w, "rtfDisplay");
        auto* key = Find<QLineEdit>(w, "txtKeyInput");
        // Measured before the first toggle, so that the height after the second one can be
        // compared with it exactly.
        const int tall = display->height();
        QVERIFY(!key->isVisible());
        EnterWorkedExample(w);

        Click(w, "cmdToolBar_3");
        QVERIFY(key->isVisible());
        QVERIFY(key->hasFocus());
        QCOMPARE(key->echoMode(), QLineEdit::Password);
        QVERIFY(display->height() < tall);
        QVERIFY(Find(w, "cmdEncrypt_0")->isEnabled());

        // The letter goes into the key box and stays there, so enciphering and deciphering below
        // use the same key.
        QTest::keyClicks(key, "k");
        Click(w, "cmdEncrypt_0");
        const QString enciphered = Display(w);
        QVERIFY(enciphered != QString::fromLatin1(kWorkedExampleStub));
        // The bounds 59 and 122 are the codes of ';' and 'z'. Tabs, line breaks and spaces all lie
        // below them, so none of those may be left in the enciphered text.
        for (const QChar c : enciphered)
            QVERIFY2(c.unicode() >= 59 && c.unicode() <= 122, "enciphered text is printable");
        Click(w, "cmdEncrypt_1");
        QCOMPARE(Display(w), QString::fromLatin1(kWorkedExampleStub));

        // Hiding the controls removes the key box but leaves the two cipher buttons in place,
        // disabled.
        Click(w, "cmdToolBar_3");
        QVERIFY(!key->isVisible());
        QCOMPARE(display->height(), tall);
        QVERIFY(Find(w, "cmdEncrypt_0")->isVisible());
        QVERIFY(!Find(w, "cmdEncrypt_0")->isEnabled());
        QVERIFY(!Find(w, "cmdEncrypt_1")->isEnabled());
    }

    // Whether the cipher controls show is the worksheet's own state, not read back from the
    // display's height, which a layout at another resolution or font changes.
    void cipherToggleDoesNotDependOnTheDisplaysHeight() {
        MainWorksheet* w = openWorksheet();
        auto* display = Find<QPlainTextEdit>(w, "rtfDisplay");
        auto* key = Find<QLineEdit>(w, "txtKeyInput");
        // The shown-key height is below the original one and this is above it, so the display now
        // has neither of the two heights the toggle gives it.
        display->resize(display->width(), display->height() + 7);
        Click(w, "cmdToolBar_3");
        QVERIFY(key->isVisible());
        Click(w, "cmdToolBar_3");
        QVERIFY(!key->isVisible());
    }

    // Stubs enciphered by other programs with the same generator decipher unchanged.
    void enciphersAsTheClassicGeneratorDoes() {
        MainWorksheet* w = openWorksheet();
        // The line is brought in through Open, so the text that is enciphered is exactly what the
        // file holds, with its tab and line break.
        run_->nextPath = run_->dir.filePath("line.pay");
        QVERIFY(WriteFile(run_->nextPath, "Gross Pay: \t$500.00\n"));
        Click(w, "cmdToolBar_1");
        Click(w, "cmdToolBar_3");
        QTest::keyClicks(Find<QLineEdit>(w, "txtKeyInput"), "k");
        Click(w, "cmdEncrypt_0");
        // The exact text pins down both the generator and the way the key seeds it; a round trip
        // alone would still pass if both directions changed together. The line's 20 bytes become
        // 27 characters.
        QCOMPARE(Display(w), QStringLiteral("AW>c`cMquSifqK`fMyLD[GlAa_W"));
    }

    // The order matters: Clear empties the display between Save and Open, so the stub seen at the
    // end can only have come from the file.
    void saveClearOpenShowsTheStubAgain() {
        MainWorksheet* w = openWorksheet();
        EnterWorkedExample(w);
        run_->nextPath = run_->dir.filePath("week.pay");
        Click(w, "cmdToolBar_2");
        QFile saved(run_->nextPath);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // The comparison is byte for byte, so a byte order mark or converted line breaks in the
        // saved file would fail it.
        QCOMPARE(saved.readAll(), QByteArray(kWorkedExampleStub));

        Click(w, "cmdToolBar_5");
        Click(w, "cmdToolBar_1");
        QCOMPARE(Display(w), QString::fromLatin1(kWorkedExampleStub));
        // Open brings back the text of a stub, not its figures: the record stays as Clear left it.
        QCOMPARE(run_->record.GrossPay, Currency{});
        // With an opened file in the display Calculate is switched off.
        QVERIFY(!Find(w, "cmdToolBar_0")->isEnabled());
        QCOMPARE(run_->dialogTitles, (QStringList{"Save File", "Open a File"}));
        QVERIFY(run_->messages.isEmpty());
    }

    // Open reads only plain files: a pipe would block until something wrote to it.
    void openRefusesAPipe() {
        MainWorksheet* w = openWorksheet();
        EnterWorkedExample(w);
        run_->nextPath = run_->dir.filePath("pipe.pay");
        // The pipe has no writer, so a worksheet that opened it for reading would hang this test
        // rather than fail it. encodeName turns the path into the bytes the system call expects.
        QVERIFY(mkfifo(QFile::encodeName(run_->nextPath).constData(), 0600) == 0);
        Click(w, "cmdToolBar_1");
        QCOMPARE(run_->messages.size(), 1);
        QVERIFY2(run_->messages[0].contains("not a regular file"), qPrintable(run_->messages[0]));
        QCOMPARE(Display(w), QString::fromLatin1(kWorkedExampleStub));
    }

    // Stub files hold the Windows-1252 code page: "€" and curly quotes are kept; a character
    // it cannot hold is refused by name and nothing is written.
    void stubFilesKeepTheirCodePage() {
        MainWorksheet* w = openWorksheet();
        auto* display = Find<QPlainTextEdit>(w, "rtfDisplay");
        const QString text = QStringLiteral("Bonus \u20AC50 \u201Cpaid\u201D caf\u00E9\n");
        // The text is put straight into the display, since no calculation produces these
        // characters.
        display->setPlainText(text);
        run_->nextPath = run_->dir.filePath("euro.pay");
        Click(w, "cmdToolBar_2");
        QVERIFY(run_->messages.isEmpty());
        QFile file(run_->nextPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The literal is split after \x80 because a hex escape takes in every hex digit that
        // follows: "\x8050" would be read as one oversized character. In the code page the euro
        // sign is 0x80, the curly quotes 0x93 and 0x94, and the accented e 0xE9.
        QCOMPARE(file.readAll(), QByteArray("Bonus \x80"
                                            "50 \x93paid\x94 caf\xE9\n"));
        // The same QFile is opened again further down, and open() fails on a file that is still
        // open.
        file.close();
        display->clear();
        Click(w, "cmdToolBar_1");
        QCOMPARE(Display(w), text);

        // The arrow U+2192 has no place in Windows-1252. The path is still euro.pay, so a save
        // that emptied the file before converting the text would lose the earlier contents.
        display->setPlainText(QStringLiteral("Net \u2192 $402.19"));
        Click(w, "cmdToolBar_2");
        QCOMPARE(run_->messages.size(), 1);
        QVERIFY2(run_->messages[0].contains(QStringLiteral("\u2192")),
                 qPrintable(run_->messages[0]));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().startsWith("Bonus"));  // the old file stays
        file.close();

        // Enciphering refuses it too, and leaves the stub as it was.
        Click(w, "cmdToolBar_3");
        QTest::keyClicks(Find(w, "txtKeyInput"), "k");
        Click(w, "cmdEncrypt_0");
        // The count includes the message from the refused save, so this is one new message.
        QCOMPARE(run_->messages.size(), 2);
        QCOMPARE(Display(w), QStringLiteral("Net \u2192 $402.19"));
        // "€" goes through the cipher and back.
        display->setPlainText(text);
        Click(w, "cmdEncrypt_0");
        QVERIFY(Display(w) != text);
        Click(w, "cmdEncrypt_1");
        QCOMPARE(Display(w), text);
    }

    // Each CR LF pair must become a single line break; a stray CR would show up as an extra
    // character or an empty line.
    void openReadsCrLfFiles() {
        MainWorksheet* w = openWorksheet();
        run_->nextPath = run_->dir.filePath("dos.pay");
        QVERIFY(WriteFile(run_->nextPath, "Gross Pay: \t$500.00\r\nCheck\r\n"));
        Click(w, "cmdToolBar_1");
        QCOMPARE(Display(w), QStringLiteral("Gross Pay: \t$500.00\nCheck\n"));
    }

    void openRefusesWhatIsNoStub_data() {
        QTest::addColumn<QByteArray>("content");  // empty: no file at all
        QTest::newRow("missing file") << QByteArray();
        // The length is given because the content holds zero bytes: without it the array would end
        // at the first one, after four bytes. 2 + 2 + 2 + 6 makes 12.
        QTest::newRow("binary file") << QByteArray("PK\x03\x04\0\0binary", 12);
        // One byte past the limit, 1,048,577 in all, and plain letters throughout, so that size is
        // the sole ground for refusing it.
        QTest::newRow("file over 1 MiB") << QByteArray(1024 * 1024 + 1, 'a');
    }
    // Runs once for each row above. Whatever the reason for the refusal, there is one message that
    // names the file, and the stub already on display stays.
    void openRefusesWhatIsNoStub() {
        QFETCH(QByteArray, content);
        MainWorksheet* w = openWorksheet();
        EnterWorkedExample(w);
        run_->nextPath = run_->dir.filePath("other.pay");
        if (!content.isEmpty()) QVERIFY(WriteFile(run_->nextPath, content));
        Click(w, "cmdToolBar_1");
        QCOMPARE(run_->messages.size(), 1);
        QVERIFY(run_->messages[0].contains("other.pay"));
        QCOMPARE(Display(w), QString::fromLatin1(kWorkedExampleStub));
    }

    // Cancelling is no error and must leave Calculate enabled, unlike opening a file, which
    // disables it.
    void cancelledOpenChangesNothing() {
        MainWorksheet* w = openWorksheet();
        EnterWorkedExample(w);
        run_->nextPath.clear();
        Click(w, "cmdToolBar_1");
        QCOMPARE(Display(w), QString::fromLatin1(kWorkedExampleStub));
        QVERIFY(Find(w, "cmdToolBar_0")->isEnabled());
    }

    void failingSaveTellsWhyAndWritesNothing() {
        MainWorksheet* w = openWorksheet();
        EnterWorkedExample(w);
        // The folder is never created, so the file cannot be opened for writing.
        run_->nextPath = run_->dir.filePath("no such folder/week.pay");
        Click(w, "cmdToolBar_2");
        QCOMPARE(run_->messages.size(), 1);
        QVERIFY(run_->messages[0].contains("not saved"));
        QVERIFY(!QFile::exists(run_->nextPath));
    }

    // Calculate is what writes the entries to the store, and a worksheet opened after restart()
    // has nothing else to fill its boxes from.
    void storedInputsComeBackInAFreshWorksheet() {
        MainWorksheet* w = openWorksheet();
        TypeInto(w, "txtIncome", "500");
        TypeInto(w, "txt401k", "6");
        Click(w, "optFrequency_2");
        // The hours come after the frequency on purpose: choosing a frequency fills in the hours
        // and would overwrite 72.5.
        TypeInto(w, "txtHours", "72.5");
        Click(w, "optStatus_2");
        Find<QComboBox>(w, "cboState")->setFocus();
        QComboBox* state = Find<QComboBox>(w, "cboState");
        // The Down key walks the list as a user would. The loop ends only if Ohio stands below the
        // entry it starts from.
        while (state->currentText() != "Ohio")
            QTest::keyClick(state, Qt::Key_Down);
        Click(w, "cmdToolBar_0");

        SettingsStore& store = *run_->settings;
        QCOMPARE(store.read("Settings", "IncAmt", ""), std::string("500"));
        // The store keeps the form the calculation uses, not the one typed: 6 percent is written
        // as 0.06, optStatus_2 as 1 and the state as a number.
        QCOMPARE(store.read("Settings", "401k", ""), std::string("0.06"));
        QCOMPARE(store.read("Settings", "Frequency", ""), std::string("2"));
        QCOMPARE(store.read("Settings", "MaritalStat", ""), std::string("1"));
        QCOMPARE(store.read("Settings", "State", ""), std::string("31"));

        // The old worksheet is destroyed before the restart, in the same order as in cleanup(),
        // and w has to be fetched anew because it pointed into it.
        sheet_.reset();
        run_->restart();
        w = openWorksheet();
        QCOMPARE(w->incomeEntry(), QStringLiteral("500"));
        QCOMPARE(w->hoursEntry(), QStringLiteral("72.5"));
        // The box shows the stored fraction as it is; it is not turned back into the 6 that was
        // typed.
        QCOMPARE(Find<QLineEdit>(w, "txt401k")->text(), QStringLiteral("0.06"));
        QCOMPARE(Find<QComboBox>(w, "cboState")->currentText(), QStringLiteral("Ohio"));
        QVERIFY(Find<QAbstractButton>(w, "optFrequency_2")->isChecked());
        QVERIFY(Find<QAbstractButton>(w, "optStatus_1")->isChecked());
        // Loading sets the record too: both values are there before any calculation.
        QCOMPARE(run_->record.PayFrequency, std::int16_t{2});
        QCOMPARE(run_->record.FilingStatus, std::int16_t{1});
    }

    // With nothing stored, the boxes start from defaults in their own form: a money box shows
    // $0.00, the 401k box a bare 0, and the frequency is option 0.
    void emptyStoreGivesZeroEntries() {
        MainWorksheet* w = openWorksheet();
        QCOMPARE(w->incomeEntry(), QStringLiteral("0"));
        QCOMPARE(Find<QLineEdit>(w, "txtPreTax")->text(), QStringLiteral("$0.00"));
        QCOMPARE(Find<QLineEdit>(w, "txt401k")->text(), QStringLiteral("0"));
        QCOMPARE(Find<QComboBox>(w, "cboState")->currentText(), QStringLiteral("No State"));
        QCOMPARE(Find<QComboBox>(w, "cboExemptions")->currentText(), QStringLiteral("0"));
        QCOMPARE(run_->record.PayFrequency, std::int16_t{0});
    }

    // Captions turn light blue under the pointer; leaving, only the chosen option stays blue.
    void hoverColours() {
        MainWorksheet* w = openWorksheet();
        const QColor blue(192, 192, 255), yellow(255, 255, 128);
        // The colour is read from the palette at each call, so the QTRY checks below can ask again
        // until the hover event has been handled.
        auto colour = [w](const char* name) {
            return Find(w, name)->palette().color(QPalette::WindowText);
        };
        // Option 0 is the one chosen at load, so it stays chosen through the whole test without a
        // click.
        auto* chosen = Find(w, "optFrequency_0");
        auto* other = Find(w, "optFrequency_3");
        auto* away = Find(w, "lblIncome");
        QTest::mouseMove(other, other->rect().center());
        QTRY_COMPARE(colour("optFrequency_3"), blue);
        QTest::mouseMove(away, away->rect().center());
        QTRY_COMPARE(colour("optFrequency_3"), yellow);
        QTest::mouseMove(chosen, chosen->rect().center());
        QTRY_COMPARE(colour("optFrequency_0"), blue);
        // The chosen option keeps its colour once the pointer has left it.
        const EventCounter left(chosen, QEvent::Leave);
        // Waiting for the Leave event matters because the caption is blue before and after:
        // without it the last check could pass while the pointer still counted as inside.
        QTest::mouseMove(away, away->rect().center());
        QTRY_VERIFY(left.count() > 0);
        QCOMPARE(colour("optFrequency_0"), blue);
    }

    // The size is entered before there is a stub, so it has to hold for text that arrives later.
    void fontSizeAppliesToTheWholeStub() {
        MainWorksheet* w = openWorksheet();
        TypeInto(w, "txtFontSize", "12");
        EnterWorkedExample(w);
        QCOMPARE(Find<QPlainTextEdit>(w, "rtfDisplay")->font().pointSizeF(), 12.0);
    }
};

}  // namespace qm::ui::test

// Q_OBJECT in a source file needs its generated code included here, after the class has been
// declared.
QUILLMARK_UI_TEST(worksheet, qm::ui::test::WorksheetTest);
#include "worksheet_test.moc"
