#pragma once

#include <QWidget>
#include <functional>

#include "core/currency.h"
#include "ui/dialogs/page_output.h"
#include "ui/startup/lazy_services.h"

class QLabel;
class QLineEdit;
class QPagedPaintDevice;
class QToolButton;

namespace qm::ui {

class Session;

// The Form W-4 certificate, filled from the personal information and the worksheets, in a white
// window of its own. A double-click prints it; its context menu also saves it as a PDF file.
// What is typed or ticked on it is never stored.
class W4Certificate : public QWidget {
    Q_OBJECT
  public:
    // Opens the certificate, centred, filled afresh; while it is open, brings the same window
    // forward without refilling it.
    static W4Certificate* open(Session& session, QWidget* parent);

    // Line 5, the allowances, and line 6, the additional amount per pay.
    void setAllowances(int allowances);
    void setAdditionalAmount(Currency amount);

    // Asks which printer to use; false when the user cancels. Empty: the print dialog, with the
    // default printer chosen; a test puts PDF output in its place.
    PrinterChooser choosePrinter;

    // Draws the form onto the first page of `device`, scaled to fit, without the close button
    // and the print hint. False when the device cannot be drawn on.
    bool drawOn(QPagedPaintDevice& device);

    void print();
    void saveAsPdf();

  signals:
    // "Use on my checks": line 6 as shown, to be withheld from each check of the year.
    void useOnChecksRequested(const QString& amount);

  protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    W4Certificate(Session& session, QWidget* parent);
    void build();
    void fill();
    // What print and Save as PDF draw and say.
    PageOutput pageOutput();

    Session& session_;
    QLineEdit* txtName_ = nullptr;
    QLineEdit* txtSSN_ = nullptr;
    QLineEdit* txtAddress_ = nullptr;
    QLineEdit* txtCity_ = nullptr;
    QLineEdit* lblW4Line5_ = nullptr;
    QLineEdit* lblW4Line6_ = nullptr;
    QLineEdit* lblDate_ = nullptr;
    QLabel* lblPrint_ = nullptr;
    QToolButton* cmdW4Exit_ = nullptr;
    QWidget* cmdUseOnChecks_ = nullptr;
};

}  // namespace qm::ui
