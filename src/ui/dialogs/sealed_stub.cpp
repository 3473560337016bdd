/*
 * Saves a pay stub encrypted under a passphrase and opens one again. Saving asks for a path and
 * for the passphrase twice, seals the bytes in memory and leaves the writing to
 * SaveWholeFileOrTell. Opening asks once and returns the plain bytes. In both, TakeSecret turns
 * the typed text into a string that is wiped right after its last use.
 */
#include "ui/dialogs/sealed_stub.h"

#include <QFileInfo>

#include "files/sealed_file.h"
#include "ui/dialogs/page_output.h"
#include "ui/shell/session.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/engine_text.h"

namespace qm::ui {

namespace {

// The passphrase's UTF-8 bytes; the text it came from is overwritten.
std::string TakeSecret(QString& text) {
    QByteArray utf8 = text.toUtf8();
    std::string secret(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    // The UTF-8 array is a further copy of the passphrase, so it is wiped as well as the text.
    WipeSecret(utf8.data(), static_cast<std::size_t>(utf8.size()));
    text.fill(QChar(0));
    text.clear();
    return secret;
}

}  // namespace

void SaveSealedStub(QWidget* parent, Session& session, const std::string& stubBytes) {
    const QString title = QObject::tr("Save Encrypted");
    const QString path = session.chooseSavePath(parent, title, QObject::tr("Pay (*.pay)"));
    if (path.isEmpty()) return;
    auto first = session.askPassphrase(parent, title, QObject::tr("Passphrase:"));
    if (!first) return;
    auto second = session.askPassphrase(parent, title, QObject::tr("The same passphrase again:"));
    if (!second) {
        // This text has not gone through TakeSecret yet, so giving up at the second question has
        // to overwrite it here.
        first->fill(QChar(0));
        return;
    }
    std::string passphrase = TakeSecret(*first);
    std::string again = TakeSecret(*second);
    // The result is kept in a flag so that the second copy can be wiped before either branch; the
    // first is still needed for sealing when they match.
    const bool same = passphrase == again;
    WipeSecret(again);
    if (!same) {
        WipeSecret(passphrase);
        session.tellUser(parent, title,
                         QObject::tr("The two passphrases differ, so the pay stub was not saved."));
        return;
    }
    // Sealing finishes before any file is touched, so an error here leaves an existing file at the
    // path as it was.
    const SealResult sealed = SealBytes(stubBytes, passphrase);
    WipeSecret(passphrase);
    const QString notSaved = QObject::tr("The pay stub was not saved to \"%1\".\n%2");
    if (sealed.error != SealError::kNone)
        session.tellUser(parent, title,
                         notSaved.arg(ShownInMessage(path), Q(DescribeSealError(sealed.error))));
    else
        SaveWholeFileOrTell(parent, session, title, path, sealed.bytes, notSaved);
}

std::optional<std::string> OpenSealedStub(QWidget* parent, Session& session, const QString& path,
                                          std::string_view sealed, QString& problem) {
    auto typed = session.askPassphrase(parent, QObject::tr("Open a File"),
                                       QObject::tr("\"%1\" is encrypted. Passphrase:")
                                           .arg(ShownInMessage(QFileInfo(path).fileName())));
    // Cancelling returns nothing and leaves problem unchanged, while a failed unsealing returns
    // nothing and fills it; that is how a caller can tell them apart.
    if (!typed) return std::nullopt;
    std::string passphrase = TakeSecret(*typed);
    SealResult opened = UnsealBytes(sealed, passphrase);
    WipeSecret(passphrase);
    if (opened.error != SealError::kNone) {
        problem = Q(DescribeSealError(opened.error));
        return std::nullopt;
    }
    // A member of a local is not moved on return by itself, so std::move spares a copy of the
    // decrypted bytes.
    return std::move(opened.bytes);
}

}  // namespace qm::ui
