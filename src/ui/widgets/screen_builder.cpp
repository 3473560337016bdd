#include "ui/widgets/screen_builder.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QToolButton>
#include <algorithm>

#include "ui/widgets/controls.h"
#include "ui/widgets/money_edit.h"
#include "ui/widgets/pick_list.h"

namespace qm::ui {

namespace {

QWidget* Make(const ControlRow& row, QWidget* parent) {
    const QString caption = QString::fromUtf8(row.caption);
    switch (row.kind) {
        case ControlKind::kLabel:
            return new QLabel(caption, parent);
        case ControlKind::kMoneyBox:
            return new EntryBox(EntryBox::Kind::kMoney, parent);
        case ControlKind::kNumberBox:
            return new EntryBox(EntryBox::Kind::kNumber, parent);
        case ControlKind::kTextBox:
            return new QLineEdit(parent);
        case ControlKind::kResult: {
            auto* result = new QLineEdit(parent);
            result->setReadOnly(true);
            return result;
        }
        case ControlKind::kEditableList: {
            auto* list = new QComboBox(parent);
            list->setEditable(true);
            list->setInsertPolicy(QComboBox::NoInsert);
            return list;
        }
        case ControlKind::kList:
            return new QComboBox(parent);
        case ControlKind::kPickList:
            return new PickList(parent);
        case ControlKind::kButton:
            return new QPushButton(caption, parent);
        case ControlKind::kToolButton: {
            auto* button = new QToolButton(parent);
            button->setFocusPolicy(Qt::StrongFocus);
            return button;
        }
        case ControlKind::kOption:
            return new QRadioButton(caption, parent);
        case ControlKind::kCheck:
            return new QCheckBox(caption, parent);
        case ControlKind::kPanel: {
            auto* panel = new QFrame(parent);
            panel->setFrameShape(QFrame::Panel);
            panel->setFrameShadow(QFrame::Raised);
            return panel;
        }
        case ControlKind::kGroup:
            return new QGroupBox(caption, parent);
        case ControlKind::kDisplay: {
            auto* display = new QPlainTextEdit(parent);
            display->setTabChangesFocus(true);
            display->setLineWrapMode(QPlainTextEdit::NoWrap);
            return display;
        }
    }
    return new QWidget(parent);
}

void ApplyFlags(QWidget* w, unsigned flags) {
    Qt::Alignment align;
    if (flags & kAlignRight) align = Qt::AlignRight | Qt::AlignVCenter;
    if (flags & kAlignCentre) align = Qt::AlignCenter;
    if (auto* label = qobject_cast<QLabel*>(w)) {
        label->setWordWrap(flags & kWordWrap);
        if (align) label->setAlignment(align);
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        if (align) edit->setAlignment(align);
        if (flags & kReadOnly) edit->setReadOnly(true);
        if (flags & kPassword) edit->setEchoMode(QLineEdit::Password);
    } else if (auto* display = qobject_cast<QPlainTextEdit*>(w)) {
        if (flags & kReadOnly) display->setReadOnly(true);
    }
    if (flags & kHidden) w->hide();
}

// A caption is never clipped. The grid gives it the room its design font needed; a face with
// unusual proportions may still need a little more. A one-line label or command button too small
// for its caption grows to the right and down; a wrapping label too short for its lines grows
// down. A wrapping command button keeps its width: its screen breaks the caption into lines (as
// the W-4 sheets do with their options and check boxes too).
void FitCaption(const ControlRow& row, QWidget* w) {
    const bool wraps = (row.flags & kWordWrap) != 0;
    switch (row.kind) {
        case ControlKind::kLabel:
        case ControlKind::kButton: {
            if (row.kind == ControlKind::kLabel && wraps) {
                const int needed = w->heightForWidth(w->width());
                if (needed > w->height()) w->resize(w->width(), needed);
                break;
            }
            if (wraps) break;
            // The caption's own size with a little room at its ends, not the style's preferred
            // size for a button (which may be wider than any caption asks).
            const QString text = row.kind == ControlKind::kLabel
                                     ? qobject_cast<QLabel*>(w)->text()
                                     : qobject_cast<QAbstractButton*>(w)->text();
            const QSize caption = w->fontMetrics().size(Qt::TextShowMnemonic, text);
            const int margin = w->style()->pixelMetric(QStyle::PM_ButtonMargin) + 2;
            const QSize needed =
                row.kind == ControlKind::kLabel ? caption : caption + QSize(2 * margin, 2);
            w->resize(std::max(w->width(), needed.width()), std::max(w->height(), needed.height()));
            break;
        }
        default:
            break;
    }
}

// The room a line edit of `rect` has for its text: what it draws its line in, the style's
// contents rectangle less the text margins and the edit's own two pixels at each end.
int LineRoom(const QLineEdit* edit, const QRect& rect, bool framed) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = rect;
    option.lineWidth =
        framed ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (edit->isReadOnly()) option.state |= QStyle::State_ReadOnly;
    option.features = QStyleOptionFrame::None;
    const QMargins margins = edit->textMargins();
    constexpr int kEditMargin = 2;
    return edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).width() -
           margins.left() - margins.right() - 2 * kEditMargin;
}

