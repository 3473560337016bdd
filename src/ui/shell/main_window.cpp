/*
 * Builds the main window, a navigation bar beside an area that holds the screens, and decides
 * which screen is open. A chosen item's key goes through dispatch to a handler, which closes what
 * is open where needed and puts a new screen up through showScreen. Screens answer by signals, and
 * the window passes their results on to the worksheet or the year's screen. The session is shared
 * by the screens, while worksheet_ tracks the open worksheet and lastHours_ carries its hours
 * entry past its closing, so the hours must be read before a worksheet goes away.
 */
#include "ui/shell/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <map>

#include "core/currency.h"
#include "files/saved_inputs.h"
#include "settings/settings_keys.h"
#include "ui/dialogs/about_box.h"
#include "ui/dialogs/help_window.h"
#include "ui/screens/local_tax_raise_dialog.h"
#include "ui/screens/main_worksheet.h"
#include "ui/screens/multi_check.h"
#include "ui/screens/personal_info.h"
#include "ui/screens/state_options.h"
#include "ui/screens/w4/w4_certificate.h"
#include "ui/screens/w4/w4_deductions.h"
#include "ui/screens/w4/w4_personal_allowances.h"
#include "ui/screens/w4/w4_two_earner.h"
#include "ui/screens/wage_analysis.h"
#include "ui/screens/year_of_pay.h"
#include "ui/shell/navigation_bar.h"
#include "ui/shell/session.h"
#include "ui/startup/app_icon.h"
#include "ui/startup/lazy_services.h"
#include "ui/widgets/controls.h"

