#include "ui/screens/w4/w4_certificate.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDate>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <algorithm>
#include <string_view>

#include "settings/settings_keys.h"
#include "ui/dialogs/page_output.h"
#include "ui/shell/session.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/screen_builder.h"

namespace qm::ui {

namespace {

// "True" and "-1" are true; "False", "0" and anything else false.
bool StoredBoolean(const std::string& text) {
    // The match is exact: "true" in small letters or "-1" with a space before it reads as false,
    // and so does an empty value.
    return text == "True" || text == "-1";
}

// The families are tried in order, so a system without the first takes the next that is installed.
// The form's grid is worked out from this font, so a change here alters the size of the whole form
// and not only its lettering.
QFont CaptionFont() {
    QFont f;
    f.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                   QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans Condensed")});
    f.setPointSizeF(8.25);
    return f;
}

QFont SmallPrintFont() {
    QFont f;
    f.setFamilies({QStringLiteral("MS Serif"), QStringLiteral("Liberation Serif"),
                   QStringLiteral("Times New Roman"), QStringLiteral("DejaVu Serif Condensed")});
    f.setPointSizeF(6.75);
    return f;
}

}  // namespace

// The window is held in a static QPointer, which does not own it and turns null when the window is
// destroyed. Since closing deletes the window, the next call after a close finds null and builds a
// new one. The parent is used only when a window is built.
W4Certificate* W4Certificate::open(Session& session, QWidget* parent) {
    static QPointer<W4Certificate> current;
    // A certificate keeps its session as a reference, which cannot be pointed elsewhere, so one
    // belonging to another session has to go. Deleting it also nulls the QPointer, and the test
    // below then builds the replacement.
    if (current && &current->session_ != &session) delete current;
    if (!current) {
        current = new W4Certificate(session, parent);
        CentreOnScreen(current);
    }
    BringForward(current);
    return current;
}

W4Certificate::W4Certificate(Session& session, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), session_(session) {
    setObjectName(QStringLiteral("frmW4"));
    setWindowTitle(tr("Form W-4"));
    setAccessibleName(tr("Form W-4, Employee's Withholding Allowance Certificate"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    // Child widgets inherit this palette, so text, boxes and buttons stay black on white even
    // where the desktop uses a dark theme. Ground and text colours are set in pairs; changing one
    // without the other could leave text unreadable.
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::Base, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    white.setColor(QPalette::Text, Qt::black);
    white.setColor(QPalette::Button, Qt::white);
    white.setColor(QPalette::ButtonText, Qt::black);
    setPalette(white);
    // The font has to be set before the size and before build(), as both take their twips grid
    // from font(). With the font set later, the window and the controls in it would be measured on
    // different scales.
    setFont(CaptionFont());
    setFixedSize(TwipsGrid::For(font()).size(9480, 6150));
    build();
    // Comes after build(), because it writes through the box pointers that build() sets.
    fill();
}

namespace {

using K = ControlKind;

constexpr const char* kLine4 =
    "4  If your last name differs from that on your social security card, check here and call "
    "1-800-772-1213 for a new card . . . . . . . . ";
constexpr const char* kLine5 =
    "5  Total number of allowances you are claiming (from line H or from the worksheets if they "
    "apply)";
constexpr const char* kLine6 =
    "6  Additional amount, if any, you want withheld from each paycheck. . . . . . . . . . . . . "
    ". . . . . . . . . . . . . . . .";
constexpr const char* kLine7 =
    "If you meet both conditions, enter \"EXEMPT\" here. . . . . . . . . . . . . . . . . . . . . "
    ". . . . . . . . . . . . . . .";
constexpr const char* kStatusHint = "Your status for line 3.";

// The form as on paper (twips). The data-field names of the boxes: NameLMF, SSN, Address,
// CityStateZip, TotalAllow (line 5) and AdditionalAmt (line 6). The figures of lines 5 and 6 and
// the date are boxes, so their rows hold a line of the form's face with the box's margin above
// and below it: 225 twips, where a caption alone needs 210.
constexpr ControlRow kControls[] = {
    {.name = "Label1", .kind = K::kLabel, .place = {120, 30, 1080, 480}, .caption = "W-4"},
    {.name = "Label2",
     .kind = K::kLabel,
     .place = {1320, 120, 6600, 330},
     .caption = "Employee's Withholding Allowance Certificate"},
    {.name = "lbl1998", .kind = K::kLabel, .place = {8280, 30, 1080, 480}, .caption = "1998"},
    {.name = "Label4",
     .kind = K::kLabel,
     .place = {315, 630, 6195, 210},
     .caption =
         "1  Type or print your first name and middle initial                       Last Name",
     .buddy = "txtName"},
    {.name = "txtName",
     .kind = K::kTextBox,
     .place = {315, 840, 6195, 300},
     .caption =
         "1  Type or print your first name and middle initial                       Last Name"},
    {.name = "Label5",
     .kind = K::kLabel,
     .place = {6900, 630, 2520, 210},
     .caption = "2  Your Social Security Number",
     .buddy = "txtSSN"},
    {.name = "txtSSN",
     .kind = K::kTextBox,
     .place = {7185, 855, 2025, 300},
     .caption = "2  Your Social Security Number",
     .flags = kAlignCentre},
    {.name = "Label6",
     .kind = K::kLabel,
     .place = {300, 1380, 4860, 210},
     .caption = "   Home address (number and street or rural route)",
     .buddy = "txtAddress"},
    {.name = "txtAddress",
     .kind = K::kTextBox,
     .place = {300, 1590, 4860, 300},
     .caption = "   Home address (number and street or rural route)"},
    {.name = "Label9", .kind = K::kLabel, .place = {5310, 1230, 180, 240}, .caption = "3"},
    {.name = "optSingle",
     .kind = K::kOption,
     .place = {5550, 1215, 960, 255},
     .caption = "Single",
     .hint = kStatusHint,
     .group = "status"},
    {.name = "optMarried",
     .kind = K::kOption,
     .place = {6600, 1215, 1080, 255},
     .caption = "Married",
     .hint = kStatusHint,
     .group = "status"},
    {.name = "SSOption1",
     .kind = K::kOption,
     .place = {5550, 1470, 3840, 255},
     .caption = "Married, withholding at higher Single rate.",
     .hint = kStatusHint,
     .group = "status"},
    {.name = "Label28",
     .kind = K::kLabel,
     .place = {5550, 1740, 3840, 345},
     .caption =
         "Note: If married but legally separated, or slpouse is a nonresident alien, check the "
         "Single box.",
     .flags = kWordWrap},
    {.name = "Label7",
     .kind = K::kLabel,
     .place = {300, 2070, 4860, 210},
     .caption = "    City or town, state, and ZIP code",
     .buddy = "txtCity"},
    {.name = "txtCity",
     .kind = K::kTextBox,
     .place = {300, 2280, 4860, 300},
     .caption = "    City or town, state, and ZIP code"},
    {.name = "Check4", .kind = K::kCheck, .place = {5280, 2100, 255, 255}, .caption = kLine4},
    {.name = "Label8",
     .kind = K::kLabel,
     .place = {5550, 2085, 3840, 510},
     .caption = kLine4,
     .buddy = "Check4",
     .flags = kWordWrap},
    {.name = "lblFive",
     .kind = K::kLabel,
     .place = {120, 2640, 8280, 225},
     .caption = kLine5,
     .buddy = "lblW4Line5"},
    {.name = "Label12", .kind = K::kLabel, .place = {8460, 2640, 180, 225}, .caption = "5"},
    {.name = "lblW4Line5",
     .kind = K::kResult,
     .place = {8655, 2640, 720, 225},
     .caption = kLine5,
     .flags = kAlignCentre},
    {.name = "Label11",
     .kind = K::kLabel,
     .place = {120, 2865, 8280, 225},
     .caption = kLine6,
     .buddy = "lblW4Line6"},
    {.name = "Label13", .kind = K::kLabel, .place = {8460, 2865, 180, 225}, .caption = "6"},
    {.name = "lblW4Line6",
     .kind = K::kResult,
     .place = {8655, 2865, 720, 225},
     .caption = kLine6,
     .flags = kAlignCentre},
    {.name = "Label16",
     .kind = K::kLabel,
     .place = {120, 3120, 9240, 210},
     .caption =
         "7  I claim exemption from withholding for 1998 and I certify that I meet BOTH of the "
         "following conditions for exemption:"},
    {.name = "Label17",
     .kind = K::kLabel,
     .place = {300, 3360, 9060, 210},
     .caption = "- Last year I had a right to a refund of ALL Federal income tax withheld because "
                "I had NO "
                "tax liability;  AND"},
    {.name = "Label18",
     .kind = K::kLabel,
     .place = {300, 3600, 9060, 210},
     .caption = "- This year I expect a refund of ALL Federal income tax withheld because I expect "
                "to have "
                "NO tax liability."},
    {.name = "Label20",
     .kind = K::kButton,
     .place = {300, 3840, 7260, 240},
     .caption = kLine7,
     .hint = "Click to take EXEMPT away; double-click to claim exemption."},
    {.name = "Label21", .kind = K::kLabel, .place = {7620, 3870, 180, 210}, .caption = "7"},
    {.name = "Label27",
     .kind = K::kLabel,
     .place = {7815, 3870, 660, 195},
     .caption = "EXEMPT",
     .flags = kHidden},
    {.name = "Label22",
     .kind = K::kLabel,
     .place = {120, 4230, 9240, 390},
     .caption =
         "Under penalties of perjury, I certify that I am entitled to the number of withholding "
         "allowances claimed on this certificate or entitled to claim exempt status.",
     .flags = kWordWrap},
    {.name = "lblSig",
     .kind = K::kLabel,
     .place = {120, 4860, 1800, 210},
     .caption = "Employee's signature"},
    {.name = "lblSigDate",
     .kind = K::kLabel,
     .place = {5880, 4860, 420, 210},
     .caption = "Date",
     .buddy = "lblDate"},
    {.name = "lblDate", .kind = K::kResult, .place = {6330, 4860, 1275, 225}, .caption = "Date"},
    {.name = "lblPrint",
     .kind = K::kLabel,
     .place = {120, 5760, 3600, 240},
     .caption = "Double Click Form To Print"},
    {.name = "cmdUseOnChecks",
     .kind = K::kButton,
     .place = {5400, 5610, 2400, 300},
     .caption = "&Use on my checks",
     .hint = "Withhold line 6 from each check of the Year of Pay screen."},
    {.name = "cmdW4Exit",
     .kind = K::kToolButton,
     .place = {8760, 5550, 540, 480},
     .caption = "Close",
     .hint = "Close the form."},
};

// The rules between the boxes: left, top, width in twips (height one pixel); a width of 0 is
// the upright rule beside the address.
struct Rule {
    int left, top, width;
};
// Places are measured on the same grid as the controls, so a row moved in kControls may need its
// rule moved here as well.
constexpr Rule kRules[] = {
    {60, 570, 9360},  {60, 1170, 9360}, {60, 1920, 5160},   {5220, 1170, 0},  {60, 2610, 9360},
    {60, 3090, 9360}, {60, 4140, 9360}, {1920, 5070, 3840}, {60, 5310, 9360},
};

// Finds a table row by comparing the text of the names. build() uses it to get back a label's
// original place after the builder has resized the label.
const ControlRow& RowNamed(std::string_view name) {
    for (const ControlRow& row : kControls)
        if (name == row.name) return row;
    // Ends the program, so the function needs no return value for an unknown name. The %s reads up
    // to a terminating zero, so callers must pass a zero-terminated name, as a string literal is.
    qFatal("the form has no row named %s", name.data());
}

// The line 7 text: a click takes "EXEMPT" away and a double-click writes it (the click before a
// double-click does not matter). Space and an assistive tool's press switch it; its checked
// state is whether "EXEMPT" is claimed.
class ExemptClicks : public QObject {
  public:
    // The button is the parent of its filter, so the filter is deleted together with it and needs
    // no owner elsewhere.
    explicit ExemptClicks(QPushButton* line7) : QObject(line7), line7_(line7) {
        line7->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto type = event->type();
        // Everything but the three mouse events goes on to the button, which is how Space still
        // reaches it and switches its checked state.
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
            type != QEvent::MouseButtonDblClick)
            return QObject::eventFilter(watched, event);
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
        // A double-click arrives as press, release, double-click, release. With "EXEMPT" showing,
        // the press clears it, the double-click sets it again and both releases do nothing, so it
        // ends up claimed whatever it was before.
        if (type == QEvent::MouseButtonPress) {
            line7_->setFocus(Qt::MouseFocusReason);
            line7_->setChecked(false);
        } else if (type == QEvent::MouseButtonDblClick) {
            line7_->setChecked(true);
        }
        return true;
    }

  private:
    QPushButton* line7_;
};

}  // namespace

// Runs once, from the constructor. Controls are looked up in the builder's result by their names
// in kControls, so renaming a row means changing the lookups here and in fill() too.
void W4Certificate::build() {
    const ScreenControls c = BuildScreen(this, kControls, {.labelText = Qt::black});
    const TwipsGrid grid = TwipsGrid::For(font());
    for (const Rule& r : kRules) {
        auto* line = new QFrame(this);
        line->setFrameShape(r.width == 0 ? QFrame::VLine : QFrame::HLine);
        line->setFrameShadow(QFrame::Plain);
        // The upright rule has a fixed length of 1440 twips: starting at 1170 it ends at 2610,
        // where the full-width rule under the address begins. Moving either of those two rules
        // means changing this length.
        line->setGeometry(r.width == 0 ? QRect(grid.x(r.left), grid.y(r.top), 1, grid.y(1440))
                                       : QRect(grid.x(r.left), grid.y(r.top), grid.x(r.width), 1));
    }
    // Type faces as on the paper form.
    QFont heading = CaptionFont();
    heading.setPointSizeF(20);
    heading.setBold(true);
    for (const char* name : {"Label1", "lbl1998"})
        c.widget(name)->setFont(heading);
    QFont title = CaptionFont();
    title.setPointSizeF(12);
    title.setBold(true);
    c.widget("Label2")->setFont(title);
    // The builder fitted each caption to the form's face. The small print is set in a smaller
    // one, so it goes back to its place on the form and takes the lines its own face needs
    // there: fitted in the larger face, it ran over the caption below it and the rule.
    for (const char* name : {"Label28", "Label8", "Label22"}) {
        auto* label = c.get<QLabel>(name);
        // Set before the height is asked for below, since heightForWidth() measures with the
        // label's current font.
        label->setFont(SmallPrintFont());
        const TwipsPlace& at = RowNamed(name).place;
        const QRect place = grid.rect(at.left, at.top, at.width, at.height);
        // The height is the larger of the form's own and what the wrapped text needs, so a label
        // may grow downwards but never becomes shorter than its place on the form.
        label->setGeometry(place.x(), place.y(), place.width(),
                           std::max(place.height(), label->heightForWidth(place.width())));
    }
    QFont boxFont = ScreenFont(12);
    boxFont.setBold(true);
    txtName_ = c.get<QLineEdit>("txtName");
    txtSSN_ = c.get<QLineEdit>("txtSSN");
    txtAddress_ = c.get<QLineEdit>("txtAddress");
    txtCity_ = c.get<QLineEdit>("txtCity");
    for (QLineEdit* box : {txtName_, txtSSN_, txtAddress_, txtCity_}) {
        box->setFont(boxFont);
        // A line of the larger face with the box's margin above and below it.
        box->resize(box->width(), std::max(box->height(), box->fontMetrics().height() + 2));
    }
    txtName_->setFrame(false);
    c.get<QCheckBox>("Check4")->setText(QString());

    lblW4Line5_ = c.get<QLineEdit>("lblW4Line5");
    lblW4Line6_ = c.get<QLineEdit>("lblW4Line6");
    lblDate_ = c.get<QLineEdit>("lblDate");
    for (QLineEdit* result : {lblW4Line5_, lblW4Line6_, lblDate_}) {
        result->setFrame(false);
        // Tab reaches these boxes, so a keyboard user can get to their figures, while a click does
        // not move the focus into them.
        result->setFocusPolicy(Qt::TabFocus);
    }
    // Line 6 shows money: whatever sets it, it is shown in the currency format.
    connect(lblW4Line6_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text.isEmpty()) return;
        if (const auto amount = ParseMoney(text.toStdString())) {
            const QString shown = QString::fromStdString(FormatCurrency(*amount));
            // setText() raises textChanged again and so re-enters this handler. The comparison
            // ends that: the second time the text already equals its formatted form and nothing is
            // set. For this to hold, a formatted amount has to parse and format back to itself.
            if (shown != text) lblW4Line6_->setText(shown);
        }
    });

