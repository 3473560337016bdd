// The shared main of the UI test programs: runs the registered test class named by the first
// argument, under the application a Qt Test program of its own would make for it, and hands the
// remaining arguments to Qt Test.
#include "ui_test_main.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontInfo>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "test_font.h"
#include "ui/startup/lazy_services.h"

namespace qm::ui::test {

namespace {

struct TestClass {
    AppKind app;
    MakeTestObject make;
    const char* sourceFile;
};

std::map<std::string, TestClass>& Registry() {
    static std::map<std::string, TestClass> classes;
    return classes;
}

int Usage(const char* program) {
    std::fprintf(stderr, "usage: %s <test class> [Qt Test arguments]\ntest classes:\n", program);
    for (const auto& [name, testClass] : Registry())
        std::fprintf(stderr, "  %s\n", name.c_str());
    return 2;
}

}  // namespace

bool RegisterTestClass(const char* name, AppKind app, MakeTestObject make, const char* sourceFile) {
    const bool added = Registry().emplace(name, TestClass{app, make, sourceFile}).second;
    if (!added) {
        std::fprintf(stderr, "two test classes are named %s\n", name);
        std::abort();
    }
    return true;
}

}  // namespace qm::ui::test

int main(int argc, char* argv[]) {
    using namespace qm::ui::test;
    if (argc < 2) return Usage(argv[0]);
    const auto found = Registry().find(argv[1]);
    if (found == Registry().end()) {
        std::fprintf(stderr, "no test class named %s\n", argv[1]);
        return Usage(argv[0]);
    }
    const TestClass& testClass = found->second;

    // The program's own name first, then everything after the class name.
    std::vector<char*> args{argv[0]};
    args.insert(args.end(), argv + 2, argv + argc);
    args.push_back(nullptr);
    int count = argc - 1;
    char** rest = args.data();

    std::unique_ptr<QCoreApplication> app;
    if (testClass.app == AppKind::Widgets) {
        // The font is chosen before the application reads the system's fonts.
        const QString family = QString::fromStdString(ChooseTestFont());
        app = std::make_unique<QApplication>(count, rest);
        // Qt names a family found under two foundries "Family [foundry]".
        const QString got =
            QFontInfo(QApplication::font()).family().section(QStringLiteral(" ["), 0, 0);
        if (got != family) {
            std::fprintf(stderr, "the test font is %s, not the %s asked for\n", qPrintable(got),
                         qPrintable(family));
            return 2;
        }
    } else {
        app = std::make_unique<QCoreApplication>(count, rest);
    }
    app->setAttribute(Qt::AA_Use96Dpi, true);
    // The tests run from their own folder, not beside the module the build made.
    qm::ui::UseExtrasModule(QStringLiteral(QUILLMARK_EXTRAS_BUILT));
    // A test that runs again in a process of its own starts this program with the class's name.
    app->setProperty(kTestClassProperty, QString::fromLatin1(argv[1]));

    int result = 0;
    {
        const std::unique_ptr<QObject> test = testClass.make();
#ifdef QT_TESTCASE_BUILDDIR
        QTest::setMainSourcePath(testClass.sourceFile, QT_TESTCASE_BUILDDIR);
#else
        QTest::setMainSourcePath(testClass.sourceFile);
#endif
        result = QTest::qExec(test.get(), count, rest);
    }
    app.reset();
    ForgetTestFont();
    return result;
}
