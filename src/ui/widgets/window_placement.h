#pragma once

class QToolButton;
class QWidget;

namespace qm::ui {

// Makes the screen's minimum size hold every control placed on it, shown or hidden, with the
// margin its left and top edges leave, so a window never shows a screen cut short.
void HoldControls(QWidget* screen);

// Places a top-level window in the middle of the free area of its screen.
void CentreOnScreen(QWidget* window);

// Shows a window of its own and brings it in front of the others, ready for the keyboard.
void BringForward(QWidget* window);

// A window's own close button, a picture button: it shows the desktop's close picture, and a
// click on it, or Escape anywhere in the window, closes the window. The Escape action is added to
// the window's actions.
void MakeCloseButton(QToolButton* button, QWidget* window);

}  // namespace qm::ui