    auto* line7 = c.get<QPushButton>("Label20");
    // The checked state is the one place that records the claim; ExemptClicks and the keyboard
    // both change it, and the display follows from toggled.
    line7->setCheckable(true);
    line7->setFlat(true);
    line7->setStyleSheet(QStringLiteral(
        "QPushButton { text-align: left; border: none; padding: 0; background: transparent; "
        "color: black; }"));
    new ExemptClicks(line7);
    // Label27 starts hidden and the button starts unchecked, so the two agree before the first
    // signal. As an ordinary child of the form the word is also drawn on paper while it is
    // visible.
    connect(line7, &QPushButton::toggled, c.widget("Label27"), &QWidget::setVisible);

    lblPrint_ = c.get<QLabel>("lblPrint");
    cmdW4Exit_ = c.get<QToolButton>("cmdW4Exit");

    auto* printAction = new QAction(tr("&Print..."), this);
    printAction->setObjectName(QStringLiteral("actPrint"));
    printAction->setShortcut(QKeySequence::Print);
    // The print shortcut works while the focus is in the form or in a control on it, and leaves
    // the other windows of the program alone.
    printAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(printAction, &QAction::triggered, this, &W4Certificate::print);
    auto* pdfAction = new QAction(tr("Save as &PDF..."), this);
    pdfAction->setObjectName(QStringLiteral("actSaveAsPdf"));
    connect(pdfAction, &QAction::triggered, this, &W4Certificate::saveAsPdf);
    // Adding an action to the form does two things: its shortcut becomes active, and it gets an
    // entry in the context menu, which the ActionsContextMenu policy below makes from the form's
    // actions in the order they are added.
    addAction(printAction);
    addAction(pdfAction);
    // Line 6 as shown goes to the Year of Pay screen, withheld from each check there.
    auto* useAction = new QAction(tr("&Use on my checks"), this);
    useAction->setObjectName(QStringLiteral("actUseOnChecks"));
    connect(useAction, &QAction::triggered, this,
            [this] { emit useOnChecksRequested(lblW4Line6_->text()); });
    auto* useButton = c.get<QPushButton>("cmdUseOnChecks");
    // The button triggers the action and does not emit the signal itself, so button and menu entry
    // share one path.
    connect(useButton, &QPushButton::clicked, useAction, &QAction::trigger);
    cmdUseOnChecks_ = useButton;
    addAction(useAction);
    MakeCloseButton(cmdW4Exit_, this);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    setFocusProxy(txtName_);
}

