/*
 * Builds worksheet pages from tables of control specs and supplies the widgets and hover effects
 * they use. Build makes one child widget per spec, places it by the spec's measures and files it
 * under its object name in a Controls map, where a screen later finds it by name. MakePages
 * creates the two stacked pages that Build fills, so it has to run first. Nothing here is freed by
 * hand: widgets and hooks get a page, screen or target as parent, and Qt deletes them with it.
 */
#include "ui/w4_sheet_parts.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>

#include "ui/controls.h"
#include "ui/money_edit.h"

namespace qm::ui::sheet {

// The check hangs on textChanged rather than on a validator, so it also sees setText and paste.
// Putting lastGood_ back fires the signal again, but that text passes, so the nesting ends there.
// With a range of 1 to 366, typing 7 after 36 makes 367, which is refused, and the box shows 36
// again.
CountBox::CountBox(int minimum, int maximum, QWidget* parent)
    : QLineEdit(parent), minimum_(minimum), maximum_(maximum) {
    setAlignment(Qt::AlignCenter);
    setMaxLength(QString::number(maximum).size());
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (acceptable(text))
            lastGood_ = text;
        else
            setText(lastGood_);
    });
}

// Digits are tested first because toInt would also take a sign or outer spaces, as in +5. Blank
// passes so that the box can be cleared while editing.
bool CountBox::acceptable(const QString& text) const {
    if (text.isEmpty()) return true;
    for (const QChar c : text)
        if (!c.isDigit()) return false;
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value >= minimum_ && value <= maximum_;
}

int CountBox::count(int blankValue) const {
    return text().isEmpty() ? blankValue : text().toInt();
}

ResultField::ResultField(QWidget* parent) : QLineEdit(parent) {
    setReadOnly(true);
    setAlignment(Qt::AlignCenter);
    // Tab still reaches a result, so keyboard and screen reader users can read it, while a click
    // leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
}

QWidget* Controls::operator[](const QString& name) const {
    QWidget* w = byName_.value(name);
    Q_ASSERT_X(w != nullptr, "Controls", qPrintable(name));
    return w;
}

void Controls::add(QWidget* w) {
    byName_.insert(w->objectName(), w);
}

// Adds words to the current line until the next one would pass the width. The split turns a run of
// spaces into empty words, and no break is made at or right after one, so a run and the word
// behind it stay on the line even if it grows too wide. A single word wider than the limit is not
// cut either.
QString Wrapped(const QWidget* w, const QString& caption, int width) {
    const QFontMetrics metrics(w->font());
    QStringList lines;
    QString line;
    // Break only at single spaces between words; runs of spaces inside a line stay as written.
    const QStringList words = caption.split(' ');
    for (const QString& word : words) {
        const QString candidate = line.isNull() ? word : line + ' ' + word;
        if (!line.isNull() && !line.endsWith(' ') && !word.isEmpty() &&
            metrics.horizontalAdvance(candidate) > width) {
            lines << line;
            line = word;
        } else {
            line = candidate;
        }
    }
    lines << line;
    return lines.join('\n');
}

namespace {

// Event filter that is a child of its target and so is deleted with it. It only watches: the base
// filter returns false, so the target still gets its Enter and Leave events.
class HoverHook : public QObject {
  public:
    HoverHook(QWidget* target, std::function<void()> enter, std::function<void()> leave)
        : QObject(target), enter_(std::move(enter)), leave_(std::move(leave)) {
        target->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Enter && enter_) enter_();
        if (event->type() == QEvent::Leave && leave_) leave_();
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> enter_;
    std::function<void()> leave_;
};

// The theme's icon is tried first and the style's picture is the fallback. A name not listed
// below, such as cmdPersWrkCalc_0, keeps the calculator pair set at the top.
QIcon PictureFor(const QWidget* w, const QString& name) {
    QStyle::StandardPixmap pixmap = QStyle::SP_DialogApplyButton;
    QString theme = QStringLiteral("accessories-calculator");
    if (name == "cmdW4Back_0") {
        pixmap = QStyle::SP_ArrowForward;
        theme = QStringLiteral("go-next");
    } else if (name == "cmdW4Back_1") {
        pixmap = QStyle::SP_ArrowBack;
        theme = QStringLiteral("go-previous");
    } else if (name == "cmdW4Back_2") {
        pixmap = QStyle::SP_FileDialogDetailedView;
        theme = QStringLiteral("x-office-calendar");
    } else if (name == "cmdPersWrkCalc_1") {
        pixmap = QStyle::SP_FileIcon;
        theme = QStringLiteral("x-office-document");
    } else if (name == "cmdW4Exit") {
        pixmap = QStyle::SP_DialogCloseButton;
        theme = QStringLiteral("window-close");
    }
    return QIcon::fromTheme(theme, w->style()->standardIcon(pixmap));
}

}  // namespace

