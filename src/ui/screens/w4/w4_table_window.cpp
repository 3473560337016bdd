/*
 * Shows one of two wage tables as a pick list with two column options and gives the chosen row to
 * whoever opened the window. The constructor builds the controls and wires them. After that,
 * showTable and the option buttons both end in fillList, which rebuilds the rows from table_ and
 * the checked option. The picked signal carries a row number and no table, so the receiver has to
 * know which table is in view.
 */
#include "ui/screens/w4/w4_table_window.h"

#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

#include "ui/screens/w4/w4_sheet_parts.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/engine_text.h"
#include "ui/widgets/pick_list.h"
#include "ui/widgets/screen_builder.h"
#include "worksheets/w4_tables.h"

namespace qm::ui {

namespace {

using K = ControlKind;

constexpr const char* kShowColumn = "Show the rows of this column.";

// The heading and sub-heading are set by the table shown.
constexpr ControlRow kControls[] = {
    // name               kind          left, top, width, height   caption, hint, buddy, parent,
    // group
    {.name = "lblCboTable", .kind = K::kLabel, .place = {120, 60, 3060, 330}},
    {.name = "lblTable",
     .kind = K::kLabel,
     .place = {120, 390, 3060, 420},
     .buddy = "lstTableOne",
     .flags = kWordWrap},
    {.name = "optTableOne_0",
     .kind = K::kOption,
     .place = {120, 840, 3060, 255},
     .caption = w4::kTableColumnCaptions[0].data(),
     .hint = kShowColumn,
     .group = "column"},
    {.name = "optTableOne_1",
     .kind = K::kOption,
     .place = {120, 1095, 3060, 255},
     .caption = w4::kTableColumnCaptions[1].data(),
     .hint = kShowColumn,
     .group = "column"},
    {.name = "lstTableOne",
     .kind = K::kPickList,
     .place = {120, 1410, 3060, 1890},
     .hint = "Click or press Enter on the row of your wages."},
    {.name = "cmdT1Exit",
     .kind = K::kToolButton,
     .place = {2700, 3390, 480, 420},
     .caption = "Close",
     .hint = "Close the table without a pick."},
};

}  // namespace

W4TableWindow::W4TableWindow(int table, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                         Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmTableOne"));
    // The window destroys itself once closed, so a holder needs a pointer that turns null with it,
    // such as QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(ScreenFont(8.25));
    setFixedSize(TwipsGrid::For(font()).size(3300, 3900));
    setAutoFillBackground(true);
    QPalette back = palette();
    back.setColor(QPalette::Window, QColor(64, 64, 64));
    setPalette(back);

    const ScreenControls c = BuildScreen(this, kControls, {.labelText = Qt::white});
    lblCboTable_ = c.get<QLabel>("lblCboTable");
    QFont heading = lblCboTable_->font();
    heading.setPointSizeF(12);
    heading.setBold(true);
    lblCboTable_->setFont(heading);
    lblTable_ = c.get<QLabel>("lblTable");

    optTableOne_ = c.array<QRadioButton, 2>("optTableOne");
    for (QRadioButton* o : optTableOne_) {
        // White captions on the dark window, light blue under the pointer; the indicator
        // keeps its own colours.
        auto paint = [o](const QColor& colour) {
            QPalette p = o->palette();
            p.setColor(QPalette::WindowText, colour);
            o->setPalette(p);
        };
        // paint holds the button pointer by value, so the copies kept by the hover callbacks still
        // work after this pass of the loop ends.
        paint(Qt::white);
        sheet::OnHover(
            o, [paint] { paint(sheet::kHoverBlue); }, [paint] { paint(Qt::white); });
        // When the choice moves, toggled comes from the button going off as well as the one going
        // on. Acting on the latter alone fills the list once for each change.
        connect(o, &QRadioButton::toggled, this, [this](bool on) {
            if (on) fillList();
        });
    }

    lstTableOne_ = c.get<PickList>("lstTableOne");
    QPalette listColours = lstTableOne_->palette();
    listColours.setColor(QPalette::Base, QColor(252, 252, 240));
    lstTableOne_->setPalette(listColours);
    connect(lstTableOne_, &PickList::picked, this, &W4TableWindow::pick);

    MakeCloseButton(c.get<QToolButton>("cmdT1Exit"), this);

    // showTable writes to the labels and the list, so it must run after they are fetched. No
    // option is checked yet, and fillList then takes the first column; checking that option fills
    // the list again with the same rows.
    showTable(table);
    optTableOne_[0]->setChecked(true);
}

void W4TableWindow::showTable(int table) {
    // A number other than 2 counts as 1, so table_ is 1 or 2 whatever is passed: 5 shows Table 1.
    table_ = table == 2 ? 2 : 1;
    const QString heading = table_ == 1 ? tr("Table 1") : tr("Table 2");
    lblCboTable_->setText(heading);
    lblTable_->setText(table_ == 1 ? tr("If wages from LOWEST paying job are -")
                                   : tr("If wages from HIGHEST paying job are -"));
    setWindowTitle(heading);
    setAccessibleName(heading);
    lblCboTable_->setAccessibleName(heading);
    lblTable_->setAccessibleName(lblTable_->text());
    lstTableOne_->setAccessibleName(heading + QStringLiteral(": ") + lblTable_->text());
    fillList();
}

// The items go in the order of the table's rows, because an item's position is the number that
// picked reports. Table 1 has a row list for each column. Table 2 has one row list, and the column
// changes just the wages text of each row.
void W4TableWindow::fillList() {
    lstTableOne_->clear();
    const auto column = optTableOne_[1] != nullptr && optTableOne_[1]->isChecked()
                            ? w4::TableColumn::kAllOthers
                            : w4::TableColumn::kMarriedFilingJointly;
    if (table_ == 1) {
        for (const w4::TableOneRow& row : w4::TableOne(column))
            lstTableOne_->addItem(Q(row.wages));
    } else {
        for (const w4::TableTwoRow& row : w4::kTableTwo1998)
            lstTableOne_->addItem(Q(w4::TableTwoWages(row, column)));
    }
}

void W4TableWindow::pick(int row) {
    // The first pick closes the window; the second click of a double-click is no pick.
    if (pickMade_) return;
    // The flag goes up before the signal, so a second pick that arrives while the receivers still
    // run is turned away.
    pickMade_ = true;
    emit picked(row);
    close();
}

}  // namespace qm::ui
