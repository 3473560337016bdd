/*
 * Shows a W-4 withholding form as a white window of fixed size and puts the same window on paper
 * or into a PDF. open() keeps one window at a time, bound to a session. The constructor sets
 * colours and size, then build() lays out captions, rules and fields from tables in twips, and
 * fill() adds the stored settings, today's date and the allowance count in the session's record.
 * print() and saveAsPdf() differ in the device they prepare; both hand it to drawOn(), which
 * renders the widget itself, so a change to the screen layout is also a change to the printed
 * page.
 */
#include "ui/w4_certificate.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDate>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QScreen>
#include <QStyle>
#include <algorithm>

#include "ui/controls.h"
#include "ui/session.h"

namespace qm::ui {

namespace {

constexpr const char* kUser = "User";

// "True" and "-1" are true; "False", "0" and anything else false.
bool StoredBoolean(const std::string& text) {
    // The match is exact and case matters: "true" and "1" both count as false, so a setting stored
    // in another spelling leaves its option unchosen.
    return text == "True" || text == "-1";
}

// Families are tried in order where Arial is not installed. The captions sit in fixed rectangles,
// so a much wider face could be cut off.
QFont CaptionFont() {
    QFont f;
    f.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                   QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans Condensed")});
    f.setPointSizeF(8.25);
    return f;
}

// Used for the kSmall captions, which wrap inside rectangles of fixed height; a larger size could
// push their last line out of sight.
QFont SmallPrintFont() {
    QFont f;
    f.setFamilies({QStringLiteral("MS Serif"), QStringLiteral("Liberation Serif"),
                   QStringLiteral("Times New Roman"), QStringLiteral("DejaVu Serif Condensed")});
    f.setPointSizeF(6.75);
    return f;
}

// The line 7 text: a click takes "EXEMPT" away and a double-click writes it (the click before
// a double-click does not matter). Space and an assistive tool's press switch it; its checked
// state is whether "EXEMPT" is claimed.
class ExemptLine : public QPushButton {
  public:
    using QPushButton::QPushButton;

  protected:
    // Unchecks rather than toggles. The left button bypasses the base class, whose press and
    // release together make a click, and a click toggles a checkable button.
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) return QPushButton::mousePressEvent(event);
        setFocus(Qt::MouseFocusReason);
        setChecked(false);
        event->accept();
    }
    // The press was handled without the base class, so the release is too, and the pair stays out
    // of the button's own click logic.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) return QPushButton::mouseReleaseEvent(event);
        event->accept();
    }
    // Qt sends a double-click as press, release, double-click, release. From a claimed state the
    // press turns it off and this turns it on again; from an unclaimed state it simply goes on.
    // Taking the event here also keeps it from the form, whose own double-click handler would
    // start printing.
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) return QPushButton::mouseDoubleClickEvent(event);
        setChecked(true);
        event->accept();
    }
};

}  // namespace

// Returns the open form, creating one if there is none. WA_DeleteOnClose destroys a closed form
// and the QPointer then becomes null by itself. The parent and the centring apply only to a new
// window; a form already open keeps its place and comes to the front.
W4Certificate* W4Certificate::open(Session& session, QWidget* parent) {
    static QPointer<W4Certificate> current;
    // A form holds a reference to its session, so one made for another session cannot be reused.
    // Deleting it also clears the QPointer, which leads to the creation below.
    if (current && &current->session_ != &session) delete current;
    if (!current) {
        current = new W4Certificate(session, parent);
        // The available area leaves out taskbars and docks. With its centre at (960, 520) and the
        // form's own centre at (300, 200), the form moves to (660, 320).
        if (QScreen* screen = current->screen())
            current->move(screen->availableGeometry().center() - current->rect().center());
    }
    current->show();
    current->raise();
    current->activateWindow();
    return current;
}

