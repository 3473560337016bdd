#pragma once

// The UI tests are built into few programs, each holding several test classes; every class
// registers itself under a name, and the program runs the one named by its first argument in a
// process of its own, as a Qt Test program of its own would:
//     ui_tests main_window [Qt Test arguments, e.g. test functions to run]

#include <QObject>
#include <memory>

namespace qm::ui::test {

// The application the class runs under: widgets, or none of the GUI (a test of plain logic).
enum class AppKind { Widgets, Console };

using MakeTestObject = std::unique_ptr<QObject> (*)();

// The application's property holding the name of the class running.
constexpr char kTestClassProperty[] = "quillmarkTestClass";

// Called once per class at start-up, before main; returns true.
bool RegisterTestClass(const char* name, AppKind app, MakeTestObject make, const char* sourceFile);

}  // namespace qm::ui::test

#define QUILLMARK_UI_TEST_CLASS(name, app, TestObject)                       \
    [[maybe_unused]] static const bool quillmark_ui_test_registered_##name = \
        ::qm::ui::test::RegisterTestClass(                                   \
            #name, app,                                                      \
            []() -> std::unique_ptr<QObject> { return std::make_unique<TestObject>(); }, __FILE__)

// In place of QTEST_MAIN: the class runs under a QApplication.
#define QUILLMARK_UI_TEST(name, TestObject) \
    QUILLMARK_UI_TEST_CLASS(name, ::qm::ui::test::AppKind::Widgets, TestObject)
// In place of QTEST_GUILESS_MAIN: the class runs under a QCoreApplication.
#define QUILLMARK_UI_TEST_GUILESS(name, TestObject) \
    QUILLMARK_UI_TEST_CLASS(name, ::qm::ui::test::AppKind::Console, TestObject)
