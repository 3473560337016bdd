/*
 * Edits the state tax inputs held in the session's pay record, enabling and captioning the
 * controls by the rules of the chosen state. Loading sets up the state first, then puts the stored
 * values in, and checks the status and rate options last, because checking an option runs its
 * handler. A chosen status reaches the record at once, as does a pick from a second list that sets
 * the special value; the other entries wait for accept, which updates the record, writes the
 * settings and then emits the state's row number. Closing stores a copy of the main values under
 * keys of their own.
 */
#include "ui/screens/state_options.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>

#include "core/currency.h"
#include "core/pay_record.h"
#include "files/saved_inputs.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"
#include "states/state_procedures.h"
#include "ui/shell/session.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/engine_text.h"
#include "ui/widgets/money_edit.h"
#include "ui/widgets/screen_builder.h"

namespace qm::ui {

namespace {

// A caption changed is changed for everyone: the text shown, the name a screen reader announces
// for it, and for a label the name of the control it captions, which readers announce by it.
void Recaption(QWidget* captioned, const QString& caption) {
    // The ampersand marks a keyboard shortcut in a caption and would be noise in a spoken name, so
    // it is dropped there but kept in the text shown.
    QString name = caption.trimmed();
    name.remove(QLatin1Char('&'));
    if (auto* label = qobject_cast<QLabel*>(captioned)) {
        label->setText(caption);
        if (QWidget* buddy = label->buddy()) buddy->setAccessibleName(name);
    } else if (auto* button = qobject_cast<QAbstractButton*>(captioned)) {
        button->setText(caption);
    }
    captioned->setAccessibleName(name);
}

// What Connecticut's rate options explain when pointed at; "Rate E" leaves the explanation as it
// is.
constexpr const char* kConnecticutRateExplanations[] = {
    "You are Single; or You are Married and you are filing separately; or You are married filing "
    "jointly, both you and your spouse work, and your combined income is $100,00 or less.",
    "You will file as Head of Household on your federal tax return.",
    "You are married filing jointly and your spouse is not employed.",
    "You are married filing jointly, have a working spouse, and your combined income is more than "
    "$100,500; or You have a significant nonwage income, and wish to avoid having too little tax "
    "withheld; or You are a nonresident and you have substantial other income.",
};

// The words a state puts on the screen; what the state asks for is the engine's
// (StateOptionRulesOf). Every state whose rules offer a second list captions it here.
struct StateCaptions {
    // The procedure's address is the key of the row; a row left at nullptr is never matched by
    // CaptionsOf.
    StateProcedure state = nullptr;
    std::string_view list = {};                          // the second list's caption
    std::string_view statusNine = {};                    // empty: "Head of Family (Household)"
    // May hold fewer texts than there are rate options: Connecticut gives four, for Rates A to D.
    // Code that indexes it has to check the size first.
    std::span<const char* const> rateExplanations = {};  // by rate option, from "Rate A"
};

// A state without a row, or with an empty statusNine in it, keeps the default words that clear
// puts back.
constexpr StateCaptions kCaptions[] = {
    {.state = Arizona, .list = "Select Withholding Percentage"},
    {.state = CalifTax, .list = "Estimated Deductions"},
    {.state = Connecticut, .rateExplanations = kConnecticutRateExplanations},
    {.state = Louisiana, .list = "Additional (State) Exemptions"},
    {.state = Maryland, .list = "Maryland Local Tax Rates"},
    {.state = MichiganTax,
     .list = "Special Exemptions",
     .statusNine = "Claimed as Dependent by Another"},
};

// Gives nullptr for a state with no words of its own. A found row belongs to the constant table,
// so the pointer stays valid and is not to be freed.
const StateCaptions* CaptionsOf(StateProcedure state) {
    for (const StateCaptions& row : kCaptions)
        if (state != nullptr && row.state == state) return &row;
    return nullptr;
}

// Whether choosing in the second list sets the value in use at once (county rate...).
bool ListSetsSpecialValue(const StateOptionRules* rules) {
    // False as well when the state has no rules or offers no second list, so callers need not test
    // for those cases first.
    return rules != nullptr && rules->number && rules->number->setsSpecialValue;
}

// The screen's controls in reading order, which is also the keyboard order.
using K = ControlKind;
constexpr const char* kStatusHint = "Select the status you claim for the state.";
constexpr const char* kRateHint = "Select the rate schedule of your state withholding certificate.";
constexpr ControlRow kLists[] = {
    // The state, the dependents, the second list and the amount, each above its caption.
    {.name = "cboState",
     .kind = K::kList,
     .place = {60, 150, 1755, 315},
     .caption = "Select State",
     .hint = "Select the state to which you pay income tax."},
    {.name = "lblStateVariables_1",
     .kind = K::kLabel,
     .place = {60, 480, 1755, 240},
     .caption = "Select State",
     .buddy = "cboState"},
    {.name = "cboDeps",
     .kind = K::kEditableList,
     .place = {368, 765, 900, 315},
     .caption = "Dependents (State)",
     .hint = "Select the number of dependents you claim for the state."},
    {.name = "lblStateVariables_0",
     .kind = K::kLabel,
     .place = {368, 1095, 1650, 240},
     .caption = "Dependents (State)",
     .buddy = "cboDeps"},
    {.name = "cboSpecialDeps",
     .kind = K::kEditableList,
     .place = {368, 1455, 900, 315},
     .caption = "Additional (State) Exemptions",
     .hint = "Select the number the state asks for here."},
    {.name = "lblSpecialDeps",
     .kind = K::kLabel,
     .place = {368, 1785, 1650, 480},
     .caption = "Additional (State) Exemptions",
     .buddy = "cboSpecialDeps",
     .flags = kWordWrap},
    {.name = "mskAdditional",
     .kind = K::kMoneyBox,
     .place = {352, 2340, 1200, 285},
     .caption = "Additional Withholding Amount (State)",
     .hint = "Enter an amount the state should withhold in addition each pay period."},
    {.name = "lblStateVariables_2",
     .kind = K::kLabel,
     .place = {352, 2640, 1650, 870},
     .caption = "Additional Withholding Amount (State)",
     .buddy = "mskAdditional",
     .flags = kWordWrap},
    // The panel is narrow: its caption wraps onto two lines inside it.
    {.name = "pnlExempt",
     .kind = K::kPanel,
     .place = {120, 3570, 1830, 1275},
     .caption = "Deduct from Taxable State Amount?"},
    {.name = "lblExempt",
     .kind = K::kLabel,
     .place = {90, 60, 1680, 450},
     .caption = "Deduct from Taxable State Amount?",
     .parent = "pnlExempt",
     .flags = kWordWrap},
    {.name = "chkExemp_0",
     .kind = K::kCheck,
     .place = {150, 540, 1500, 255},
     .caption = "401k",
     .hint = "Tick when the 401(k) amount also reduces the state wages.",
     .parent = "pnlExempt"},
    {.name = "chkExemp_1",
     .kind = K::kCheck,
     .place = {150, 870, 1500, 255},
     .caption = "Pre-Tax Amt",
     .hint = "Tick when the Pre-Tax amount also reduces the state wages.",
     .parent = "pnlExempt"},
};

// The state status options, one column down the right; their order is the engine's StateStatus.
constexpr std::size_t kStatuses = kStateStatusCount;
// The position of a caption is the number stored in StateTable, so reordering the captions would
// give stored choices another meaning.
constexpr const char* kStatusCaptions[kStatuses] = {
    "Single",
    "Single, claiming full personal exemption(S)",
    "Single, claiming none (O)",
    "Married, claiming for both spouses (M)",
    "Married, claiming for yourself only (S)",
    "Married, claiming none (O)",
    "Married Filing Separately",
    "Married. Spouse NOT employed",
    "Married. Spouse IS employed.",
    "Head of Family (Household)",
};
// Yields op3Marital_0, op3Marital_1 and so on, the names buildControls uses to collect the options
// into op3Marital_.
constexpr Numbered<kStatuses> kStatusNames("op3Marital_#");
constexpr int kFirstStatusTop = 390;
constexpr int kStatusPitch = 265;
// Works out the column at compile time, one pitch per option: option 3 has its top at 390 + 3 *
// 265 = 1185, and the last, option 9, at 2775. That one ends at 3030, above the rate panel's top
// at 3435.
constexpr std::array<ControlRow, kStatuses> StatusRows() {
    std::array<ControlRow, kStatuses> rows{};
    for (std::size_t i = 0; i < kStatuses; ++i)
        rows[i] = {.name = kStatusNames[i],
                   .kind = K::kOption,
                   .place = {2040, kFirstStatusTop + static_cast<int>(i) * kStatusPitch, 5150, 255},
                   .caption = kStatusCaptions[i],
                   .hint = kStatusHint,
                   .group = "status"};
    return rows;
}

// A row with a parent is placed from that panel's corner, not the screen's, so moving the panel
// carries its options along.
constexpr ControlRow kRatesAndAccept[] = {
    {.name = "pnlRate",
     .kind = K::kPanel,
     .place = {2085, 3435, 2900, 660},
     .caption = "Rate schedule"},
    {.name = "optRateSelect_0",
     .kind = K::kOption,
     .place = {90, 60, 900, 255},
     .caption = "Rate A",
     .hint = kRateHint,
     .parent = "pnlRate",
     .group = "rate"},
    {.name = "optRateSelect_1",
     .kind = K::kOption,
     .place = {1020, 60, 900, 255},
     .caption = "Rate B",
     .hint = kRateHint,
     .parent = "pnlRate",
     .group = "rate"},
    {.name = "optRateSelect_2",
     .kind = K::kOption,
     .place = {1950, 60, 900, 255},
     .caption = "Rate C",
     .hint = kRateHint,
     .parent = "pnlRate",
     .group = "rate"},
    {.name = "optRateSelect_3",
     .kind = K::kOption,
     .place = {90, 360, 900, 255},
     .caption = "Rate D",
     .hint = kRateHint,
     .parent = "pnlRate",
     .group = "rate"},
    {.name = "optRateSelect_4",
     .kind = K::kOption,
     .place = {1020, 360, 900, 255},
     .caption = "Rate E",
     .hint = kRateHint,
     .parent = "pnlRate",
     .group = "rate"},
    // Beside the deduction panel, not across its border, and tall enough for Rate D's lines.
    {.name = "lblExplain",
     .kind = K::kLabel,
     .place = {2010, 4140, 3990, 1215},
     .flags = kWordWrap},
    {.name = "pnlHoldExit", .kind = K::kPanel, .place = {6075, 4230, 600, 600}},
    {.name = "cmdAccept",
     .kind = K::kToolButton,
     .place = {30, 30, 540, 540},
     .caption = "Accept",
     .hint = "Accept the state options and return to the calculations.",
     .parent = "pnlHoldExit"},
};

// The joined order is the keyboard order: the lists and deduction boxes, then the statuses, then
// the rates and Accept. A control added to one of the parts takes its turn from its position
// there.
constexpr auto kControls =
    JoinRows(std::to_array(kLists), StatusRows(), std::to_array(kRatesAndAccept));

// The last status option, which a state may caption as its own (Michigan's dependants).
constexpr std::size_t kStatusNine = CodeOf(StateStatus::HeadOfHousehold);

// The same words as the caption of lblStateVariables_2 in the table above. chooseStatus puts them
// back after a status that asked for an exemption, so the two texts should change together.
const QString kAmountCaption = QStringLiteral("Additional Withholding Amount (State)");
const QString kExemptionCaption = QStringLiteral("Your Personal Exemption");
const QString kExemptionPartCaption =
    QStringLiteral("Enter that part of $10,000 claimed by you, in multiples of $500.");
// This and the next caption are the defaults clear restores before a state's own words are
// applied.
const QString kListCaption = QStringLiteral("Additional (State) Exemptions");
const QString kStatusNineCaption = QStringLiteral("Head of Family (Household)");

const QColor kBackground(64, 64, 64);
const QColor kLabelYellow(255, 255, 128);
const QColor kEnabledOption(255, 128, 128);
const QColor kPlainOption(224, 224, 224);

QStringList EntriesOf(std::span<const std::int16_t> values) {
    QStringList entries;
    for (const std::int16_t v : values)
        entries << QString::number(v);
    return entries;
}

// The digits of the largest number a list takes typed.
constexpr int DigitsOf(int most) {
    // Starts at one because even 0 takes a digit. 99 is divided once and gives 2; 100 is divided
    // twice and gives 3.
    int digits = 1;
    for (; most >= 10; most /= 10)
        ++digits;
    return digits;
}

// The wide parameter lets the record's 16-bit fields and plain ints share one conversion to
// settings text.
std::string Text(std::int64_t n) {
    return std::to_string(n);
}

// Lists that take a typed number: digits only, so a text that is not a number cannot be typed.
void AllowDigitsOnly(QComboBox* combo, int digits) {
    // The validator belongs to the combo's line edit, so the list must be editable before it is
    // set. NoInsert keeps a typed number from becoming a new entry. The pattern allows no digits
    // at all, so the box can be emptied; accept turns that into 0.
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(digits)), combo));
}