namespace qm::ui {

MainWindow::MainWindow(Session& session, QWidget* parent) : QMainWindow(parent), session_(session) {
    setObjectName(QStringLiteral("MDIOpen"));
    setWindowTitle(QStringLiteral("Quillmark"));
    setAccessibleName(windowTitle());
    // Maximizing is not offered; a maximize from elsewhere is undone in changeEvent.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // A null icon is skipped, which leaves the window with the icon it would have had anyway.
    if (const QIcon icon = AppIcon(session_.resourceDir + QStringLiteral("/quillmark.png"));
        !icon.isNull())
        setWindowIcon(icon);

    auto* central = new QWidget(this);
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    navigation_ = new NavigationBar(central);
    // The window is laid out on the screens' grid, so it holds them in whatever font they show.
    const TwipsGrid grid = TwipsGrid::For(ScreenFont(8.25));
    // The bar takes 1260 of the window's 8685 grid units of width, leaving about 7425 for the
    // screens.
    navigation_->setFixedWidth(grid.x(1260));
    mdi_ = new QMdiArea(central);
    Describe(mdi_, "mdiClient", tr("Screens"));
    layout->addWidget(navigation_);
    layout->addWidget(mdi_, 1);
    setCentralWidget(central);

    // The status line sits below the screens' area, which keeps its size.
    statusBar()->setSizeGripEnabled(false);
    // The status bar's height is added on top of the 5415 units, so the line does not take its
    // room from the screens.
    resize(grid.x(8685), grid.y(5415) + statusBar()->sizeHint().height());
    CentreOnScreen(this);

    connect(navigation_, &NavigationBar::groupChosen, this,
            [this] { play(groupSound_, QStringLiteral("ALBSlide.wav")); });
    connect(navigation_, &NavigationBar::itemChosen, this, [this](const QString& key) {
        play(itemSound_, QStringLiteral("3dbink.wav"));
        dispatch(key);
    });

    // The program's own commands, wherever the focus is in the window.
    auto* newSheet = new QAction(tr("New"), this);
    newSheet->setShortcut(QKeySequence::New);
    // Shortcuts go through dispatch with the key of the navigation action, so both ways in do the
    // same.
    connect(newSheet, &QAction::triggered, this, [this] { dispatch(QStringLiteral("NewFile")); });
    auto* quit = new QAction(tr("Exit"), this);
    quit->setShortcut(QKeySequence::Quit);
    connect(quit, &QAction::triggered, this, [this] { dispatch(QStringLiteral("ExitProgram")); });
    // F6 and Shift+F6 move between the navigation bar and the open screen, the usual pane keys
    // (Tab stays inside the screen).
    auto* nextPane = new QAction(tr("Next Pane"), this);
    // One action serves both keys: with only two panes, going forward and going back end in the
    // same place.
    nextPane->setShortcuts({QKeySequence(Qt::Key_F6), QKeySequence(Qt::SHIFT | Qt::Key_F6)});
    connect(nextPane, &QAction::triggered, this, &MainWindow::switchPane);
    // An action's shortcut works only once the action belongs to a widget, and these three sit in
    // no menu.
    addActions({newSheet, quit, nextPane});

    // The state options last accepted apply from the first calculation on.
    RestoreStateOptions(session_.record(), session_.settings());

    // A stored number other than 0 opens the personal information first; 0, or a setting that
    // gives no number, opens the worksheet.
    const auto dontShow = ParseNumber(session_.settings().read(keys::kShowPersonalInfoAtStart));
    if (dontShow && *dontShow != 0)
        showPersonal();
    else
        showWorksheet();
}

MainWindow::~MainWindow() {
    // The dialog is made without a parent, so Qt does not delete it with the window. Deleting null
    // is harmless when it was never opened.
    delete localTaxDialog_;
}

// Null while no worksheet is open; callers that need one use openWorksheet.
MainWorksheet* MainWindow::worksheet() const {
    return worksheet_.data();
}

MainWorksheet* MainWindow::openWorksheet() {
    // Making a new worksheet closes the other open screens, while returning the open one leaves
    // them as they are.
    return worksheet_ ? worksheet_.data() : showWorksheet();
}

// Made on first use and then kept, so its signals are connected once and an accepted raise reaches
// the worksheet once.
LocalTaxRaiseDialog* MainWindow::localTaxDialog() {
    if (localTaxDialog_) return localTaxDialog_;
    auto* dialog = new LocalTaxRaiseDialog(session_);
    localTaxDialog_ = dialog;
    // Asked each time for the worksheet open then: the one it was shown over may have closed
    // and another opened while the dialog stayed.
    connect(dialog, &LocalTaxRaiseDialog::raiseAccepted, this,
            [this](const RaiseEntries& raise) { openWorksheet()->takeRaise(raise); });
    connect(dialog, &LocalTaxRaiseDialog::grossForCheckWanted, this,
            [this](Currency wanted) { openWorksheet()->takeGrossForCheck(wanted); });
    return dialog;
}

// Runs the action for a key and ignores a key that is not in the table. The table is static and
// built on the first call, so its entries are handed the window as an argument and must not
// capture one.
void MainWindow::dispatch(const QString& key) {
    // Each navigation item's key and what choosing it does.
    static const std::map<QString, std::function<void(MainWindow*)>> kActions = {
        {"NewFile",
         [](MainWindow* w) {
             w->closeActiveScreen();
             w->showWorksheet()->emptyBoxes();
         }},
        {"OpenFile",
         [](MainWindow* w) {
             w->closeActiveScreen();
             w->showWorksheet()->commands().open->trigger();
         }},
        // Saves the stub shown: the open worksheet is kept, not made afresh with an empty stub.
        {"SaveFile",
         [](MainWindow* w) {
             MainWorksheet* sheet = w->worksheet();
             if (sheet == nullptr) {
                 w->closeActiveScreen();
                 sheet = w->showWorksheet();
             } else if (auto* sub = qobject_cast<QMdiSubWindow*>(sheet->parentWidget())) {
                 // Another screen, such as the state options, may lie over the worksheet, so its
                 // window is brought forward before saving.
                 w->mdi_->setActiveSubWindow(sub);
             }
             sheet->commands().save->trigger();
         }},
        {"ExitProgram", [](MainWindow*) { QCoreApplication::quit(); }},
        {"Personal", [](MainWindow* w) { w->showPersonal(); }},
        {"StateInfo",
         [](MainWindow* w) {
             w->closeActiveScreen();
             // Without a saved state the options open at 0. The worksheet has been closed here, so
             // accepting them makes a new one.
             const auto code = RestoreInputs(w->session_.settings()).stateIndex;
             w->showStateOptions(code.value_or(0));
         }},
        {"Calc", [](MainWindow* w) { w->showWorksheet(); }},
        {"Pers",
         [](MainWindow* w) {
             w->closeActiveScreen();
             w->showScreen(new PersonalAllowancesSheet(w->session_));
         }},
        {"Ded",
         [](MainWindow* w) {
             w->closeActiveScreen();
             w->showScreen(new DeductionsSheet(w->session_));
         }},
        {"TwoWork",
         [](MainWindow* w) {
             w->closeActiveScreen();
             w->showScreen(new TwoEarnerSheet(w->session_));
         }},
        {"W4",
         [](MainWindow* w) {
             // The certificate closes no screen. If open returns a form that is already connected,
             // the unique connection keeps one request from running useOnChecks twice; Qt can
             // check this only for member functions, not for lambdas.
             W4Certificate* form = W4Certificate::open(w->session_, w);
             connect(form, &W4Certificate::useOnChecksRequested, w, &MainWindow::useOnChecks,
                     Qt::UniqueConnection);
         }},
        {"Multi", [](MainWindow* w) { w->showMultiCheck(); }},
        {"Analysis", [](MainWindow* w) { w->showAnalysis(); }},
        {"Year", [](MainWindow* w) { w->showYearOfPay(); }},
        {"W4Help",
         [](MainWindow* w) { w->openHelp("w4.hlp", QStringLiteral("Form W4 Instructions")); }},
        {"Help", [](MainWindow* w) { w->openHelp("Quillmark.hlp", QStringLiteral("Contents")); }},
        {"About", [](MainWindow* w) { AboutBox::open(w); }},
    };
    if (const auto it = kActions.find(key); it != kActions.end()) it->second(this);
}

// Moves from the bar to the screen; from anywhere else, or when no screen is open, the focus goes
// to the bar.
void MainWindow::switchPane() {
    QWidget* focus = QApplication::focusWidget();
    QMdiSubWindow* sub = mdi_->currentSubWindow();
    const bool inBar = focus != nullptr && navigation_->isAncestorOf(focus);
    if (inBar && sub != nullptr && sub->widget() != nullptr)
        sub->widget()->setFocus(Qt::ShortcutFocusReason);
    else
        navigation_->focusOpenGroup();
}

// Closes all the screens in the area, not just the active one.
void MainWindow::closeActiveScreen() {
    // Read while the worksheet still exists. With none open, lastHours_ keeps its earlier value,
    // so calling this twice in a row loses nothing.
    if (worksheet_) lastHours_ = worksheet_->hoursEntry();
    for (QMdiSubWindow* sub : mdi_->subWindowList())
        sub->close();
    // Cleared at once, because a closed window is deleted only later and worksheet() would return
    // the old sheet until then.
    worksheet_ = nullptr;
}

// Wraps a screen in a frameless window that fills the area. That window owns the screen, so
// closing it deletes both.
QMdiSubWindow* MainWindow::showScreen(QWidget* screen) {
    QMdiSubWindow* sub = mdi_->addSubWindow(screen, Qt::SubWindow | Qt::FramelessWindowHint);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setObjectName(screen->objectName() + QStringLiteral("_window"));
    // The screens' area grows to hold a screen laid out in a font larger than the design's.
    const int frame = 2 * mdi_->frameWidth();
    // The minimum only grows, each side by itself: with a frame width of 1, a 600 by 400 screen
    // needs 602 by 402, and an area minimum of 700 by 300 becomes 700 by 402.
    mdi_->setMinimumSize(
        mdi_->minimumSize().expandedTo(screen->minimumSize() + QSize(frame, frame)));
    sub->showMaximized();
    screen->setFocus(Qt::OtherFocusReason);
    return sub;
}

MainWorksheet* MainWindow::showWorksheet() {
    closeActiveScreen();
    auto* sheet = new MainWorksheet(session_);
    worksheet_ = sheet;
    QMdiSubWindow* sub = showScreen(sheet);
    // Removes the message left by an earlier worksheet.
    statusBar()->clearMessage();
    connect(sheet, &MainWorksheet::statusChanged, this, [this](const QString& status) {
        if (status.isEmpty())
            statusBar()->clearMessage();
        else
            statusBar()->showMessage(status);
    });
    // Closes only the worksheet's own window, so the hours are saved and the pointer cleared here
    // as closeActiveScreen does.
    connect(sheet, &MainWorksheet::exitRequested, this, [this, sub] {
        if (worksheet_) lastHours_ = worksheet_->hoursEntry();
        worksheet_ = nullptr;
        sub->close();
    });
    // The options open over the worksheet, which keeps what was typed into it.
    connect(sheet, &MainWorksheet::stateOptionsRequested, this,
            [this](int code) { showStateOptions(code); });
    connect(sheet, &MainWorksheet::localTaxPageRequested, this,
            [this] { localTaxDialog()->showLocalTaxPage(); });
    connect(sheet, &MainWorksheet::raisePageRequested, this,
            [this](std::optional<Currency> presentWage) {
                localTaxDialog()->showRaisePage(presentWage);
            });
    return sheet;
}

// Leaves open screens alone; a caller that wants them gone closes them first.
void MainWindow::showStateOptions(int stateCode) {
    auto* screen = new StateOptions(session_, stateCode);
    QMdiSubWindow* sub = showScreen(screen);
    connect(screen, &StateOptions::accepted, this, [this, sub](int code) {
        sub->close();
        // The worksheet under the options is used again if there is one, otherwise a new one is
        // made; either way it gets the accepted state.
        MainWorksheet* sheet = openWorksheet();
        sheet->selectState(code);
        if (auto* sheetWindow = qobject_cast<QMdiSubWindow*>(sheet->parentWidget())) {
            mdi_->setActiveSubWindow(sheetWindow);
            sheetWindow->showMaximized();
        }
    });
}

void MainWindow::showPersonal() {
    closeActiveScreen();
    auto* screen = new PersonalInfo(session_);
    showScreen(screen);
    // The new worksheet replaces this screen, since showWorksheet closes what is open.
    connect(screen, &PersonalInfo::accepted, this, [this] { showWorksheet(); });
}

void MainWindow::showMultiCheck() {
    closeActiveScreen();
    auto* screen = new MultiCheckWorksheet(session_);
    showScreen(screen);
    connect(screen, &MultiCheckWorksheet::monthlyIncomeChosen, this, [this](const QString& amount) {
        // Showing the worksheet closes this screen.
        showWorksheet()->takeIncome(amount, kMonthly);
    });
}

void MainWindow::showAnalysis() {
    // With no gross pay on record there is nothing to analyze, and returning before the close
    // leaves the present screen in place.
    if (session_.record().GrossPay.isZero()) {
        auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Nothing to Work With!"),
                                    QStringLiteral("You have to make some calculations for me to "
                                                   "analyze!"),
                                    QMessageBox::Ok, this);
        box->setObjectName(QStringLiteral("msgNothingToAnalyze"));
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::ApplicationModal);
        // Shown without waiting for an answer: the call returns at once and the box deletes itself
        // when closed.
        box->show();
        return;
    }
    closeActiveScreen();  // keeps the hours the worksheet showed
    // Must follow the close, which refreshes lastHours_. If no worksheet was open, the hours last
    // kept are used.
    showScreen(new WageAnalysis(session_.record(), lastHours_));
}

