/*
 * Builds a two-page tool window whose pages share one rectangle, so showing one means hiding the
 * other. The local tax page writes each edit straight into the session's entries, while the tax
 * record changes only when that page's OK is pressed. The raise page changes no record itself: its
 * OK and Find buttons turn the typed text into signals. Both pages are built once by the
 * constructor, after the focus filter and hover helper they share, and then reused each time the
 * window is shown.
 */
#include "ui/screens/local_tax_raise_dialog.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "calc/local_tax.h"
#include "core/currency.h"
#include "core/pay_raise.h"
#include "ui/shell/session.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/engine_text.h"

namespace qm::ui {

namespace {

const QColor kEntryBackground(252, 252, 240);
// The raise page's last rows, "Gross for a check of...", below the raise itself.
constexpr int kWantedRowsTall = 600;

// Gives the text as UTF-8, the form in which entries go to the session and the number parsers.
std::string S(const QString& s) {
    return s.toStdString();
}

// Clicking or tabbing into a box selects its whole text, so typing replaces it.
class SelectAllOnFocus : public QObject {
  public:
    using QObject::QObject;
    // Focus arrives before the mouse press that caused it has placed the cursor, and placing the
    // cursor drops the selection. The box is therefore remembered at focus and selected a second
    // time when the button is released.
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* edit = qobject_cast<QLineEdit*>(watched);
        if (edit == nullptr) return false;
        if (event->type() == QEvent::FocusIn) {
            edit->selectAll();
            pressPending_ = edit;
        } else if (event->type() == QEvent::MouseButtonRelease && pressPending_ == edit) {
            // The click that brought the focus has placed the cursor; select again.
            edit->selectAll();
            // Forgetting the box here lets a second click in the same box place the cursor
            // normally, so part of an entry can be edited.
            pressPending_ = nullptr;
        } else if (event->type() == QEvent::KeyPress || event->type() == QEvent::FocusOut) {
            // Someone who tabs in and starts typing has moved past the first click; without this,
            // their next click would select the whole text again.
            pressPending_ = nullptr;
        }
        // The filter only watches. Returning true would swallow the event, and the box would
        // neither take focus nor accept keys.
        return false;
    }

  private:
    // Compared by address and never followed, so it does no harm if the box it names has since
    // been destroyed.
    QObject* pressPending_ = nullptr;
};

QLabel* Label(QWidget* parent, const QString& name, const QString& text) {
    auto* l = new QLabel(text, parent);
    Describe(l, name, text);
    l->setWordWrap(true);
    SetTextColour(l, kDialogText);
    return l;
}

QLineEdit* DialogBox(QWidget* parent, const QString& name, const QString& caption,
                     QObject* selectAll) {
    auto* e = new QLineEdit(parent);
    Describe(e, name, caption);
    QPalette p = e->palette();
    p.setColor(QPalette::Base, kEntryBackground);
    e->setPalette(p);
    e->installEventFilter(selectAll);
    return e;
}

}  // namespace