void SetOptionEnabled(QAbstractButton* option, bool enabled) {
    option->setEnabled(enabled);
    SetTextColour(option, enabled ? kEnabledOption : kPlainOption);
}

// Unchecks every button of an exclusive group.
void Deselect(QButtonGroup* group) {
    // An exclusive group does not let its checked button be unchecked, so the rule is lifted for
    // the loop. The buttons still emit toggled, but with false, which the handlers in
    // buildControls ignore.
    group->setExclusive(false);
    for (QAbstractButton* b : group->buttons())
        b->setChecked(false);
    group->setExclusive(true);
}

}  // namespace

// Fills the record from the settings without needing the screen. load reads through the same
// RestoreStateInfo, so both apply the same test to stored values. It replaces six fields and
// writes nothing to the store.
void RestoreStateOptions(PayRecord& rec, const SettingsStore& store) {
    // A stored value the screen could not have set (a damaged or hand-edited file) counts as
    // missing, so it is neither used nor written back by the next Accept.
    const RestoredStateInfo info = RestoreStateInfo(store);
    rec.StateDependents = info.dependents;
    rec.StatePercent = info.percent;
    rec.StateRate = info.rate;
    rec.StateTable = info.table;
    rec.StateSpecialValue = info.specialValue;
    rec.StateAdditional = info.additional;
}

