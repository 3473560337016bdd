/*
 * Shows the wage rows of one of two tables in a small tool window and reports which row the user
 * chose. The table number and the checked column decide the rows; showTable and the column buttons
 * both end in fillList, which rebuilds the list. A click or Enter leads to pick, which emits the
 * row's index and closes the window. No amount is looked up here: the receiver turns the index
 * into a value, so the list must keep the order of the table behind it.
 */
#include "ui/w4_table_window.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "ui/controls.h"
#include "ui/w4_sheet_parts.h"
#include "worksheets/w4_tables.h"

namespace qm::ui {

namespace {

QString Q(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Enter picks the current row, as a click does.
class TableList : public QListWidget {
  public:
    using QListWidget::QListWidget;

  protected:
    // Emits itemActivated itself, so Enter picks on platforms where the base class would not
    // activate a row. Returning early keeps the base from activating the same row a second time;
    // with no current row the key goes to the base.
    void keyPressEvent(QKeyEvent* event) override {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
            currentItem() != nullptr) {
            emit itemActivated(currentItem());
            return;
        }
        QListWidget::keyPressEvent(event);
    }
};

}  // namespace

W4TableWindow::W4TableWindow(int table, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                         Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmTableOne"));
    // Closing deletes the window, so whoever keeps a pointer to it needs one that notices the
    // deletion.
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(ScreenFont(8.25));
    setFixedSize(Twips(3300), Twips(3900));
    setAutoFillBackground(true);
    QPalette back = palette();
    back.setColor(QPalette::Window, QColor(64, 64, 64));
    setPalette(back);

    lblCboTable_ = new QLabel(this);
    Describe(lblCboTable_, "lblCboTable", QString());
    QFont heading = lblCboTable_->font();
    heading.setPointSizeF(12);
    heading.setBold(true);
    lblCboTable_->setFont(heading);
    lblCboTable_->setGeometry(TwipsRect(120, 60, 3060, 330));
    lblTable_ = new QLabel(this);
    Describe(lblTable_, "lblTable", QString());
    lblTable_->setWordWrap(true);
    lblTable_->setGeometry(TwipsRect(120, 390, 3060, 420));
    SetTextColour(lblCboTable_, Qt::white);
    SetTextColour(lblTable_, Qt::white);

    auto* group = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        const QString caption = Q(w4::kTableColumnCaptions[static_cast<std::size_t>(i)]);
        auto* o = new QRadioButton(caption, this);
        Describe(o, QStringLiteral("optTableOne_%1").arg(i), caption,
                 tr("Show the rows of this column."));
        o->setGeometry(TwipsRect(120, 840 + i * 255, 3060, 255));
        // White captions on the dark window, light blue under the pointer; the indicator
        // keeps its own colours.
        auto paint = [o](const QColor& colour) {
            QPalette p = o->palette();
            p.setColor(QPalette::WindowText, colour);
            o->setPalette(p);
        };
        paint(Qt::white);
        sheet::OnHover(
            o, [paint] { paint(sheet::kHoverBlue); }, [paint] { paint(Qt::white); });
        group->addButton(o, i);
        // Switching columns toggles both buttons, one off and one on; testing for on refills the
        // list once per switch.
        connect(o, &QRadioButton::toggled, this, [this](bool on) {
            if (on) fillList();
        });
        optTableOne_[static_cast<std::size_t>(i)] = o;
    }

    lstTableOne_ = new TableList(this);
    Describe(lstTableOne_, "lstTableOne", QString(),
             tr("Click or press Enter on the row of your wages."));
    lstTableOne_->setGeometry(TwipsRect(120, 1410, 3060, 1890));
    QPalette listColours = lstTableOne_->palette();
    listColours.setColor(QPalette::Base, QColor(252, 252, 240));
    lstTableOne_->setPalette(listColours);
    connect(lstTableOne_, &QListWidget::itemClicked, this, &W4TableWindow::pick);
    connect(lstTableOne_, &QListWidget::itemActivated, this, &W4TableWindow::pick);

    auto* close = new QPushButton(this);
    Describe(close, "cmdT1Exit", tr("Close"), tr("Close the table without a pick."));
    close->setIcon(QIcon::fromTheme(QStringLiteral("window-close"),
                                    style()->standardIcon(QStyle::SP_DialogCloseButton)));
    close->setGeometry(TwipsRect(2700, 3390, 480, 420));
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    showTable(table);
    // Checking the button fires toggled and so runs fillList, which uses the list and table_. That
    // is why this waits until the list is built and showTable has set the table.
    optTableOne_[0]->setChecked(true);
    lblTable_->setBuddy(lstTableOne_);
}

void W4TableWindow::showTable(int table) {
    // A number other than 2 falls back to Table 1, so table_ holds just 1 or 2.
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

// Adds the rows unsorted and unfiltered, so a list row equals the index in the table, which is
// what pick reports. Table 1 has a separate set of rows for each column; Table 2 has one set, with
// the wages text chosen by column.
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

void W4TableWindow::pick(QListWidgetItem* item) {
    // A click that also activates (single-click desktops) is one pick.
    if (item == nullptr || pickMade_) return;
    // Set before the signal goes out, so a second call during the emit or the close is ignored. It
    // is not cleared here: one window gives one pick, and the next pick needs a new window.
    pickMade_ = true;
    const int row = lstTableOne_->row(item);
    emit picked(row);
    close();
}

}  // namespace qm::ui
