#pragma once

#include <QWidget>
#include <array>
#include <optional>

#include "calc/year_of_pay.h"
#include "ui/dialogs/page_output.h"
#include "ui/startup/lazy_services.h"

class QAction;
class QComboBox;
class QLineEdit;
class QPagedPaintDevice;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace qm::ui {

class EntryBox;
class Session;

// The request a screen's boxes make with the session's state options, conformity answers and
// local tax entries, as Calculate would read them.
ParsedRequest RequestFromSession(Session& session, const WorksheetValues& boxes,
                                 std::int16_t frequency, std::int16_t statusOption);

// The Year of Pay screen: the main worksheet's entries, the wages paid earlier in the year and an
// extra federal withholding per check; Calculate shows the year's checks at the frequency in a
// table (the check in which social security reaches its wage base marked), the year's totals and
// a picture of the year. The table can be saved as CSV, printed, and saved as a PDF file.
class YearOfPayScreen : public QWidget {
    Q_OBJECT
  public:
    explicit YearOfPayScreen(Session& session, QWidget* parent = nullptr);

    // W-4 line 6 taken to the checks: the extra federal withholding box gets the amount and the
    // year is worked out again.
    void useExtraFederal(Currency amount);

    // The year last worked out; nothing before the first Calculate or when it could not be.
    const std::optional<YearOfPay>& year() const { return year_; }

    // Asks which printer to use; false when the user cancels. Empty: the print dialog; a test
    // puts PDF output in its place.
    PrinterChooser choosePrinter;

    // Draws the table (then the picture on a page of its own) onto device. False when it cannot.
    bool drawOn(QPagedPaintDevice& device);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void buildControls();
    void createCommands();
    void load();
    void calculate();
    void showYear();
    void showChart();
    void exportCsv();
    void print();
    void saveAsPdf();
    // What print and Save as PDF draw and say.
    PageOutput pageOutput();
    void placeTableAndChart();
    QString frequencyName() const;

    Session& session_;
    std::optional<YearOfPay> year_;

    EntryBox* txtIncome_ = nullptr;
    EntryBox* txt401k_ = nullptr;
    EntryBox* txtPreTax_ = nullptr;
    EntryBox* txtPreFICA_ = nullptr;
    EntryBox* txtYtdWages_ = nullptr;
    EntryBox* txtExtraFederal_ = nullptr;
    QComboBox* cboExemptions_ = nullptr;
    QComboBox* cboState_ = nullptr;
    std::array<QRadioButton*, 3> optStatus_{};
    std::array<QRadioButton*, 4> optFrequency_{};
    QLineEdit* txtYearGross_ = nullptr;
    QLineEdit* txtYearSocialSecurity_ = nullptr;
    QLineEdit* txtYearNet_ = nullptr;
    QLineEdit* txtBaseReached_ = nullptr;
    QTableWidget* grdChecks_ = nullptr;
    QWidget* chart_ = nullptr;
    QAction* actCalculate_ = nullptr;
    QAction* actExportCsv_ = nullptr;
    QAction* actPrint_ = nullptr;
    QAction* actSaveAsPdf_ = nullptr;
};

}  // namespace qm::ui