// The controls and their connections must exist before load, which fills the boxes and relies on
// the option handlers running.
StateOptions::StateOptions(Session& session, int stateCode, QWidget* parent)
    : QWidget(parent), session_(session) {
    buildControls();
    load(stateCode);
}

// Runs once, from the constructor. The lists are filled before their signals are connected, so
// filling them does not set up a state or store anything.
void StateOptions::buildControls() {
    setObjectName(QStringLiteral("frmState"));
    setWindowTitle(tr("State Options"));
    setAccessibleName(windowTitle());
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kBackground);
    pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(150, 150, 150));
    pal.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(150, 150, 150));
    setPalette(pal);
    setFont(ScreenFont(8.25));

    // The names asked for below must match the rows of the tables above; array collects the
    // controls whose names end in _0, _1 and so on, in that order.
    const ScreenControls c = BuildScreen(this, kControls, {.labelText = kLabelYellow});
    cboState_ = c.get<QComboBox>("cboState");
    cboDeps_ = c.get<QComboBox>("cboDeps");
    cboSpecialDeps_ = c.get<QComboBox>("cboSpecialDeps");
    lblSpecialDeps_ = c.get<QLabel>("lblSpecialDeps");
    mskAdditional_ = c.get<EntryBox>("mskAdditional");
    lblStateVariables_ = c.array<QLabel, 3>("lblStateVariables");
    chkExemp_ = c.array<QCheckBox, 2>("chkExemp");
    op3Marital_ = c.array<QRadioButton, kStateStatusCount>("op3Marital");
    optRateSelect_ = c.array<QRadioButton, kRateScheduleCount>("optRateSelect");
    statusGroup_ = c.group("status");
    rateGroup_ = c.group("rate");
    lblExplain_ = c.get<QLabel>("lblExplain");
    cmdAccept_ = c.get<QToolButton>("cmdAccept");

    // The row number in this list is the state code used by rules, load and the accepted signal,
    // so the entries must stay in StateList's order. Adding the first one selects row 0, which is
    // harmless here because currentIndexChanged is not connected yet.
    for (const StateEntry& state : StateList())
        cboState_->addItem(Q(state.caption));
    AllowDigitsOnly(cboDeps_, DigitsOf(kLastStateDependents));
    // These are the numbers offered for picking. Typed text is limited by the validator's digit
    // count, not by this list.
    for (int i = 0; i <= 15; ++i)
        cboDeps_->addItem(QString::number(i));
    AllowDigitsOnly(cboSpecialDeps_, DigitsOf(kLastStatePercent));
    for (QCheckBox* box : chkExemp_)
        SetTextColour(box, kLabelYellow);
    lblExplain_->setAccessibleName(tr("Rate explanation"));
    lblExplain_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    cmdAccept_->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    cmdAccept_->setIconSize(cmdAccept_->size() * 3 / 4);

    // Moving from one option to another emits toggled twice, once with false for the old and once
    // with true for the new; acting on true alone handles the change once. The signal also comes
    // when code checks an option, so markStatus runs chooseStatus too.
    for (int i = 0; i < kStateStatusCount; ++i)
        connect(op3Marital_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) chooseStatus(i);
        });
    for (int i = 0; i < kRateScheduleCount; ++i) {
        // The filter brings pointer and focus events of the rate options to eventFilter, which
        // shows the explanations.
        optRateSelect_[i]->installEventFilter(this);
        connect(optRateSelect_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) chooseRate(i);
        });
    }
    connect(cmdAccept_, &QToolButton::clicked, this, &StateOptions::accept);
    // Connected to any change of the row, by the user or by code; load therefore blocks this
    // signal while it places the first state.
    connect(cboState_, &QComboBox::currentIndexChanged, this,
            [this](int code) { setUpState(code); });
    // activated comes from the user's picks and not from setCurrentIndex, so setListText can fill
    // the box without storing a value.
    connect(cboSpecialDeps_, &QComboBox::activated, this, &StateOptions::pickListEntry);
    setFocusProxy(cboState_);
}