// The order counts: palette and font are set before build(), and fill() needs the widgets that
// build() makes. The window flags give a title bar without a close button, so closing is left to
// the form's own button, Escape and the context menu.
W4Certificate::W4Certificate(Session& session, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), session_(session) {
    setObjectName(QStringLiteral("frmW4"));
    setWindowTitle(tr("Form W-4"));
    setAccessibleName(tr("Form W-4, Employee's Withholding Allowance Certificate"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    // Black on white whatever the desktop theme: drawOn() renders the window background too, so a
    // dark palette would also reach the paper.
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::Base, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    white.setColor(QPalette::Text, Qt::black);
    white.setColor(QPalette::Button, Qt::white);
    white.setColor(QPalette::ButtonText, Qt::black);
    setPalette(white);
    setFont(CaptionFont());
    // The positions in the tables assume this size, and drawOn() works out its scale from it.
    setFixedSize(Twips(9480), Twips(6150));
    // A replaceable step: it may change the printer it is given, and returns false to call the
    // printing off. print() also stops if it is empty.
    choosePrinter = [](QPrinter& printer, QWidget* parent) {
        QPrintDialog dialog(&printer, parent);
        dialog.setWindowTitle(tr("Print Form W-4"));
        return dialog.exec() == QDialog::Accepted;
    };
    build();
    fill();
}

namespace {

// Selects a caption's font in build(): kSmall gets the serif small print and wraps, while kHeading
// and kTitle are bold at 20 and 12 points.
enum class Face { kCaption, kSmall, kHeading, kTitle, kBox };

// The captions of the form, where the paper form has them (twips).
struct Caption {
    // Becomes the label's object name and its key in build()'s map. The fields look their captions
    // up by it, so a renamed entry must be renamed there as well.
    const char* name;
    int left, top, width, height;
    const char* text;
    Face face;
};

const Caption kCaptions[] = {
    {"Label1", 120, 30, 1080, 480, "W-4", Face::kHeading},
    {"Label2", 1320, 120, 6600, 330, "Employee's Withholding Allowance Certificate", Face::kTitle},
    {"lbl1998", 8280, 30, 1080, 480, "1998", Face::kHeading},
    {"Label4", 315, 630, 6195, 210,
     "1  Type or print your first name and middle initial                       Last Name",
     Face::kCaption},
    {"Label5", 6900, 630, 2520, 210, "2  Your Social Security Number", Face::kCaption},
    {"Label6", 300, 1380, 4860, 210, "   Home address (number and street or rural route)",
     Face::kCaption},
    {"Label9", 5310, 1230, 180, 240, "3", Face::kCaption},
    {"Label28", 5550, 1740, 3840, 345,
     "Note: If married but legally separated, or slpouse is a nonresident alien, check the "
     "Single box.",
     Face::kSmall},
    {"Label7", 300, 2070, 4860, 210, "    City or town, state, and ZIP code", Face::kCaption},
    {"Label8", 5550, 2085, 3840, 510,
     "4  If your last name differs from that on your social security card, check here and call "
     "1-800-772-1213 for a new card . . . . . . . . ",
     Face::kSmall},
    {"lblFive", 120, 2670, 8280, 210,
     "5  Total number of allowances you are claiming (from line H or from the worksheets if they "
     "apply)",
     Face::kCaption},
    {"Label12", 8460, 2670, 180, 210, "5", Face::kCaption},
    {"Label11", 120, 2880, 8280, 210,
     "6  Additional amount, if any, you want withheld from each paycheck. . . . . . . . . . . . . "
     ". . . . . . . . . . . . . . . .",
     Face::kCaption},
    {"Label13", 8460, 2880, 180, 210, "6", Face::kCaption},
    {"Label16", 120, 3120, 9240, 210,
     "7  I claim exemption from withholding for 1998 and I certify that I meet BOTH of the "
     "following conditions for exemption:",
     Face::kCaption},
    {"Label17", 300, 3360, 9060, 210,
     "- Last year I had a right to a refund of ALL Federal income tax withheld because I had NO "
     "tax liability;  AND",
     Face::kCaption},
    {"Label18", 300, 3600, 9060, 210,
     "- This year I expect a refund of ALL Federal income tax withheld because I expect to have "
     "NO tax liability.",
     Face::kCaption},
    {"Label21", 7620, 3870, 180, 210, "7", Face::kCaption},
    {"Label27", 7815, 3870, 660, 195, "EXEMPT", Face::kCaption},
    {"Label22", 120, 4230, 9240, 390,
     "Under penalties of perjury, I certify that I am entitled to the number of withholding "
     "allowances claimed on this certificate or entitled to claim exempt status.",
     Face::kSmall},
    {"lblSig", 120, 4860, 1800, 210, "Employee's signature", Face::kCaption},
    {"lblSigDate", 5880, 4860, 420, 210, "Date", Face::kCaption},
    {"lblPrint", 120, 5760, 3600, 240, "Double Click Form To Print", Face::kCaption},
};

// The rules between the boxes: left, top, width in twips (height one pixel).
struct Rule {
    int left, top, width;
};
const Rule kRules[] = {
    {60, 570, 9360},  {60, 1170, 9360}, {60, 1920, 5160},   {5220, 1170, 0},  {60, 2610, 9360},
    {60, 3090, 9360}, {60, 4140, 9360}, {1920, 5070, 3840}, {60, 5310, 9360},
};

}  // namespace

// Captions come first, because the fields take their description and their buddy from the labels
// map. The form is the parent of each widget and so owns it. The order in which the fields are
// created is also their default tab order.
void W4Certificate::build() {
    QMap<QString, QLabel*> labels;
    for (const Caption& c : kCaptions) {
        auto* label = new QLabel(QString::fromUtf8(c.text), this);
        Describe(label, QString::fromLatin1(c.name), label->text());
        label->setGeometry(TwipsRect(c.left, c.top, c.width, c.height));
        QFont f = c.face == Face::kSmall ? SmallPrintFont() : CaptionFont();
        if (c.face == Face::kHeading) {
            f.setPointSizeF(20);
            f.setBold(true);
        } else if (c.face == Face::kTitle) {
            f.setPointSizeF(12);
            f.setBold(true);
        }
        label->setFont(f);
        label->setWordWrap(c.face == Face::kSmall);
        labels.insert(label->objectName(), label);
    }
    for (const Rule& r : kRules) {
        auto* line = new QFrame(this);
        // A width of 0 marks a vertical rule, 1440 twips high. The one such entry, {5220, 1170,
        // 0}, runs from 1170 down to 2610, where it meets the rule {60, 2610, 9360}.
        line->setFrameShape(r.width == 0 ? QFrame::VLine : QFrame::HLine);
        line->setFrameShadow(QFrame::Plain);
        line->setGeometry(r.width == 0 ? QRect(Twips(r.left), Twips(r.top), 1, Twips(1440))
                                       : QRect(Twips(r.left), Twips(r.top), Twips(r.width), 1));
    }
    lblPrint_ = labels.value("lblPrint");
    labels.value("Label27")->hide();

    QFont boxFont = ScreenFont(12);
    boxFont.setBold(true);
    // The boxes, with the data-field names of the paper form in the comments.
    auto box = [&](const char* name, const char* caption, QRect rect) {
        // The caption must be a name from kCaptions; another name would give a null label, which
        // is dereferenced here.
        auto* edit = new QLineEdit(this);
        Describe(edit, name, labels.value(caption)->text());
        edit->setGeometry(rect);
        edit->setFont(boxFont);
        labels.value(caption)->setBuddy(edit);
        return edit;
    };
    txtName_ = box("txtName", "Label4", TwipsRect(315, 840, 6195, 300));  // NameLMF
    txtName_->setFrame(false);
    txtSSN_ = box("txtSSN", "Label5", TwipsRect(7185, 855, 2025, 300));  // SSN
    txtSSN_->setAlignment(Qt::AlignCenter);
    txtAddress_ = box("txtAddress", "Label6", TwipsRect(300, 1590, 4860, 300));  // Address
    txtCity_ = box("txtCity", "Label7", TwipsRect(300, 2280, 4860, 300));        // CityStateZip

    // Makes the three status buttons exclude each other, which fill() depends on when more than
    // one stored flag is true.
    auto* status = new QButtonGroup(this);
    struct Option {
        const char* name;
        const char* caption;
        QRect rect;
    };
    const Option options[] = {
        {"optSingle", "Single", TwipsRect(5550, 1215, 960, 255)},
        {"optMarried", "Married", TwipsRect(6600, 1215, 1080, 255)},
        {"SSOption1", "Married, withholding at higher Single rate.",
         TwipsRect(5550, 1470, 3840, 255)},
    };
    for (const Option& o : options) {
        auto* b = new QRadioButton(QString::fromLatin1(o.caption), this);
        Describe(b, o.name, b->text(), tr("Your status for line 3."));
        b->setGeometry(o.rect);
        status->addButton(b);
    }
    auto* check4 = new QCheckBox(this);
    Describe(check4, "Check4", labels.value("Label8")->text());
    check4->setGeometry(TwipsRect(5280, 2100, 255, 255));
    labels.value("Label8")->setBuddy(check4);

    auto result = [&](const char* name, const char* caption, QRect rect) {
        // Read-only but still a tab stop, so keyboard and screen reader users can reach the
        // figure.
        auto* field = new QLineEdit(this);
        Describe(field, name, labels.value(caption)->text());
        field->setReadOnly(true);
        field->setFrame(false);
        field->setAlignment(Qt::AlignCenter);
        field->setGeometry(rect);
        field->setFocusPolicy(Qt::TabFocus);
        labels.value(caption)->setBuddy(field);
        return field;
    };
    lblW4Line5_ = result("lblW4Line5", "lblFive", TwipsRect(8655, 2670, 720, 210));
    lblW4Line6_ = result("lblW4Line6", "Label11", TwipsRect(8655, 2880, 720, 210));
    // Line 6 shows money: whatever sets it, it is shown in the currency format.
    connect(lblW4Line6_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text.isEmpty()) return;
        if (const auto amount = ParseMoney(text.toStdString())) {
            const QString shown = QString::fromStdString(FormatCurrency(*amount));
            if (shown != text) lblW4Line6_->setText(shown);
        }
    });

    auto* line7 = new ExemptLine(this);
    line7->setText(QStringLiteral(
        "If you meet both conditions, enter \"EXEMPT\" here. . . . . . . . . . . . . . . . . . . "
        ". . . . . . . . . . . . . . . . ."));
    Describe(line7, "Label20", line7->text(),
             tr("Click to take EXEMPT away; double-click to claim exemption."));
    line7->setCheckable(true);
    line7->setFlat(true);
    line7->setStyleSheet(QStringLiteral(
        "QPushButton { text-align: left; border: none; padding: 0; background: transparent; "
        "color: black; }"));
    line7->setGeometry(TwipsRect(300, 3840, 7260, 240));
    QLabel* exempt = labels.value("Label27");
    // One connection serves mouse, keyboard and assistive tools, since each of them ends in a
    // change of the checked state.
    connect(line7, &QPushButton::toggled, exempt, &QLabel::setVisible);

    lblDate_ = new QLabel(this);
    lblDate_->setObjectName(QStringLiteral("lblDate"));
    lblDate_->setGeometry(TwipsRect(6330, 4860, 1275, 210));
    labels.value("lblSigDate")->setBuddy(lblDate_);

    cmdW4Exit_ = new QPushButton(this);
    Describe(cmdW4Exit_, "cmdW4Exit", tr("Close"), tr("Close the form."));
    cmdW4Exit_->setIcon(QIcon::fromTheme(QStringLiteral("window-close"),
                                         style()->standardIcon(QStyle::SP_DialogCloseButton)));
    cmdW4Exit_->setGeometry(TwipsRect(8760, 5550, 540, 480));
    connect(cmdW4Exit_, &QPushButton::clicked, this, &QWidget::close);

    auto* printAction = new QAction(tr("&Print..."), this);
    printAction->setShortcut(QKeySequence::Print);
    // The shortcut works while the focus is in this window or its children, so the same key
    // pressed in another window is not taken.
    printAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(printAction, &QAction::triggered, this, &W4Certificate::print);
    auto* pdfAction = new QAction(tr("Save as &PDF..."), this);
    pdfAction->setObjectName(QStringLiteral("actSaveAsPdf"));
    printAction->setObjectName(QStringLiteral("actPrint"));
    connect(pdfAction, &QAction::triggered, this, &W4Certificate::saveAsPdf);
    auto* closeAction = new QAction(tr("Close"), this);
    closeAction->setShortcut(Qt::Key_Escape);
    closeAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(closeAction, &QAction::triggered, this, &QWidget::close);
    addAction(printAction);
    addAction(pdfAction);
    addAction(closeAction);
    // The context menu is made from the widget's own actions, in the order of the addAction()
    // calls above. Those calls are also what attach the shortcuts to this window.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    setFocusProxy(txtName_);
}

