/*
 * Shows a form whose boxes start from the settings store and return to it when OK is pressed with
 * a name filled in. The start-up tick box is the exception: its choice is stored the moment it is
 * toggled. Building the screen also puts the stored worksheet status into the session's record,
 * whichever status option ends up checked. After the entries are stored, accepted() tells the
 * owner that the screen is done.
 */
#include "ui/screens/personal_info.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/currency.h"
#include "settings/settings_keys.h"
#include "ui/shell/session.h"
#include "ui/widgets/controls.h"

namespace qm::ui {

namespace {

// Both the constructor and startUpChoice take the words from here, so the caption agrees with the
// tick from the first showing on.
const char* CaptionFor(bool ticked) {
    return ticked ? "Show Me" : "Don't Show Me";
}

}  // namespace

PersonalInfo::PersonalInfo(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    setObjectName(QStringLiteral("frmName"));
    setWindowTitle(tr("Personal Information"));
    setFont(ScreenFont(8.25));
    SettingsStore& store = session_.settings();
    auto* hover = new HoverColours(kDialogHover, kDialogText, true, this);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(3);
    auto* title = new QLabel(tr("Personal Information"), this);
    Describe(title, "lblPersInfo", title->text());
    QFont big = title->font();
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    title->setFont(big);
    layout->addWidget(title);
    auto* subtitle = new QLabel(tr("For use within Quillmark"), this);
    Describe(subtitle, "lblPersInfo2", subtitle->text());
    layout->addWidget(subtitle);

    auto* form = new QFormLayout;
    // Each caption stands on its own line above its box, which leaves room for the long ones.
    form->setRowWrapPolicy(QFormLayout::WrapAllRows);
    form->setVerticalSpacing(2);
    // Makes one captioned box filled from its setting and returns it, so that accept can later
    // write the text back under the same key. The buddy link ties the caption to the box for
    // keyboard and screen reader use.
    auto field = [&](const char* boxName, const char* labelName, const QString& caption,
                     const SettingKey& key) {
        auto* edit = new QLineEdit(QString::fromStdString(store.read(key)), this);
        Describe(edit, boxName, caption);
        auto* label = new QLabel(caption, this);
        Describe(label, labelName, caption);
        label->setBuddy(edit);
        form->addRow(label, edit);
        return edit;
    };
    txtName_ = field("txtName", "lblName", "Enter your First Name, Middle Initial and Last Name",
                     keys::kUserName);
    txtAddress_ = field("txtAddress", "lblHomeAddress",
                        "Home Address (Number and Street or Rural Route)", keys::kUserAddress);
    txtCity_ = field("txtCity", "lblCity", "City or Town, State, and ZIP Code", keys::kUserCity);
    txtSSN_ = field("txtSSN", "lblSSN", "Social Security Number", keys::kUserSsn);
    layout->addLayout(form);
    // Focus given to the screen as a whole lands in the name box, the one entry OK insists on.
    setFocusProxy(txtName_);

    const QString statusCaption[3] = {"Married", "Single",
                                      "Married, but withhold at higher single rate."};
    auto* group = new QButtonGroup(this);
    auto* bottom = new QHBoxLayout;
    auto* options = new QVBoxLayout;
    bottom->addLayout(options, 1);
    auto* actions = new QVBoxLayout;
    bottom->addLayout(actions);
    layout->addLayout(bottom);
    for (int i = 0; i < 3; ++i) {
        auto* o = new QRadioButton(statusCaption[i], this);
        Describe(o, QStringLiteral("optMaritalStatus_%1").arg(i), statusCaption[i]);
        hover->watch(o);
        // The button's id, its place in optMaritalStatus_ and its place in kUserMaritalChoices are
        // the same number, so the three have to keep one order.
        group->addButton(o, i);
        options->addWidget(o);
        optMaritalStatus_[i] = o;
    }
    // The status this screen stored, when it stored one; else the worksheet's.
    int shown = -1;
    // The search ends at the first "True", so the lowest option wins should several be stored.
    for (int i = 0; i < 3 && shown < 0; ++i)
        if (store.read(keys::kUserMaritalChoices[i]) == "True") shown = i;
    const auto status = ParseCount(store.read(keys::kMaritalStat));
    // The record takes the worksheet's status even when this screen stored another choice: with 0
    // in kMaritalStat and "True" for option 2, the record gets 0 while option 2 is checked. An
    // unreadable status leaves the record as it was.
    if (status) session_.record().FilingStatus = *status;
    if (shown < 0 && status && (*status == 0 || *status == 1)) shown = *status;
    if (shown >= 0) optMaritalStatus_[shown]->setChecked(true);

    // The box shows the stored start-up choice: ticked opens this screen at start-up.
    const auto dontShow = ParseNumber(store.read(keys::kShowPersonalInfoAtStart));
    // startUpChoice stores -1 for ticked and 0 for not; any other non-zero number also counts as
    // ticked, and text that is no number as not ticked.
    const bool ticked = dontShow && *dontShow != 0;
    chkDontShow_ = new QCheckBox(QString::fromLatin1(CaptionFor(ticked)), this);
    Describe(chkDontShow_, "chkDontShow", chkDontShow_->text(),
             "Tick to open this screen when the program starts.");
    chkDontShow_->setChecked(ticked);
    hover->watch(chkDontShow_);
    // Connected after setChecked, so showing the stored choice does not write it back.
    connect(chkDontShow_, &QCheckBox::toggled, this, &PersonalInfo::startUpChoice);
    actions->addWidget(chkDontShow_);

    auto* ok = new QPushButton(tr("OK"), this);
    Describe(ok, "cmdExit", "OK", "Keep the personal information.");
    hover->watch(ok);
    connect(ok, &QPushButton::clicked, this, &PersonalInfo::accept);
    actions->addWidget(ok, 0, Qt::AlignRight);
    layout->addStretch(1);
}

void PersonalInfo::startUpChoice(bool ticked) {
    chkDontShow_->setText(QString::fromLatin1(CaptionFor(ticked)));
    chkDontShow_->setAccessibleName(chkDontShow_->text());
    session_.settings().write(keys::kShowPersonalInfoAtStart, ticked ? "-1" : "0");
}

// Without a name nothing is stored and no signal is sent; the focus goes to the name box instead.
void PersonalInfo::accept() {
    if (txtName_->text().isEmpty()) {
        txtName_->setFocus(Qt::OtherFocusReason);
        return;
    }
    SettingsStore& store = session_.settings();
    store.write(keys::kUserName, txtName_->text().toStdString());
    store.write(keys::kUserAddress, txtAddress_->text().toStdString());
    store.write(keys::kUserCity, txtCity_->text().toStdString());
    store.write(keys::kUserSsn, txtSSN_->text().toStdString());
    // All three choices are written, not just the checked one, so an older "True" cannot be found
    // first when the screen is next built.
    for (int i = 0; i < 3; ++i)
        store.write(keys::kUserMaritalChoices[i],
                    optMaritalStatus_[i]->isChecked() ? "True" : "False");
    // Sent last, so a receiver that reads the settings finds the new entries.
    emit accepted();
}

}  // namespace qm::ui