// Follows the state shown at the moment of the call, and is null for a state that has no option
// rules. Callers have to test for that.
const StateOptionRules* StateOptions::rules() const {
    return StateOptionRulesOf(cboState_->currentIndex());
}

// Brings the screen to the given state with the stored values. While loading_ is set, setUpState
// leaves the options unmarked, since the stored status and rate are not in place yet.
void StateOptions::load(int stateCode) {
    PayRecord& rec = session_.record();
    const SettingsStore& store = session_.settings();
    loading_ = true;
    clear();
    {
        // With the signal blocked, setUpState runs exactly once, from the call below. Relying on
        // the signal would skip it when row 0 is already current. A code outside the list, such as
        // -1, falls back to row 0.
        const QSignalBlocker quiet(cboState_);
        cboState_->setCurrentIndex(stateCode >= 0 && stateCode < kStateCount ? stateCode : 0);
    }
    setUpState(cboState_->currentIndex());

    // Only values the screen could have set come back (see RestoreStateInfo).
    const RestoredStateInfo stored = RestoreStateInfo(store);
    // The box is editable, so a stored number that is not among the listed 0 to 15 still shows.
    cboDeps_->setCurrentText(QString::number(stored.dependents));
    // One stored number serves every state: it is shown only where this state's list offers it.
    // The county rate and special exemptions show the value in use instead.
    const StateOptionRules* row = rules();
    // Must follow setUpState, which fills the list. A stored 5 is shown where the list has a 5;
    // elsewhere the entry chosen by setUpState stays.
    if (!ListSetsSpecialValue(row)) {
        const QString percent = QString::number(stored.percent);
        if (cboSpecialDeps_->findText(percent) >= 0) setListText(percent);
    }
    // Set before markStatus, because checking a status can put that status's exemption in this
    // box. In the other order the stored amount would cover the exemption.
    mskAdditional_->setEntry(Q(store.read(keys::kStateAdditional)));

    // Where the status follows the worksheet's, setting up the state has already put it in place.
    if (row == nullptr || !StatusFollowsFederal(row->state)) rec.StateTable = stored.table;
    rate_ = stored.rate;
    // Anything but "N" ticks the box, so a deduction counts until it is switched off.
    chkExemp_[0]->setChecked(store.read(keys::kConformity401k) != "N");
    chkExemp_[1]->setChecked(store.read(keys::kConformityPreTax) != "N");

    // clear left every option unchecked, so these calls do change a button and run chooseStatus
    // and chooseRate. That is why the record and rate_ are given their values first.
    markStatus(rec.StateTable);
    markRate(rate_);
    loading_ = false;
}