void W4Certificate::fill() {
    const SettingsStore& store = session_.settings();
    auto text = [&](const char* key) {
        return QString::fromStdString(store.read(kUser, key, "-"));
    };
    txtName_->setText(text("UName"));
    txtAddress_->setText(text("UAdd"));
    txtCity_->setText(text("UCity"));
    txtSSN_->setText(text("USSN"));
    lblDate_->setText(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
    lblDate_->setAccessibleName(tr("Date: %1").arg(lblDate_->text()));
    // The key numbers do not follow the order on the form: Marital1 is single and Marital0
    // married. If more than one is true, the last in this table wins: with Marital1 and Marital2
    // both "-1", SSOption1 ends up checked. With none true, no status is chosen.
    const std::pair<const char*, const char*> statuses[] = {
        {"optSingle", "Marital1"}, {"optMarried", "Marital0"}, {"SSOption1", "Marital2"}};
    for (const auto& [option, key] : statuses)
        if (StoredBoolean(store.read(kUser, key, "0")))
            findChild<QRadioButton*>(QString::fromLatin1(option))->setChecked(true);
    // The worksheets leave their totals in this field, so a form opened after a calculation starts
    // with the result.
    setAllowances(session_.record().W4Allowances);
}

void W4Certificate::setAllowances(int allowances) {
    lblW4Line5_->setText(QString::number(allowances));
}

void W4Certificate::setAdditionalAmount(Currency amount) {
    lblW4Line6_->setText(QString::fromStdString(FormatCurrency(amount)));
}

// Renders the form on the device, scaled to fit, and returns whether painting both began and ended
// well. The caller must set page size and resolution beforehand, since the scale comes from the
// painter's viewport. Ending the painter also completes a PDF, so saveAsPdf() may commit after a
// true result.
bool W4Certificate::drawOn(QPagedPaintDevice& device) {
    // render() leaves out hidden children, which keeps these two off the page. They are shown
    // again below after a failure too, as there is no early return.
    cmdW4Exit_->hide();
    lblPrint_->hide();
    QPainter painter;
    bool drawn = painter.begin(&device);
    if (drawn) {
        const QRect page = painter.viewport();
        // The smaller ratio lets both sides fit without distortion. A page of 2400 by 3150 and a
        // form of 600 by 400 give 4 and 7.875, so the form is drawn four times as large, filling
        // the width.
        const double scale = std::min(static_cast<double>(page.width()) / width(),
                                      static_cast<double>(page.height()) / height());
        painter.scale(scale, scale);
        render(&painter, QPoint(), QRegion(),
               QWidget::DrawWindowBackground | QWidget::DrawChildren);
        drawn = painter.end();
    }
    cmdW4Exit_->show();
    lblPrint_->show();
    return drawn;
}

// Starts from the default printer, if there is one, and lets choosePrinter change it. A cancelled
// choice ends silently; a failed drawing is reported.
void W4Certificate::print() {
    QPrinter printer(QPrinter::HighResolution);
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    if (!defaultPrinter.isNull()) printer.setPrinterName(defaultPrinter.printerName());
    if (!choosePrinter || !choosePrinter(printer, this)) return;
    if (!drawOn(printer)) {
        // Output to a PDF goes to a path rather than to a named printer, so the message gives
        // whichever applies.
        const QString where = printer.outputFormat() == QPrinter::PdfFormat
                                  ? printer.outputFileName()
                                  : printer.printerName();
        session_.tellUser(this, tr("Print Form W-4"),
                          tr("The form could not be printed on %1.").arg(where));
    }
}

// Each step that can fail leaves its reason in one string, so the user gets a single message at
// the end. An empty path means that no file was chosen.
void W4Certificate::saveAsPdf() {
    QString path =
        session_.chooseSavePath(this, tr("Save Form W-4 as PDF"), QStringLiteral("PDF (*.pdf)"));
    if (path.isEmpty()) return;
    // "w4" becomes "w4.pdf", while "w4.PDF" is kept, since case is ignored.
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) path += QStringLiteral(".pdf");
    // Written beside the old file and put in its place only when complete.
    QSaveFile file(path);
    QString failure;
    if (!file.open(QIODevice::WriteOnly)) {
        failure = file.errorString();
    } else {
        QPdfWriter writer(&file);
        writer.setPageSize(QPageSize(QPageSize::Letter));
        // Set before drawing, because drawOn() scales to the page in dots: Letter is 8.5 by 11
        // inches, so at most 2550 by 3300, less the margins.
        writer.setResolution(300);
        writer.setTitle(windowTitle());
        // commit() is reached only after a complete drawing. Otherwise the QSaveFile is destroyed
        // uncommitted, and a file already at that path keeps its contents.
        if (!drawOn(writer))
            failure = tr("the form could not be drawn");
        else if (!file.commit())
            failure = file.errorString();
    }
    if (!failure.isEmpty())
        session_.tellUser(this, tr("Save Form W-4 as PDF"),
                          tr("The form was not saved to %1: %2.").arg(path, failure));
}

void W4Certificate::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        print();
        event->accept();
        return;
    }
    QWidget::mouseDoubleClickEvent(event);
}

}  // namespace qm::ui