// The window has no parent, so no other widget deletes it. The session is held by reference and
// must outlive it.
LocalTaxRaiseDialog::LocalTaxRaiseDialog(Session& session)
    : QDialog(nullptr,
              Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      session_(session) {
    setObjectName(QStringLiteral("frmMisc"));
    setWindowTitle(tr("Local Tax and Raise"));
    setFont(ScreenFont(8.25));
    const TwipsGrid grid = TwipsGrid::For(font());
    setFixedSize(grid.size(4980, 3255 + kWantedRowsTall));

    auto* heading = new QLabel(this);
    Describe(heading, "lblMisc", QString(), QString());
    heading->setGeometry(grid.x(728), 0, grid.x(4000), grid.y(135));

    pnlLocal_ = new QWidget(this);
    Describe(pnlLocal_, "pnlContainerMisc_0", "Local tax");
    pnlRaise_ = new QWidget(this);
    Describe(pnlRaise_, "pnlContainerMisc_2", "Pay raise");
    // Both pages get this rectangle. Its height is 3255 + 600 - 195 = 3660 twips from a top of
    // 135, so it ends at 3795, 60 above the foot of the window at 3855; the same 60 is left at the
    // right.
    const QRect panelRect = grid.rect(728, 135, 4980 - 728 - 60, 3255 + kWantedRowsTall - 195);
    pnlLocal_->setGeometry(panelRect);
    pnlRaise_->setGeometry(panelRect);
    // This filter and the hover helper must exist before the two build calls, which read the
    // members and hand them to their boxes.
    selectAll_ = new SelectAllOnFocus(this);
    hover_ = new HoverColours(kDialogHover, kDialogText, false, this);
    buildLocalTaxPage(pnlLocal_);
    buildRaisePage(pnlRaise_);
    pnlRaise_->hide();

    auto* hide = new QToolButton(this);
    Describe(hide, "cmdExit_1", QString(), "Hide");
    hide->setIcon(style()->standardIcon(QStyle::SP_TitleBarMinButton));
    hide->setGeometry(grid.rect(120, 2600, 480, 480));
    hide->setFocusPolicy(Qt::StrongFocus);
    connect(hide, &QToolButton::clicked, this, &QWidget::hide);

    auto* seal = new QToolButton(this);
    Describe(seal, "imgSeal", QString(), "Click to Unload Page");
    seal->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    seal->setGeometry(grid.rect(120, 135, 480, 480));
    seal->setFocusPolicy(Qt::StrongFocus);
    seal->setAutoRaise(true);
    // Unlike Hide and OK, this button destroys the window: the delete-on-close attribute is set
    // only here, just before closing. A plain pointer to the dialog dangles afterwards.
    connect(seal, &QToolButton::clicked, this, [this] {
        setAttribute(Qt::WA_DeleteOnClose);
        close();
    });

    move(175, 175);
    setAccessibleName(windowTitle());
    // Brings the boxes in line when the session's entries change elsewhere. The setters signal
    // only on a real change, and the handlers then assign to the session's fields directly, which
    // emits nothing, so no loop arises.
    connect(&session_, &Session::localTaxChanged, this, [this] {
        txtTaxPerCnt_->setText(Q(session_.localTax.percent));
        for (std::size_t box = 0; box < kLocalTaxBoxCount; ++box)
            chkAddGross_[box]->setChecked(session_.localTax.boxes[box]);
    });
}

// Lays out one column: the percent row, the instructions, four boxes and OK. Starting values are
// set before the signals are connected, so building the page writes nothing back to the session.
void LocalTaxRaiseDialog::buildLocalTaxPage(QWidget* page) {
    QObject* selectAll = selectAll_;
    HoverColours* hover = hover_;
    auto* layout = new QGridLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setVerticalSpacing(2);

    auto* finger = new QLabel(QStringLiteral("\u261E"), page);
    Describe(finger, "imgFinger", QString(), QString());
    txtTaxPerCnt_ = DialogBox(page, "txtTaxPerCnt", "Enter the Percent", selectAll);
    txtTaxPerCnt_->setMaximumWidth(TwipsGrid::For(font()).x(900));
    auto* lblpercent = Label(page, "lblpercent", "Enter the Percent");
    lblpercent->setBuddy(txtTaxPerCnt_);
    // The rate that will be applied, so "0.5" (a half) is seen to mean 50% before OK.
    lblPercentApplied_ = new QLabel(page);
    Describe(lblPercentApplied_, "lblPercentApplied", QString(), QString());
    SetTextColour(lblPercentApplied_, kDialogText);
    auto* row = new QHBoxLayout;
    row->addWidget(finger);
    row->addWidget(txtTaxPerCnt_);
    row->addWidget(lblPercentApplied_);
    row->addWidget(lblpercent, 1);
    layout->addLayout(row, 0, 0);
    txtTaxPerCnt_->setText(Q(session_.localTax.percent));
    // Called by hand because the text was set before the connection below existed; otherwise the
    // rate beside the box would stay blank until the first edit.
    showAppliedPercent();
    connect(txtTaxPerCnt_, &QLineEdit::textChanged, this, [this](const QString& text) {
        // The raw text is kept, even when it cannot be read as a number; reading it is left to
        // those who use the entry.
        session_.localTax.percent = S(text);
        showAppliedPercent();
    });

    layout->addWidget(Label(page, "lblInstruct",
                            "Select the option(s) below that apply.  If you are in doubt, check "
                            "with your finance or payroll office."),
                      1, 0);
    const QString captions[kLocalTaxBoxCount] = {"Gross pay only.", "Gross less 401k.",
                                                 "Gross less pre-tax amount.",
                                                 "Gross pay less Deps Deduction."};
    // The boxes as they stand on the page (and take the focus), top to bottom, from row 2.
    constexpr LocalTaxBox kTopToBottom[] = {kBoxGrossOnly, kBoxLessStateDeps, kBoxLess401k,
                                            kBoxLessPreTax};
    int boxRow = 2;
    QWidget* before = txtTaxPerCnt_;
    // Page order differs from the numbering in LocalTaxBox, so captions, entries and the widget
    // array are indexed by the box's own value and only the grid row counts upwards.
    for (const LocalTaxBox which : kTopToBottom) {
        auto* box = new QCheckBox(captions[which], page);
        Describe(box, QStringLiteral("chkAddGross_%1").arg(which), captions[which]);
        hover->watch(box);
        // Must come before the connection. A starting tick would otherwise run coupleBoxes while
        // later entries of chkAddGross_ are still null.
        box->setChecked(session_.localTax.boxes[which]);
        connect(box, &QCheckBox::toggled, this, [this, which](bool ticked) {
            // The entry is stored before the coupling. A box that coupling then unticks emits its
            // own signal and stores its own entry the same way.
            session_.localTax.boxes[which] = ticked;
            coupleBoxes(which, ticked);
        });
        layout->addWidget(box, boxRow++, 0);
        setTabOrder(before, box);
        before = box;
        chkAddGross_[which] = box;
    }
    auto* ok = new QPushButton(tr("OK"), page);
    Describe(ok, "cmdExit_0", "OK", "Keep the local tax percentage and wage base.");
    hover->watch(ok);
    connect(ok, &QPushButton::clicked, this, &LocalTaxRaiseDialog::acceptLocalTax);
    layout->addWidget(ok, boxRow, 0, Qt::AlignRight);
    setTabOrder(before, ok);
}

// Uses three columns so that Old, New and OK share row 4. Long texts span all three, and the
// captions of the two wages sit beneath them in row 5.
void LocalTaxRaiseDialog::buildRaisePage(QWidget* page) {
    QObject* selectAll = selectAll_;
    HoverColours* hover = hover_;
    auto* layout = new QGridLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setVerticalSpacing(1);

    auto* hand = new QLabel(QStringLiteral("\u261E"), page);
    Describe(hand, "imgHand", QString(), QString());
    txtRaise_[kRaisePercentBox] = DialogBox(
        page, "txtRaise_0", "Enter the percentage of the raise you are expecting.", selectAll);
    txtRaise_[kRaisePercentBox]->setMaximumWidth(TwipsGrid::For(font()).x(900));
    auto* lblRaise =
        Label(page, "lblRaise", "Enter the percentage of the raise you are expecting.");
    lblRaise->setBuddy(txtRaise_[kRaisePercentBox]);
    auto* top = new QHBoxLayout;
    top->addWidget(hand);
    top->addWidget(txtRaise_[kRaisePercentBox]);
    top->addWidget(lblRaise, 1);
    layout->addLayout(top, 0, 0, 1, 3);
    layout->addWidget(Label(page, "lblRaiseInst",
                            "You may enter the pay raise percentage in either of the formats shown "
                            "in the example.  Example: 3% would be entered as 3 or .03."),
                      1, 0, 1, 3);
    layout->addWidget(Label(page, "lblOr", "or"), 2, 0, 1, 3, Qt::AlignHCenter);
    layout->addWidget(Label(page, "lblCompare", "Enter your new hourly wage."), 3, 0, 1, 3);

    // A read-only field, so a screen reader reads the wage as its value.
    lblOldShow_ = new QLineEdit(page);
    Describe(lblOldShow_, "lblOldShow", "Old", "The present hourly wage.");
    lblOldShow_->setReadOnly(true);
    lblOldShow_->setAlignment(Qt::AlignCenter);
    QPalette p = lblOldShow_->palette();
    p.setColor(QPalette::Base, kEntryBackground);
    lblOldShow_->setPalette(p);
    txtRaise_[kNewWageBox] = DialogBox(page, "txtRaise_1", "New", selectAll);
    txtRaise_[kNewWageBox]->setAlignment(Qt::AlignCenter);
    layout->addWidget(lblOldShow_, 4, 0);
    layout->addWidget(txtRaise_[kNewWageBox], 4, 1);
    auto* lblOld = Label(page, "lblOld", "Old");
    lblOld->setBuddy(lblOldShow_);
    layout->addWidget(lblOld, 5, 0, Qt::AlignHCenter);
    auto* lblNew = Label(page, "lblNew", "New");
    lblNew->setBuddy(txtRaise_[kNewWageBox]);
    layout->addWidget(lblNew, 5, 1, Qt::AlignHCenter);

    auto* ok = new QPushButton(tr("OK"), page);
    Describe(ok, "cmdExit_2", "OK", "Apply the raise and recalculate the pay stub.");
    hover->watch(ok);
    connect(ok, &QPushButton::clicked, this, &LocalTaxRaiseDialog::acceptRaise);
    layout->addWidget(ok, 4, 2, Qt::AlignRight);

    // The other way round: the gross pay that gives the check wanted.
    txtWantedCheck_ = DialogBox(page, "txtWantedCheck", "Gross for a check of...", selectAll);
    auto* lblWanted = Label(page, "lblWantedCheck", "Gross for a check of...");
    lblWanted->setBuddy(txtWantedCheck_);
    auto* find = new QPushButton(tr("&Find"), page);
    Describe(find, "cmdGrossFor", "Find",
             "Put the smallest gross pay whose check is at least this amount in the Income "
             "Amount box and calculate.");
    hover->watch(find);
    connect(find, &QPushButton::clicked, this, &LocalTaxRaiseDialog::findGrossForCheck);
    layout->addWidget(lblWanted, 6, 0, 1, 3);
    layout->addWidget(txtWantedCheck_, 7, 0, 1, 2);
    layout->addWidget(find, 7, 2, Qt::AlignRight);

    // Each call puts its second widget straight after its first, so the chain has to be built from
    // front to back, from the percentage to Find.
    setTabOrder(txtRaise_[kRaisePercentBox], lblOldShow_);
    setTabOrder(lblOldShow_, txtRaise_[kNewWageBox]);
    setTabOrder(txtRaise_[kNewWageBox], ok);
    setTabOrder(ok, txtWantedCheck_);
    setTabOrder(txtWantedCheck_, find);
}

// Can be called whether the window is hidden, covered or already in front.
void LocalTaxRaiseDialog::showLocalTaxPage() {
    pnlRaise_->hide();
    pnlLocal_->show();
    // The box takes the record's rate, not the text left from last time. If the two differ, the
    // change signal also updates the session's entry and the applied rate shown beside it.
    txtTaxPerCnt_->setText(QString::fromStdString(FormatNumber(session_.record().LocalTaxRate)));
    show();
    raise();
    activateWindow();
    txtTaxPerCnt_->setFocus(Qt::OtherFocusReason);
    txtTaxPerCnt_->selectAll();
}

// Without a wage the Old field is emptied rather than left showing an earlier one, which matters
// because acceptRaise reads the wage back from that field. The percentage and new wage keep their
// last text.
void LocalTaxRaiseDialog::showRaisePage(std::optional<Currency> presentWage) {
    lblOldShow_->setText(presentWage ? Q(FormatCurrency(*presentWage)) : QString());
    pnlLocal_->hide();
    pnlRaise_->show();
    show();
    raise();
    activateWindow();
    txtRaise_[kRaisePercentBox]->setFocus(Qt::OtherFocusReason);
    txtRaise_[kRaisePercentBox]->selectAll();
}

// Blank text is treated as a typed 0, while text that cannot be read leaves the label empty
// instead of showing a rate that would not apply.
void LocalTaxRaiseDialog::showAppliedPercent() {
    const QString text = txtTaxPerCnt_->text();
    const std::optional<double> typed =
        text.trimmed().isEmpty() ? std::optional<double>(0) : ParseNumber(S(text));
    // Twelve significant digits hide binary rounding: a fraction of 0.07 times 100 is
    // 7.000000000000001 as a double, but shows as "= 7%".
    lblPercentApplied_->setText(
        typed ? QStringLiteral("= %1%").arg(PercentEntry(*typed) * 100, 0, 'g', 12) : QString());
    lblPercentApplied_->setAccessibleName(lblPercentApplied_->text());
}

// Gross only excludes the two boxes that take something from the gross, and they exclude it.
void LocalTaxRaiseDialog::coupleBoxes(LocalTaxBox box, bool ticked) {
    // Only ticking has an effect. This also ends the chain of signals: ticking Gross only unticks
    // the 401k box, whose own signal comes back here with false and stops.
    if (!ticked) return;
    if (box == kBoxGrossOnly) {
        chkAddGross_[kBoxLess401k]->setChecked(false);
        chkAddGross_[kBoxLessPreTax]->setChecked(false);
    } else if (box == kBoxLess401k || box == kBoxLessPreTax) {
        // The state dependents box reaches neither branch, so it can stand beside any of the
        // others.
        chkAddGross_[kBoxGrossOnly]->setChecked(false);
    }
}

// Moves what the page shows into the record. Until this runs, edits have reached only the
// session's entries. The old rate is passed along with the text when the new one is read.
void LocalTaxRaiseDialog::acceptLocalTax() {
    PayRecord& rec = session_.record();
    // The rate as the Calculate button reads it; the wage base in this dialog's own order.
    rec.LocalTaxRate = LocalTaxRateOf(S(txtTaxPerCnt_->text()), rec.LocalTaxRate);
    LocalTaxBoxes boxes{};
    for (std::size_t box = 0; box < kLocalTaxBoxCount; ++box)
        boxes[box] = chkAddGross_[box]->isChecked();
    // No box ticked: no wage base, so no local tax.
    rec.LocalTaxBase = LocalTaxBaseOnOk(boxes, kLocalBaseNone);
    // Hiding keeps the window and its contents for the next time it is shown.
    hide();
}

// Reads the typed texts once, then uses them twice: for the figures shown back in the boxes and
// for the signal.
void LocalTaxRaiseDialog::acceptRaise() {
    RaiseEntries raise;
    raise.percent = S(txtRaise_[kRaisePercentBox]->text());
    raise.newWage = S(txtRaise_[kNewWageBox]->text());
    // The present wage is recovered from the displayed text, as the dialog keeps no number of its
    // own. An empty field goes through the same parser.
    raise.oldWage = ParseMoney(S(lblOldShow_->text()));
    // The boxes show the raise as it is read (a percentage as its fraction, the new wage worked
    // out from Old); those need neither hours nor gross pay, which the worksheet adds.
    const RaiseResult read = ApplyRaise(raise);
    txtRaise_[kRaisePercentBox]->setText(Q(read.percent));
    txtRaise_[kNewWageBox]->setText(Q(read.newWage));
    // The entries were filled before the boxes were rewritten, so listeners get the raise as typed
    // and not the converted texts.
    emit raiseAccepted(raise);
    hide();
}

// An amount that cannot be read brings a message and no signal. The window stays open either way,
// so another amount can be tried at once.
void LocalTaxRaiseDialog::findGrossForCheck() {
    const QString title = tr("Gross for a check of...");
    const auto wanted = ParseMoney(S(txtWantedCheck_->text()));
    if (!wanted) {
        session_.tellUser(this, title, tr("Type the check amount you want, such as 500.00."));
        return;
    }
    emit grossForCheckWanted(*wanted);
}

}  // namespace qm::ui