// Returns the options and the second list to a neutral state: nothing checked, nothing enabled,
// default captions. The dependents, the amount and the record are left alone.
void StateOptions::clear() {
    Deselect(statusGroup_);
    Deselect(rateGroup_);
    for (QRadioButton* o : op3Marital_)
        SetOptionEnabled(o, false);
    for (QRadioButton* o : optRateSelect_) {
        SetOptionEnabled(o, false);
        // A state with rate explanations puts them in the accessible description; the tooltip
        // still holds the plain hint, so it is copied back.
        o->setAccessibleDescription(o->toolTip());
    }
    cboSpecialDeps_->clear();
    // Stand in the list for states that bring no numbers of their own; the list is disabled then,
    // but accept still reads its text.
    cboSpecialDeps_->addItems({"0", "1", "2"});
    setListText(QStringLiteral("0"));
    cboSpecialDeps_->setEnabled(false);
    Recaption(lblSpecialDeps_, kListCaption);
    Recaption(op3Marital_[kStatusNine], kStatusNineCaption);
}

// Runs from load and whenever another state is chosen. Clearing first keeps the previous state's
// options from lingering; a state without rules stays as cleared, with only the dependents open to
// entry.
void StateOptions::setUpState(int stateCode) {
    PayRecord& rec = session_.record();
    // The previous state may have disabled this list and clear does not touch it, so it is enabled
    // again before the new rules have their say.
    cboDeps_->setEnabled(true);
    clear();
    lblExplain_->clear();
    if (const StateOptionRules* row = StateOptionRulesOf(stateCode)) {
        const StateCaptions* captions = CaptionsOf(row->state);
        cboDeps_->setEnabled(row->dependents);
        for (int i = 0; i < kStateStatusCount; ++i)
            if (row->statuses.contains(i)) SetOptionEnabled(op3Marital_[i], true);
        for (int i = 0; i < kRateScheduleCount; ++i) {
            if (row->rates.contains(i)) SetOptionEnabled(optRateSelect_[i], true);
            // With Connecticut's four texts, options 0 to 3 get an explanation and option 4 keeps
            // the hint that clear restored.
            if (captions != nullptr && i < static_cast<int>(captions->rateExplanations.size()))
                optRateSelect_[i]->setAccessibleDescription(
                    QString::fromLatin1(captions->rateExplanations[static_cast<std::size_t>(i)]));
        }
        if (row->number) {
            cboSpecialDeps_->clear();
            cboSpecialDeps_->addItems(EntriesOf(row->number->values));
            cboSpecialDeps_->setEnabled(true);
            Recaption(lblSpecialDeps_, captions != nullptr ? Q(captions->list) : QString());
            // The starting entry depends on the special value in use. load may replace it with the
            // stored percentage where the list does not set that value.
            setListText(QString::number(row->number->startsOn(rec.StateSpecialValue)));
        }
        if (captions != nullptr && !captions->statusNine.empty())
            Recaption(op3Marital_[kStatusNine], Q(captions->statusNine));
        // Settles the status for the new state from the one held and the worksheet's filing
        // status. It has to precede the marking below, which shows the result.
        rec.StateTable = StateStatusIn(row->state, rec.StateTable, rec.FilingStatus);
    }
    // The options always show the status and rate held, enabled or not.
    if (!loading_) {
        // clear unchecked the options, so the held choice is checked again. During load this is
        // left to load itself, after the stored values are in.
        markStatus(rec.StateTable);
        markRate(rate_);
    }
}

