// miotelnik-cli: Miotelnik on the command line, without a display. Results
// go to standard output, messages to standard error (progress only when it
// is a terminal).

#include "cli/Commands.h"
#include "platform/NativeName.h"
#include "platform/Terminal.h"

#include "platform/Language.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    using namespace miotelnik;
    QCoreApplication app(argc, argv);
    // Messages in the language of the environment (LANGUAGE, LC_ALL,
    // LC_MESSAGES, LANG); Polish unless it asks for English.
    useLanguage(languageFromEnvironment());

    const bool terminal = standardErrorIsTerminal();
    bool progressShown = false;
    cli::Console console;
    console.outIsTerminal = standardOutputIsTerminal();
    console.out = [](const QByteArray& bytes) {
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    };
    console.message = [&](const QString& text) {
        if (progressShown)
            std::fputs("\r\x1b[K", stderr);
        progressShown = false;
        // Paths in messages keep their exact bytes, as on standard output.
        const QByteArray line = "miotelnik-cli: " + nativeBytes(text) + '\n';
        std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    };
    if (terminal) {
        console.progress = [&](const QString& text) {
            const QByteArray line = "\r\x1b[K" + text.left(150).toUtf8();
            std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
            std::fflush(stderr);
            progressShown = !text.isEmpty();
        };
    }
    // Arguments as the exact bytes given (a path need not be UTF-8).
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << nativeName(argv[i]);
    const int status = cli::run(arguments, console);
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        console.message(QCoreApplication::translate("Miotelnik", "Nie można zapisać wyników na standardowe wyjście."));
        return cli::ExitFailure;
    }
    return status;
}