// What a line edit needs to show a text without scrolling it: its width, a pixel for the cursor
// and the font's overhang at its ends.
int LineNeeds(const QFontMetrics& metrics, const QStringList& texts) {
    int widest = 0;
    for (const QString& text : texts)
        if (!text.isEmpty()) widest = std::max(widest, metrics.horizontalAdvance(text));
    if (widest == 0) return 0;
    return widest + 1 + std::max(0, -metrics.minLeftBearing()) +
           std::max(0, -metrics.minRightBearing());
}

bool TakesFocus(const ControlRow& row) {
    return row.kind != ControlKind::kLabel && row.kind != ControlKind::kPanel &&
           row.kind != ControlKind::kGroup;
}

}  // namespace

QWidget* ScreenControls::widget(const QString& name) const {
    QWidget* w = widgets_.value(name);
    if (w == nullptr) qFatal("the screen has no control named %s", qPrintable(name));
    return w;
}

QButtonGroup* ScreenControls::group(const QString& name) const {
    QButtonGroup* g = groups_.value(name);
    if (g == nullptr) qFatal("the screen has no button group named %s", qPrintable(name));
    return g;
}

void ScreenControls::wrongType(const QString& name) {
    qFatal("the control %s is not of the type asked for", qPrintable(name));
}

ScreenControls BuildScreen(QWidget* screen, ControlTable table, const ScreenLook& look) {
    ScreenControls made;
    // The grid follows the screen's own font, so set that before building.
    const TwipsGrid grid = TwipsGrid::For(screen->font());
    QList<QLabel*> labels;
    QWidget* previous = nullptr;
    for (const ControlRow& row : table.rows()) {
        const QString name = QString::fromLatin1(row.name);
        QWidget* parent =
            row.parent != nullptr ? made.widget(QString::fromLatin1(row.parent)) : screen;
        QWidget* w = Make(row, parent);
        Describe(w, name, QString::fromUtf8(row.caption), QString::fromUtf8(row.hint));
        ApplyFlags(w, row.flags);

        const TwipsPlace& at = row.place;
        if (at.width == 0 && at.height == 0) {
            w->adjustSize();
            w->move(grid.x(at.left), grid.y(at.top));
        } else {
            w->setGeometry(grid.rect(at.left, at.top, at.width, at.height));
            FitCaption(row, w);
        }

        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (look.labelText.isValid()) SetTextColour(label, look.labelText);
            labels << label;
        }
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            if (look.hover != nullptr && row.kind != ControlKind::kToolButton)
                look.hover->watch(button);
            if (row.group != nullptr) {
                const QString groupName = QString::fromLatin1(row.group);
                QButtonGroup*& g = made.groups_[groupName];
                if (g == nullptr) {
                    g = new QButtonGroup(screen);
                    g->setObjectName(groupName);
                    g->setExclusive(row.kind == ControlKind::kOption);
                }
                g->addButton(button, static_cast<int>(g->buttons().size()));
            }
        }
        if (TakesFocus(row)) {
            if (previous != nullptr) QWidget::setTabOrder(previous, w);
            previous = w;
        }
        made.widgets_.insert(name, w);
    }
    for (const ControlRow& row : table.rows()) {
        if (row.buddy == nullptr) continue;
        if (auto* label = qobject_cast<QLabel*>(made.widget(QString::fromLatin1(row.name))))
            label->setBuddy(made.widget(QString::fromLatin1(row.buddy)));
    }
    for (QLabel* label : labels)
        label->raise();
    if (screen->layout() == nullptr) HoldControls(screen);
    return made;
}

void WidenToShow(QLineEdit* box, const QStringList& texts) {
    const int shortBy =
        LineNeeds(box->fontMetrics(), texts) - LineRoom(box, box->contentsRect(), box->hasFrame());
    if (shortBy > 0) box->resize(box->width() + shortBy, box->height());
}

void WidenToShow(QComboBox* list, const QStringList& texts) {
    QStringList shown = texts;
    for (int i = 0; i < list->count(); ++i)
        shown << list->itemText(i);
    // The list shows its text in its field: typed into its own frameless edit there, or drawn
    // with a pixel to spare at each end.
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    option.frame = list->hasFrame();
    option.iconSize = list->iconSize();
    option.subControls = QStyle::SC_All;
    const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, list);
    int shortBy = 0;
    if (const QLineEdit* edit = list->lineEdit()) {
        shortBy = LineNeeds(edit->fontMetrics(), shown) -
                  LineRoom(edit, QRect(QPoint(0, 0), field.size()), false);
    } else {
        int widest = 0;
        for (const QString& text : shown)
            widest = std::max(widest, list->fontMetrics().horizontalAdvance(text));
        shortBy = widest - (field.width() - 2);
    }
    if (shortBy > 0) list->resize(list->width() + shortBy, list->height());
}

}  // namespace qm::ui