void OnHover(QWidget* target, std::function<void()> enter, std::function<void()> leave) {
    new HoverHook(target, std::move(enter), std::move(leave));
}

void Paint(QWidget* w, const QColor& colour) {
    SetTextColour(w, colour);
}

// Widgets are created in table order, and Qt's default Tab order follows creation, so moving a row
// changes how the keyboard walks the page.
void Build(QWidget* page, std::initializer_list<ControlSpec> table, Controls& into, int countMin,
           int countMax) {
    // A label may stand before its field in the table, so buddies are kept by name and looked up
    // after the loop, when the widgets exist.
    QMap<QLabel*, QString> buddies;
    for (const ControlSpec& spec : table) {
        const QString name = QString::fromLatin1(spec.name);
        const QString caption = QString::fromUtf8(spec.caption);
        const QString hint = QString::fromUtf8(spec.hint);
        const QRect rect = TwipsRect(spec.left, spec.top, spec.width, spec.height);
        QWidget* w = nullptr;
        switch (spec.kind) {
            case Kind::kTitle:
            case Kind::kLabel: {
                auto* label = new QLabel(caption, page);
                label->setWordWrap(true);
                label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
                if (spec.kind == Kind::kTitle) {
                    QFont f = label->font();
                    f.setPointSizeF(12);
                    f.setBold(true);
                    label->setFont(f);
                }
                if (*spec.buddy != '\0') buddies.insert(label, QString::fromLatin1(spec.buddy));
                w = label;
                break;
            }
            case Kind::kCheck:
            case Kind::kOption:
            case Kind::kButton: {
                QAbstractButton* b = nullptr;
                if (spec.kind == Kind::kCheck)
                    b = new QCheckBox(page);
                else if (spec.kind == Kind::kOption)
                    b = new QRadioButton(page);
                else
                    b = new QPushButton(page);
                // Room for the indicator or the button's frame.
                const int textWidth = rect.width() - (spec.kind == Kind::kButton ? 12 : 24);
                b->setText(Wrapped(b, caption, textWidth));
                w = b;
                break;
            }
            case Kind::kPicture: {
                auto* b = new QPushButton(page);
                b->setIcon(PictureFor(b, name));
                b->setIconSize(QSize(rect.width() * 2 / 3, rect.height() * 2 / 3));
                w = b;
                break;
            }
            case Kind::kCount:
                w = new CountBox(countMin, countMax, page);
                break;
            case Kind::kMoney:
                w = new EntryBox(EntryBox::Kind::kMoney, page);
                break;
            case Kind::kResult:
                w = new ResultField(page);
                break;
        }
        Describe(w, name, caption, hint);
        w->setGeometry(rect);
        if (spec.kind != Kind::kTitle && spec.kind != Kind::kLabel && spec.kind != Kind::kResult)
            Paint(w, kDarkGrey);
        if (spec.kind == Kind::kLabel) Paint(w, kDarkGrey);
        into.add(w);
    }
    for (auto it = buddies.begin(); it != buddies.end(); ++it)
        it.key()->setBuddy(into[it.value()]);
}

// Hands the new pages back through page1 and page2. The first widget added becomes the current
// one, and callers switch by index, 0 for page1 and 1 for page2, so the order of the addWidget
// calls matters.
QStackedWidget* MakePages(QWidget* screen, const QString& panelName, QWidget*& page1,
                          QWidget*& page2) {
    auto* pages = new QStackedWidget(screen);
    pages->setObjectName(panelName + QStringLiteral("s"));
    page1 = new QWidget(pages);
    page2 = new QWidget(pages);
    Describe(page1, panelName + QStringLiteral("_0"), QStringLiteral("Page 1"));
    Describe(page2, panelName + QStringLiteral("_1"), QStringLiteral("Page 2"));
    pages->addWidget(page1);
    pages->addWidget(page2);
    auto* layout = new QVBoxLayout(screen);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pages);
    return pages;
}

}  // namespace qm::ui::sheet
