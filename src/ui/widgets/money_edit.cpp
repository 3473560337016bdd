#include "ui/widgets/money_edit.h"

#include <QFocusEvent>
#include <QMouseEvent>

#include "core/currency.h"

namespace qm::ui {

ReadableValidator::ReadableValidator(std::function<bool(const QString&)> readable,
                                     QString allowedChars, QObject* parent)
    : QValidator(parent), readable_(std::move(readable)), allowedChars_(std::move(allowedChars)) {}

QValidator::State ReadableValidator::validate(QString& input, int&) const {
    if (input.trimmed().isEmpty() || readable_(input)) return Acceptable;
    if (input.size() > 24) return Invalid;
    for (const QChar c : input)
        if (!c.isDigit() && !allowedChars_.contains(c)) return Invalid;
    return Intermediate;
}

EntryBox::EntryBox(Kind kind, QWidget* parent) : QLineEdit(parent), kind_(kind) {
    setValidator(new ReadableValidator([this](const QString& t) { return readable(t); },
                                       kind == Kind::kMoney ? "$,.()-+ " : ".-+ ", this));
    // Whatever changes the text (typing, pasting, undo, code or an assistive-technology client)
    // changes the entry, so the box never shows one value while another is used.
    connect(this, &QLineEdit::textChanged, this, &EntryBox::takeText);
}

void EntryBox::takeText(const QString& text) {
    if (formatting_) return;
    if (readable(text)) {
        entry_ = text;
    } else if (!hasFocus()) {
        // Text that cannot be read, set from outside while nobody is typing, is refused at once:
        // the box goes back to the last readable entry.
        showDisplayForm();
    }
}

bool EntryBox::readable(const QString& text) const {
    const std::string s = text.toStdString();
    if (text.trimmed().isEmpty()) return true;
    return kind_ == Kind::kMoney ? ParseMoney(s).has_value() : ParseNumber(s).has_value();
}

QString EntryBox::entry() const {
    return entry_;
}

void EntryBox::setEntry(const QString& text) {
    entry_ = readable(text) ? text : QString();
    if (hasFocus())
        showText(entry_);
    else
        showDisplayForm();
}

void EntryBox::showText(const QString& text) {
    formatting_ = true;
    setText(text);
    formatting_ = false;
}

void EntryBox::showDisplayForm() {
    if (kind_ == Kind::kMoney && !entry_.trimmed().isEmpty()) {
        if (const auto amount = ParseMoney(entry_.toStdString())) {
            showText(QString::fromStdString(FormatCurrency(*amount)));
            return;
        }
    }
    showText(entry_);
}

void EntryBox::focusInEvent(QFocusEvent* event) {
    showText(entry_);
    QLineEdit::focusInEvent(event);
    selectAll();
    selectOnPress_ = event->reason() == Qt::MouseFocusReason;
}

void EntryBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // A context menu is no leaving of the box.
    if (event->reason() != Qt::PopupFocusReason) showDisplayForm();
}

void EntryBox::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    // The click that brought the focus would otherwise place the cursor and drop the selection.
    if (selectOnPress_) {
        selectAll();
        selectOnPress_ = false;
    }
}

}  // namespace qm::ui