// Returns the new screen so that useOnChecks can put the W-4 amount into it.
YearOfPayScreen* MainWindow::showYearOfPay() {
    closeActiveScreen();
    auto* screen = new YearOfPayScreen(session_);
    showScreen(screen);
    return screen;
}

void MainWindow::useOnChecks(const QString& amount) {
    const auto extra = ParseMoney(amount.toStdString());
    // Text that cannot be read as money is passed on as a default Currency, and the year's screen
    // opens all the same.
    showYearOfPay()->useExtraFederal(extra.value_or(Currency{}));
}

void MainWindow::openHelp(const QString& book, const QString& keyword) {
    HelpWindow::open(this, session_.resourceDir + QStringLiteral("/help"), book, keyword);
}

// Takes the member pointer by reference so that a sound made later is kept for next time. It must
// be a member of this window, because the callback uses it after this call has returned. A missing
// file means silence.
void MainWindow::play(QPointer<QObject>& sound, const QString& file) {
    if (!soundsEnabled_) return;
    const QString path = session_.resourceDir + '/' + file;
    if (!QFile::exists(path)) return;
    if (sound) {
        PlaySound(sound);
        return;
    }
    // The first sound loads the sound module off this thread and plays when it is ready.
    AfterExtrasLoaded(this, [this, &sound, path] {
        // Checked again because two clicks before the module is ready leave two callbacks waiting;
        // the first makes the sound and the second reuses it.
        if (!sound) sound = CreateSound(this, path);
        PlaySound(sound);
    });
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The floating windows close with the program.
    QMainWindow::closeEvent(event);
    // The local tax dialog has no parent, so if still open it would keep the program running after
    // this window closed.
    QCoreApplication::quit();
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Put off with a zero timer until the present state change has been handled. The change that
    // showNormal causes no longer has the maximized flag, so this does not repeat.
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMaximized))
        QTimer::singleShot(0, this, [this] { showNormal(); });
}

}  // namespace qm::ui
