/*
 * Gives worksheet screens their common behaviour: count boxes that refuse bad text, hover actions,
 * reading and showing of values, and a two-page stack. A screen calls StartSheet, builds its
 * controls from a table, then hands both to FinishSheet, which styles them by kind and returns the
 * stack. Count rules and hover hooks are small objects owned by the widget they watch, so callers
 * keep no handle to them.
 */
#include "ui/screens/w4/w4_sheet_parts.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/widgets/controls.h"
#include "ui/widgets/money_edit.h"

namespace qm::ui::sheet {

namespace {

// Remembers the last acceptable text and puts it back when a change breaks the rule. Putting it
// back fires textChanged again, and that second pass accepts the text and ends the loop. The text
// present at construction is taken unchecked, so it must already be blank or in range.
class CountRule : public QObject {
  public:
    CountRule(QLineEdit* box, int minimum, int maximum)
        : QObject(box), minimum_(minimum), maximum_(maximum), lastGood_(box->text()) {
        // The largest count sets the length: 999 allows 3 characters.
        box->setMaxLength(static_cast<int>(QString::number(maximum).size()));
        connect(box, &QLineEdit::textChanged, this, [this, box](const QString& text) {
            if (acceptable(text))
                lastGood_ = text;
            else
                box->setText(lastGood_);
        });
    }

  private:
    bool acceptable(const QString& text) const {
        if (text.isEmpty()) return true;
        // toInt alone would take a leading sign or space, as in "+5", so anything but digits is
        // refused first.
        for (const QChar c : text)
            if (!c.isDigit()) return false;
        // Also comes back false when the digits make a number too large for an int.
        bool ok = false;
        const int value = text.toInt(&ok);
        return ok && value >= minimum_ && value <= maximum_;
    }
    int minimum_;
    int maximum_;
    QString lastGood_;
};

class HoverHook : public QObject {
  public:
    HoverHook(QWidget* target, std::function<void()> enter, std::function<void()> leave)
        : QObject(target), enter_(std::move(enter)), leave_(std::move(leave)) {
        target->installEventFilter(this);
    }