void W4Certificate::fill() {
    const SettingsStore& store = session_.settings();
    auto text = [&](const SettingKey& key) { return QString::fromStdString(store.read(key)); };
    txtName_->setText(text(keys::kUserName));
    txtAddress_->setText(text(keys::kUserAddress));
    txtCity_->setText(text(keys::kUserCity));
    txtSSN_->setText(text(keys::kUserSsn));
    // The date is that of the moment the form was filled, in the user's short format; it does not
    // move on if the window stays open past midnight.
    lblDate_->setText(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
    const std::pair<const char*, SettingKey> statuses[] = {
        {"optSingle", keys::kUserSingle},
        {"optMarried", keys::kUserMarried},
        {"SSOption1", keys::kUserMarriedHigherSingle}};
    // Each status has its own stored flag. With none of them true no option is ticked, and with
    // several true the last in this list stays ticked, since the three share one group. The names
    // must match rows of kControls, as the button found is used at once.
    for (const auto& [option, key] : statuses)
        if (StoredBoolean(store.read(key)))
            findChild<QRadioButton*>(QString::fromLatin1(option))->setChecked(true);
    setAllowances(session_.record().W4Allowances);
}

void W4Certificate::setAllowances(int allowances) {
    lblW4Line5_->setText(QString::number(allowances));
}

void W4Certificate::setAdditionalAmount(Currency amount) {
    lblW4Line6_->setText(QString::fromStdString(FormatCurrency(amount)));
}

// Controls that belong to the screen and not to the paper are hidden while drawing, because
// render() leaves hidden children out. They are shown again on every path, including the one where
// the painter could not start, so there must be no early return between the two steps.
bool W4Certificate::drawOn(QPagedPaintDevice& device) {
    cmdW4Exit_->hide();
    lblPrint_->hide();
    cmdUseOnChecks_->hide();
    QPainter painter;
    bool drawn = painter.begin(&device);
    if (drawn) {
        const QRect page = painter.viewport();
        // The smaller ratio keeps the proportions and fits the whole form on the page. A form of
        // 600 by 400 pixels on a page of 4800 by 6000 gives 8 and 15; 8 is taken and the form
        // fills 4800 by 3200. The casts keep the division from dropping its fraction.
        const double scale = std::min(static_cast<double>(page.width()) / width(),
                                      static_cast<double>(page.height()) / height());
        painter.scale(scale, scale);
        render(&painter, QPoint(), QRegion(),
               QWidget::DrawWindowBackground | QWidget::DrawChildren);
        // Finishing can fail as well as starting, so the result of end() decides what the caller
        // is told.
        drawn = painter.end();
    }
    cmdW4Exit_->show();
    lblPrint_->show();
    cmdUseOnChecks_->show();
    return drawn;
}

// The draw callback holds a plain pointer to this form, so the returned value must not be used
// after the form is gone. The %1 and %2 are still unfilled in these messages, and translations
// have to keep them.
PageOutput W4Certificate::pageOutput() {
    return {.draw = [this](QPagedPaintDevice& device) { return drawOn(device); },
            .printTitle = tr("Print Form W-4"),
            .printFailed = tr("The form could not be printed on %1."),
            .pdfTitle = tr("Save Form W-4 as PDF"),
            .documentTitle = windowTitle(),
            .notDrawn = tr("the form could not be drawn"),
            .notSaved = tr("The form was not saved to %1: %2.")};
}

void W4Certificate::print() {
    PrintPages(this, session_, choosePrinter, pageOutput());
}

void W4Certificate::saveAsPdf() {
    SavePagesAsPdf(this, session_, pageOutput());
}

// Receives the double-clicks that the control under the mouse did not take, such as those on the
// plain labels. Other buttons than the left go to the base class.
void W4Certificate::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        print();
        event->accept();
        return;
    }
    QWidget::mouseDoubleClickEvent(event);
}

}  // namespace qm::ui