// A number outside the options checks nothing. Checking a new option runs chooseStatus; one
// already checked emits no signal and changes nothing.
void StateOptions::markStatus(int index) {
    if (index >= 0 && index < kStateStatusCount) op3Marital_[index]->setChecked(true);
}

// Works on a disabled option too, so the held rate stays visible in a state without rates.
void StateOptions::markRate(int index) {
    if (index >= 0 && index < kRateScheduleCount) optRateSelect_[index]->setChecked(true);
}

// Selects the matching row where there is one and then sets the text in either case. With 0, 1 and
// 2 listed, "7" finds no row, so the current row stays while the box reads 7.
void StateOptions::setListText(const QString& text) {
    const int index = cboSpecialDeps_->findText(text);
    if (index >= 0) cboSpecialDeps_->setCurrentIndex(index);
    cboSpecialDeps_->setEditText(text);
}

// The third label captions the amount box as its buddy, so the box's spoken name changes along
// with the text.
void StateOptions::setAmountCaption(const QString& caption) {
    Recaption(lblStateVariables_[2], caption);
}

// Puts the chosen status in the record at once, without waiting for accept. The caption goes back
// to the default first, so a status without an exemption does not keep the wording of the one
// before it.
void StateOptions::chooseStatus(int index) {
    setAmountCaption(kAmountCaption);
    session_.record().StateTable = static_cast<std::int16_t>(index);
    const StateOptionRules* row = rules();
    // In states that tie no exemption to the status, the amount already in the box is left as it
    // is.
    if (row == nullptr || row->exemptionByStatus == nullptr) return;
    for (const StatusExemption& e : row->exemptionByStatus()) {
        if (CodeOf(e.status) != index) continue;
        // A status with a fixed exemption fills the box. One without an amount lets the user claim
        // a part, so the box is emptied, captioned with the question and given the focus.
        if (e.amount) {
            mskAdditional_->setEntry(Q(FormatMoneySetting(*e.amount)));
            setAmountCaption(kExemptionCaption);
        } else {
            mskAdditional_->setEntry(QString());
            setAmountCaption(kExemptionPartCaption);
            mskAdditional_->setFocus(Qt::OtherFocusReason);
        }
    }
}

