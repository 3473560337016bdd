/*
 * Shows the program's name, version and purpose in a small tool window of fixed size. The
 * constructor lays out a sunken panel with one label, and open() keeps a single instance that it
 * creates, centres and brings forward.
 */
#include "ui/dialogs/about_box.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

#include "ui/widgets/controls.h"

namespace qm::ui {

AboutBox::AboutBox(QWidget* parent) : QDialog(parent, Qt::Tool) {
    setObjectName(QStringLiteral("frmAbt"));
    setWindowTitle(tr("About"));
    setAttribute(Qt::WA_DeleteOnClose);
    const TwipsGrid grid = TwipsGrid::For(font());
    // Set before the panel is placed, because the panel's geometry is worked out from width() and
    // height() to leave a 10-pixel margin on each side.
    setFixedSize(grid.x(2400) + 60, grid.y(2820));

    auto* panel = new QFrame(this);
    Describe(panel, "SSPanel1", tr("About Quillmark"));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setGeometry(10, 10, width() - 20, height() - 20);
    auto* text = new QLabel(
        tr("<b>Quillmark</b> %1<br><br>Take-home pay for the 1998 tax year: federal, FICA, "
           "state and local withholding of one pay period.")
            .arg(QStringLiteral(QUILLMARK_VERSION)),
        panel);
    text->setObjectName(QStringLiteral("lblAbout"));
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    // Read out as plain words, not as the markup that styles them.
    text->setAccessibleName(QTextDocumentFragment::fromHtml(text->text()).toPlainText());
    setAccessibleName(tr("About Quillmark"));
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(text);
}

AboutBox* AboutBox::open(QWidget* parent) {
    // The box deletes itself on closing and the QPointer then turns null, so the next call builds
    // a new one. The parent counts only when a box is created.
    static QPointer<AboutBox> box;
    if (!box) {
        box = new AboutBox(parent);
        CentreOnScreen(box);
    }
    BringForward(box);
    return box;
}

}  // namespace qm::ui
