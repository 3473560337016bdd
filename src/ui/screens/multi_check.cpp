#include "ui/screens/multi_check.h"

#include <QButtonGroup>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

#include "core/currency.h"
#include "ui/shell/session.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/money_edit.h"
#include "ui/widgets/screen_builder.h"

namespace qm::ui {

namespace {

const QColor kHeadingHover(128, 128, 255);

using K = ControlKind;

// Rows in reading order: each check's box, then its row of frequency options in a panel of its
// own (one row is one choice), so Tab goes box, options, next box.
// clang-format off
constexpr ControlSpec kControls[] = {
    {"lblMulti", K::kLabel, {240, 120}, "Multiple Check Worksheet"},
    {"lblMultiInstruct", K::kLabel, {240, 540, 6900, 1140},
     "Enter the amount of each check you will receive and select a period for that check, i.e., "
     "weekly, monthly, etc.  Enter up to four checks.   The periods do not have to be the same, "
     "you can have one check for each period if needed. When you have entered the amounts you "
     "want to calculate, press the calculate button.  NOTE: The \"Calculated Total\" is not the "
     "sum of the numbers, but rather a number calculated from the frequency of the check.",
     "", nullptr, nullptr, nullptr, kWordWrap},
    {"lblMultiWeekly", K::kLabel, {2280, 1800, 1000, 240}, "Weekly", "", nullptr, nullptr,
     nullptr, kAlignCentre},
    {"lblMultiETW", K::kLabel, {3380, 1800, 1200, 240}, "Every 2 Weeks", "", nullptr, nullptr,
     nullptr, kAlignCentre},
    {"lblMulti2aMon", K::kLabel, {4580, 1800, 1200, 240}, "Twice A Month", "", nullptr, nullptr,
     nullptr, kAlignCentre},
    {"lblMultimonthly", K::kLabel, {5780, 1800, 1000, 240}, "Monthly", "", nullptr, nullptr,
     nullptr, kAlignCentre},

    {"lblCheck_0", K::kLabel, {240, 2130}, "Check &1:", "", "txtCheck1"},
    {"txtCheck1", K::kMoneyBox, {960, 2100, 1200, 285}, "Check 1", "Enter the amount of check 1."},
    {"pnlMultiHoldCk_0", K::kPanel, {2280, 2070, 4500, 345}, "Check 1"},
    {"optSelectWeek_0", K::kOption, {400, 45, 255, 255}, "", "Weekly", nullptr,
     "pnlMultiHoldCk_0", "check0"},
    {"optSelectETW_0", K::kOption, {1600, 45, 255, 255}, "", "Every 2 Weeks", nullptr,
     "pnlMultiHoldCk_0", "check0"},
    {"optSelectTAW_0", K::kOption, {2800, 45, 255, 255}, "", "Twice A Month", nullptr,
     "pnlMultiHoldCk_0", "check0"},
    {"optSelectMonthly_0", K::kOption, {3900, 45, 255, 255}, "", "Monthly", nullptr,
     "pnlMultiHoldCk_0", "check0"},

    {"lblCheck_1", K::kLabel, {240, 2550}, "Check &2:", "", "txtCheck2"},
    {"txtCheck2", K::kMoneyBox, {960, 2520, 1200, 285}, "Check 2", "Enter the amount of check 2."},
    {"pnlMultiHoldCk_1", K::kPanel, {2280, 2490, 4500, 345}, "Check 2"},
    {"optSelectWeek_1", K::kOption, {400, 45, 255, 255}, "", "Weekly", nullptr,
     "pnlMultiHoldCk_1", "check1"},
    {"optSelectETW_1", K::kOption, {1600, 45, 255, 255}, "", "Every 2 Weeks", nullptr,
     "pnlMultiHoldCk_1", "check1"},
    {"optSelectTAW_1", K::kOption, {2800, 45, 255, 255}, "", "Twice A Month", nullptr,
     "pnlMultiHoldCk_1", "check1"},
    {"optSelectMonthly_1", K::kOption, {3900, 45, 255, 255}, "", "Monthly", nullptr,
     "pnlMultiHoldCk_1", "check1"},

    {"lblCheck_2", K::kLabel, {240, 2970}, "Check &3:", "", "txtCheck3"},
    {"txtCheck3", K::kMoneyBox, {960, 2940, 1200, 285}, "Check 3", "Enter the amount of check 3."},
    {"pnlMultiHoldCk_2", K::kPanel, {2280, 2910, 4500, 345}, "Check 3"},
    {"optSelectWeek_2", K::kOption, {400, 45, 255, 255}, "", "Weekly", nullptr,
     "pnlMultiHoldCk_2", "check2"},
    {"optSelectETW_2", K::kOption, {1600, 45, 255, 255}, "", "Every 2 Weeks", nullptr,
     "pnlMultiHoldCk_2", "check2"},
    {"optSelectTAW_2", K::kOption, {2800, 45, 255, 255}, "", "Twice A Month", nullptr,
     "pnlMultiHoldCk_2", "check2"},
    {"optSelectMonthly_2", K::kOption, {3900, 45, 255, 255}, "", "Monthly", nullptr,
     "pnlMultiHoldCk_2", "check2"},

    {"lblCheck_3", K::kLabel, {240, 3390}, "Check &4:", "", "txtCheck4"},
    {"txtCheck4", K::kMoneyBox, {960, 3360, 1200, 285}, "Check 4", "Enter the amount of check 4."},
    {"pnlMultiHoldCk_3", K::kPanel, {2280, 3330, 4500, 345}, "Check 4"},
    {"optSelectWeek_3", K::kOption, {400, 45, 255, 255}, "", "Weekly", nullptr,
     "pnlMultiHoldCk_3", "check3"},
    {"optSelectETW_3", K::kOption, {1600, 45, 255, 255}, "", "Every 2 Weeks", nullptr,
     "pnlMultiHoldCk_3", "check3"},
    {"optSelectTAW_3", K::kOption, {2800, 45, 255, 255}, "", "Twice A Month", nullptr,
     "pnlMultiHoldCk_3", "check3"},
    {"optSelectMonthly_3", K::kOption, {3900, 45, 255, 255}, "", "Monthly", nullptr,
     "pnlMultiHoldCk_3", "check3"},

    {"cmdCalc", K::kButton, {960, 3960, 1200, 360}, "&Calculate", "Calculate"},
    {"Label4", K::kLabel, {2400, 4020}, "Calculated &Total:", "", "lblMultiTotal"},
    {"lblMultiTotal", K::kResult, {3780, 3990, 1500, 285}, "Calculated Total", "", nullptr,
     nullptr, nullptr, kAlignRight},
    {"cmdGoBack", K::kButton, {5400, 3960, 1980, 360}, "&Go To Main Worksheet",
     "Go To Main Worksheet"},
};
// clang-format on

const char* const kOptionColumns[4] = {"optSelectWeek", "optSelectETW", "optSelectTAW",
                                       "optSelectMonthly"};

}  // namespace

MultiCheckWorksheet::MultiCheckWorksheet(Session& session, QWidget* parent)
    : QWidget(parent), session_(session) {
    setObjectName(QStringLiteral("frmMultiCheck"));
    setWindowTitle(tr("Multiple Check Worksheet"));
    setFont(ScreenFont(8.25));

    const ScreenControls c = BuildScreen(this, kControls, {.labelText = kDialogText});
    QLabel* title = c.get<QLabel>(QStringLiteral("lblMulti"));
    QFont big = title->font();
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    title->setFont(big);
    title->adjustSize();

    headings_ = {c.get<QLabel>(QStringLiteral("lblMultiWeekly")),
                 c.get<QLabel>(QStringLiteral("lblMultiETW")),
                 c.get<QLabel>(QStringLiteral("lblMulti2aMon")),
                 c.get<QLabel>(QStringLiteral("lblMultimonthly"))};
    for (int check = 0; check < kCheckCount; ++check) {
        const auto i = static_cast<std::size_t>(check);
        txtCheck_[i] = c.get<EntryBox>(QStringLiteral("txtCheck%1").arg(check + 1));
        frequency_[i] = c.group(QStringLiteral("check%1").arg(check));
        for (int column = 0; column < 4; ++column) {
            QWidget* option =
                c.widget(QStringLiteral("%1_%2").arg(kOptionColumns[column]).arg(check));
            // The column heading names the option: light it while the pointer is on the option.
            option->setProperty("headingColumn", column);
            option->installEventFilter(this);
        }
    }
    lblMultiTotal_ = c.get<QLineEdit>(QStringLiteral("lblMultiTotal"));
    connect(c.get<QPushButton>(QStringLiteral("cmdCalc")), &QPushButton::clicked, this,
            &MultiCheckWorksheet::calculate);
    connect(c.get<QPushButton>(QStringLiteral("cmdGoBack")), &QPushButton::clicked, this,
            &MultiCheckWorksheet::goToWorksheet);
    txtCheck_[0]->setFocus();
}

bool MultiCheckWorksheet::eventFilter(QObject* watched, QEvent* event) {
    const QVariant column = watched->property("headingColumn");
    if (column.isValid() && (event->type() == QEvent::Enter || event->type() == QEvent::Leave)) {
        SetTextColour(headings_[static_cast<std::size_t>(column.toInt())],
                      event->type() == QEvent::Enter ? kHeadingHover : kDialogText);
    }
    return QWidget::eventFilter(watched, event);
}

std::array<CheckEntry, kCheckCount> MultiCheckWorksheet::shownChecks() const {
    std::array<CheckEntry, kCheckCount> checks;
    for (std::size_t i = 0; i < checks.size(); ++i) {
        checks[i].amount = ParseMoney(txtCheck_[i]->entry().toStdString());
        const int chosen = frequency_[i]->checkedId();
        if (chosen >= 0) checks[i].frequency = static_cast<CheckFrequency>(chosen);
    }
    return checks;
}

void MultiCheckWorksheet::calculate() {
    const MultiCheckResult result = MultiCheckTotal(shownChecks());
    if (result.total) {
        session_.record().MultiCheckTotal = *result.total;
        lblMultiTotal_->setText(QString::fromStdString(FormatCurrency(*result.total)));
        return;
    }
    // The total stays as it was: leaving a check out silently would give a wrong income.
    auto* box = new QMessageBox(this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setObjectName(QStringLiteral("msgMultiCheck"));
    if (result.overflow) {
        box->setIcon(QMessageBox::Warning);
        box->setWindowTitle(tr("Amounts Too Large"));
        box->setText(
            tr("The checks add up to more than the program can count.\n"
               "Recheck your entries and try again."));
    } else {
        box->setIcon(QMessageBox::Question);
        box->setWindowTitle(QStringLiteral("Missed Check Frequency"));
        box->setText(
            QStringLiteral("You didn't select a frequency for one\n"
                           "of the checks.  Recheck your entries\n"
                           "and try again"));
    }
    box->setStandardButtons(QMessageBox::Ok);
    box->setWindowModality(Qt::ApplicationModal);
    box->show();
}

void MultiCheckWorksheet::goToWorksheet() {
    emit monthlyIncomeChosen(
        QString::fromStdString(FormatMoneySetting(session_.record().MultiCheckTotal)));
}

}  // namespace qm::ui