  protected:
    // The base class returns false, so the target still receives the event and keeps its normal
    // behaviour. Either action may be empty, and calling an empty std::function would throw, hence
    // the tests.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Enter && enter_) enter_();
        if (event->type() == QEvent::Leave && leave_) leave_();
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> enter_;
    std::function<void()> leave_;
};

QIcon PictureFor(const QWidget* w, const QString& name) {
    struct Picture {
        const char* prefix;
        const char* theme;
        QStyle::StandardPixmap fallback;
    };
    // The first matching prefix wins, so cmdPersWrkCalc_1 must stand before the shorter
    // cmdPersWrkCalc. The name cmdPersWrkCalc_0 fails the longer one and gets the calculator.
    static const Picture kPictures[] = {
        {"cmdW4Back_0", "go-next", QStyle::SP_ArrowForward},
        {"cmdW4Back_1", "go-previous", QStyle::SP_ArrowBack},
        {"cmdW4Back_2", "x-office-calendar", QStyle::SP_FileDialogDetailedView},
        {"cmdPersWrkCalc_1", "x-office-document", QStyle::SP_FileIcon},
        {"cmdPersWrkCalc", "accessories-calculator", QStyle::SP_DialogApplyButton},
    };
    for (const Picture& p : kPictures)
        if (name.startsWith(QLatin1String(p.prefix)))
            return QIcon::fromTheme(QString::fromLatin1(p.theme),
                                    w->style()->standardIcon(p.fallback));
    return w->style()->standardIcon(QStyle::SP_DialogApplyButton);
}

}  // namespace

void StartSheet(QWidget* screen, const char* objectName, const QString& title) {
    screen->setObjectName(QString::fromLatin1(objectName));
    screen->setWindowTitle(title);
    screen->setAccessibleName(title);
    screen->setFont(ScreenFont(8.25));
}

void AcceptCounts(QLineEdit* box, int minimum, int maximum) {
    new CountRule(box, minimum, maximum);
    box->setAlignment(Qt::AlignCenter);
}

// Reads through the text property, so the caller need not know which class of widget shows the
// count.
int CountIn(const QWidget* w, int blankValue) {
    const QString text = w->property("text").toString();
    if (text.isEmpty()) return blankValue;
    return ParseCount(text.toStdString()).value_or(blankValue);
}

Currency MoneyIn(const QWidget* w) {
    const auto* box = qobject_cast<const EntryBox*>(w);
    const QString text = box != nullptr ? box->entry() : w->property("text").toString();
    return ParseMoney(text.toStdString()).value_or(Currency{});
}

void ShowCount(QWidget* result, int value) {
    result->setProperty("text", QString::number(value));
}

void ShowMoney(QWidget* result, Currency amount) {
    result->setProperty("text", QString::fromStdString(FormatCurrency(amount)));
}

// Fills each line greedily. If "If you" fits but "If you plan" does not, the result is "If you", a
// line break, then "plan". A single word wider than the limit stays whole on its own line.
QString Wrapped(const QWidget* w, const QString& caption, int width) {
    const QFontMetrics metrics(w->font());
    QStringList lines;
    QString line;
    // Break only at single spaces between words; runs of spaces inside a line stay as written.
    const QStringList words = caption.split(' ');
    for (const QString& word : words) {
        const QString candidate = line.isNull() ? word : line + ' ' + word;
        // Splitting "F.  Check" gives "F.", an empty word and "Check". Refusing to break at an
        // empty word or after a trailing space keeps the line letter beside its first word.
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

void OnHover(QWidget* target, std::function<void()> enter, std::function<void()> leave) {
    new HoverHook(target, std::move(enter), std::move(leave));
}

void Paint(QWidget* w, const QColor& colour) {
    SetTextColour(w, colour);
}

// The table must be the one that built `c`, and `c` must hold panels named `panelName` plus _0 and
// _1.
QStackedWidget* FinishSheet(QWidget* screen, const ScreenControls& c,
                            std::span<const ControlRow> table, const QString& panelName,
                            const QStringList& titles) {
    for (const ControlRow& row : table) {
        QWidget* w = c.widget(QString::fromLatin1(row.name));
        switch (row.kind) {
            case ControlKind::kCheck:
            case ControlKind::kOption:
            case ControlKind::kButton: {
                auto* b = qobject_cast<QAbstractButton*>(w);
                // A button's caption sits inside the style's margins; an option's or check box's
                // beside its mark.
                const int margins = row.kind == ControlKind::kButton
                                        ? 2 * (w->style()->pixelMetric(QStyle::PM_ButtonMargin) + 2)
                                        : 24;
                // With a style margin of 6 pixels, 2 * (6 + 2) = 16 are held back, so a 400-pixel
                // button wraps at 384.
                const int room = w->width() - margins;
                b->setText(Wrapped(b, QString::fromUtf8(row.caption), room));
                Paint(w, kDarkGrey);
                break;
            }
            case ControlKind::kToolButton: {
                auto* b = qobject_cast<QToolButton*>(w);
                b->setIcon(PictureFor(b, b->objectName()));
                b->setIconSize(w->size() * 2 / 3);
                break;
            }
            case ControlKind::kResult:
                qobject_cast<QLineEdit*>(w)->setAlignment(Qt::AlignCenter);
                // Tab reaches a result but a click does not. This has to be set before the
                // policies are recorded below.
                w->setFocusPolicy(Qt::TabFocus);
                break;
            case ControlKind::kMoneyBox:
            case ControlKind::kTextBox:
                Paint(w, kDarkGrey);
                break;
            default:
                break;
        }
    }
    for (const QString& name : titles) {
        QWidget* title = c.widget(name);
        QFont bold = title->font();
        bold.setPointSizeF(12);
        bold.setBold(true);
        title->setFont(bold);
    }
    auto* pages = new QStackedWidget(screen);
    pages->setObjectName(panelName + QStringLiteral("s"));
    for (int i = 0; i < 2; ++i)
        pages->addWidget(c.widget(panelName + QStringLiteral("_%1").arg(i)));
    auto* layout = new QVBoxLayout(screen);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pages);
    // Only the page shown takes the focus: the other page's controls step out of the keyboard's
    // way (keeping the focus they take for when their page is shown), so Tab never reaches a
    // control the user cannot see, nor Space ticks one.
    auto focusOnlyShown = [pages](int shown) {
        static const char* const kPolicy = "qmFocusPolicy";
        for (int i = 0; i < pages->count(); ++i)
            for (QWidget* w : pages->widget(i)->findChildren<QWidget*>()) {
                // Recorded once per control. Recording again on a later switch would save the
                // NoFocus set while the page was hidden, and the control could never be reached
                // again.
                if (!w->property(kPolicy).isValid())
                    w->setProperty(kPolicy, static_cast<int>(w->focusPolicy()));
                w->setFocusPolicy(i == shown
                                      ? static_cast<Qt::FocusPolicy>(w->property(kPolicy).toInt())
                                      : Qt::NoFocus);
            }
    };
    QObject::connect(pages, &QStackedWidget::currentChanged, pages, focusOnlyShown);
    // The stack chose its first page before the signal was connected, so the starting state is
    // applied by hand.
    focusOnlyShown(pages->currentIndex());
    return pages;
}

}  // namespace qm::ui::sheet
