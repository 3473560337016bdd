#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

class QWidget;

namespace qm::ui {

class Session;

// Save Encrypted: asks for a passphrase twice in password boxes, seals the stub file bytes and
// saves them; says why when it cannot. The passphrase is wiped from memory after use.
void SaveSealedStub(QWidget* parent, Session& session, const std::string& stubBytes);

// Open of a sealed file: asks for the passphrase and gives the stub file bytes. Nothing when the
// user cancels; otherwise, on a wrong passphrase or a changed file, nothing and the reason in
// problem.
std::optional<std::string> OpenSealedStub(QWidget* parent, Session& session, const QString& path,
                                          std::string_view sealed, QString& problem);

}  // namespace qm::ui
