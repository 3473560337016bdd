#pragma once

#include <QLineEdit>
#include <QValidator>
#include <functional>

namespace qm::ui {

// Accepts an empty text or one the given reader can read; while typing, text made only of the
// characters such a text could hold is let through as unfinished.
class ReadableValidator : public QValidator {
    Q_OBJECT
  public:
    ReadableValidator(std::function<bool(const QString&)> readable, QString allowedChars,
                      QObject* parent);
    State validate(QString& input, int& pos) const override;

  private:
    std::function<bool(const QString&)> readable_;
    QString allowedChars_;
};

// An entry box for money or a plain number. Its entry is the last readable text the box held,
// however it got there; while it does not have the focus it shows that text in display form
// (money as "$1,234.50" / "($12.00)"). Getting the focus selects the whole text, so typing
// replaces it. A text that cannot be read is never kept: leaving the box with one brings back
// the last readable text, and one set from outside while the box has no focus is refused at once.
class EntryBox : public QLineEdit {
    Q_OBJECT
  public:
    enum class Kind { kMoney, kNumber };
    EntryBox(Kind kind, QWidget* parent);

    // The text as typed (what the calculation reads and the store keeps).
    QString entry() const;
    void setEntry(const QString& text);

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    bool readable(const QString& text) const;
    void takeText(const QString& text);
    // Shows a form of the entry (as typed, or the display form) without taking it as typed.
    void showText(const QString& text);
    void showDisplayForm();

    Kind kind_;
    QString entry_;
    bool formatting_ = false;
    bool selectOnPress_ = false;
};

}  // namespace qm::ui