// Keeps the rate on the screen; the record receives it in accept. A state without rates leaves
// rate_ unchanged.
void StateOptions::chooseRate(int index) {
    const StateOptionRules* row = rules();
    if (row != nullptr && !row->rates.empty()) rate_ = index;
}

// Where the list sets the special value, a pick goes to the record and the settings straight away;
// in other states it waits for accept. Text that is not a count changes neither.
void StateOptions::pickListEntry(int index) {
    if (!ListSetsSpecialValue(rules())) return;
    const auto value = ParseCount(cboSpecialDeps_->itemText(index).toStdString());
    if (!value) return;
    session_.record().StateSpecialValue = *value;
    session_.settings().write(keys::kStateSpecialValue, Text(*value));
}

// Clears or shows the text below the options. For Connecticut's option 4 the index is not below
// the size of 4, so pointing at it writes nothing.
void StateOptions::explainRate(int index, bool pointing) {
    const StateOptionRules* row = rules();
    const StateCaptions* captions = row != nullptr ? CaptionsOf(row->state) : nullptr;
    if (captions == nullptr || captions->rateExplanations.empty()) return;
    if (!pointing)
        lblExplain_->clear();
    else if (index < static_cast<int>(captions->rateExplanations.size()))
        lblExplain_->setText(
            QString::fromLatin1(captions->rateExplanations[static_cast<std::size_t>(index)]));
}

