// Process entry: one application object, the six windows, the message loop.

#include "platform/Language.h"
#include "app/SettingsStore.h"
#include "app/ui/ProgramWindows.h"
#include "platform/ui/QtPrompts.h"
#include "platform/ui/QtShell.h"
#include "platform/ui/QtSound.h"

#include <QAction>
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTimer>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>

namespace {

const char kNoDisplay[] =
    "Miotelnik: nie można otworzyć ekranu (DISPLAY/WAYLAND_DISPLAY): uruchom program w sesji graficznej.\n";

bool platformNeedsDisplay()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    return platform.isEmpty() || platform.startsWith("xcb") || platform.startsWith("wayland");
}

// While the application object connects to the display, a failure ends the
// process with one line instead of Qt's plugin report and an abort.
void startupMessages(QtMsgType type, const QMessageLogContext&, const QString&)
{
    if (type == QtFatalMsg) {
        std::fputs(kNoDisplay, stderr);
        std::_Exit(EXIT_FAILURE);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    using namespace miotelnik;

    if (platformNeedsDisplay() && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fputs(kNoDisplay, stderr);
        return EXIT_FAILURE;
    }
    QtMessageHandler previous = qInstallMessageHandler(startupMessages);
    QApplication app(argc, argv);
    qInstallMessageHandler(previous);

    QApplication::setApplicationName(QStringLiteral("Miotelnik 8.0 Pro"));
    // Ties the windows to the desktop entry (the taskbar icon on Wayland).
    QApplication::setDesktopFileName(QStringLiteral("io.github.miotelnik.Miotelnik"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    // The language: the one chosen on "Ustawienia", or else the one the
    // environment asks for. It holds for the whole run.
    RegistryHive settingsHive;
    const Language language = resolveLanguage(settings::storedLanguage(settingsHive));
    useLanguage(language);

    // The standard dialogs (file dialogs above all) speak the same language;
    // Qt's own texts are English already.
    QTranslator qtTexts;
    if (language == Language::Polish &&
        qtTexts.load(QLocale(QLocale::Polish), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    QtPrompts prompts;
    QtSound sound;
    QtShell shell;
    ProgramWindows windows({prompts, sound, shell});
    prompts.setParentWindow(&windows.SearchForm);
    QObject::connect(&windows.SearchForm, &TSearchForm::terminateRequested, &app, &QApplication::quit,
                     Qt::QueuedConnection);

    windows.SearchForm.show();
    // --cofnij (the action of a scheduled cleaning's notification): the
    // window opens at the list of cleanings that can be undone.
    if (QApplication::arguments().contains(QStringLiteral("--cofnij")))
        QTimer::singleShot(0, windows.SearchForm.CofnijCzyszczenie1, &QAction::trigger);
    return app.exec();
}
