#pragma once

// The UI tests lay out their screens under a font family they choose themselves, never the
// machine's own default, so a result is the same on every desktop.
//
// Before the application is made, ChooseTestFont() points fontconfig at a configuration of its
// own that offers just one family's files (and makes that family every generic and named family a
// screen can ask for). The family is the environment's QUILLMARK_TEST_FONT, or kDefaultTestFont.

#include <string>

namespace qm::ui::test {

inline constexpr const char* kDefaultTestFont = "Nimbus Sans";

// Sets FONTCONFIG_FILE to a configuration in a new temporary folder offering only the chosen
// family; stops the program, saying why, when the family is not installed. Returns the family.
std::string ChooseTestFont();
// Removes the temporary folder; call after the application is gone.
void ForgetTestFont();

}  // namespace qm::ui::test
