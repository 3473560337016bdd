#pragma once

#include <QMainWindow>
#include <QPointer>

class QMdiArea;
class QMdiSubWindow;

namespace qm::ui {

class LocalTaxRaiseDialog;
class MainWorksheet;
class NavigationBar;
class YearOfPayScreen;
class Session;

// The main window: the navigation bar on the left and one worksheet screen at a time,
// maximized, beside it.
class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    // Creates the window and opens the first screen: the personal information screen when the
    // user asked for it at start-up, otherwise the main worksheet.
    explicit MainWindow(Session& session, QWidget* parent = nullptr);
    ~MainWindow() override;

    NavigationBar* navigationBar() const { return navigation_; }
    QMdiArea* mdiArea() const { return mdi_; }
    // The open main worksheet, if any.
    MainWorksheet* worksheet() const;
    // The local tax and raise dialog, made when first asked for. It outlives the worksheets
    // (closed with this window) and changes whichever one is open when it is used.
    LocalTaxRaiseDialog* localTaxDialog();

    // What choosing a navigation item does, by its key.
    void dispatch(const QString& key);

    // Tests run without sounds.
    void setSoundsEnabled(bool enabled) { soundsEnabled_ = enabled; }

  protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void switchPane();
    void closeActiveScreen();
    QMdiSubWindow* showScreen(QWidget* screen);
    MainWorksheet* showWorksheet();
    // The open worksheet, or one shown for a tool window that changes it.
    MainWorksheet* openWorksheet();
    void showPersonal();
    void showStateOptions(int stateCode);
    void showMultiCheck();
    void showAnalysis();
    YearOfPayScreen* showYearOfPay();
    // W-4 line 6 taken to the Year of Pay screen as the extra withholding of each check.
    void useOnChecks(const QString& amount);
    void openHelp(const QString& book, const QString& keyword);
    void play(QPointer<QObject>& sound, const QString& file);

    Session& session_;
    NavigationBar* navigation_ = nullptr;
    QMdiArea* mdi_ = nullptr;
    QPointer<MainWorksheet> worksheet_;
    QPointer<LocalTaxRaiseDialog> localTaxDialog_;  // a top-level window of its own
    // The hours box of the last worksheet shown, for the wage analysis.
    QString lastHours_;
    bool soundsEnabled_ = true;
    QPointer<QObject> groupSound_;  // made on the first sound (ui/lazy_services.h)
    QPointer<QObject> itemSound_;
};

}  // namespace qm::ui