// Watches the rate options and passes each event on to the base class, except a tooltip held back
// while an explanation is showing. Objects other than those options go straight through.
bool StateOptions::eventFilter(QObject* watched, QEvent* event) {
    for (int i = 0; i < kRateScheduleCount; ++i) {
        if (watched != optRateSelect_[i]) continue;
        // Pointing at an option or tabbing to it explains it alike.
        switch (event->type()) {
            case QEvent::Enter:
            case QEvent::FocusIn:
                explainRate(i, true);
                break;
            case QEvent::Leave:
            case QEvent::FocusOut:
                explainRate(i, false);
                break;
            // Pointing shows the explanation below the options; the hint's tooltip would pop up
            // over it. The hint stays the option's accessible description.
            case QEvent::ToolTip:
                if (!lblExplain_->text().isEmpty()) return true;
                break;
            default:
                break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Works in three steps: empty boxes become 0, the boxes go into the record, and the settings are
// written from the record. Text that cannot be read leaves the record's earlier value, which is
// then what gets stored.
void StateOptions::accept() {
    PayRecord& rec = session_.record();
    SettingsStore& store = session_.settings();
    // Empty boxes are accepted as 0, and show it.
    if (mskAdditional_->text().trimmed().isEmpty()) mskAdditional_->setEntry(QStringLiteral("0"));
    for (QComboBox* list : {cboDeps_, cboSpecialDeps_})
        if (list->currentText().trimmed().isEmpty()) list->setEditText(QStringLiteral("0"));

    if (const auto n = ParseCount(cboDeps_->currentText().toStdString())) rec.StateDependents = *n;
    if (const auto n = ParseCount(cboSpecialDeps_->currentText().toStdString()))
        rec.StatePercent = *n;
    // The amount as the box shows it, however it got there; an unfinished entry counts as the
    // last one the box could read.
    auto amount = ParseMoney(mskAdditional_->text().toStdString());
    if (!amount) amount = ParseMoney(mskAdditional_->entry().toStdString());
    // When neither the shown text nor the last readable entry parses, the amount already in the
    // record stands.
    if (amount) rec.StateAdditional = *amount;
    rec.StateRate = static_cast<std::int16_t>(rate_);
    // pickListEntry handles picks from the list; taking the number just read covers one typed into
    // the box as well.
    if (ListSetsSpecialValue(rules())) {
        rec.StateSpecialValue = rec.StatePercent;
        store.write(keys::kStateSpecialValue, Text(rec.StateSpecialValue));
    }

    store.write(keys::kStateDependents, Text(rec.StateDependents));
    store.write(keys::kStatePercent, Text(rec.StatePercent));
    store.write(keys::kStateAdditional, FormatMoneySetting(rec.StateAdditional));
    store.write(keys::kStateTable, Text(rec.StateTable));
    store.write(keys::kStateRate, Text(rate_));
    // Stores the row of the shown text in the second list, not its value: with 0, 1 and 2 listed,
    // "2" gives 2 and "7" gives -1.
    store.write(keys::kStateMethod,
                Text(cboSpecialDeps_->findText(cboSpecialDeps_->currentText())));
    store.write(keys::kConformity401k, chkExemp_[0]->isChecked() ? "Y" : "N");
    store.write(keys::kConformityPreTax, chkExemp_[1]->isChecked() ? "Y" : "N");
    // Comes after the record and the settings are complete, so a receiver can calculate from
    // either.
    emit accepted(cboState_->currentIndex());
}

// Stores the record's values, not unaccepted text in the boxes; a status just chosen is included
// because chooseStatus has already placed it there. The separate keys leave accept's own settings
// untouched, and closed_ limits the writing to the first close, since a widget can be closed again
// after being reshown.
void StateOptions::closeEvent(QCloseEvent* event) {
    if (!closed_) {
        const PayRecord& rec = session_.record();
        SettingsStore& store = session_.settings();
        store.write(keys::kStateTableOnClose, Text(rec.StateTable));
        store.write(keys::kStateDependentsOnClose, Text(rec.StateDependents));
        store.write(keys::kStatePercentOnClose, Text(rec.StatePercent));
        store.write(keys::kStateAdditionalOnClose, FormatMoneySetting(rec.StateAdditional));
        closed_ = true;
    }
    QWidget::closeEvent(event);
}

}  // namespace qm::ui
