// miotelnik-cli: Miotelnik on the command line, without a display. Results
// go to standard output, messages to standard error (progress only when it
// is a terminal).

#include "cli/Commands.h"
#include "platform/Terminal.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    using namespace miotelnik;
    QCoreApplication app(argc, argv);

    const bool terminal = standardErrorIsTerminal();
    bool progressShown = false;
    cli::Console console;
    console.out = [](const QByteArray& bytes) {
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    };
    console.message = [&](const QString& text) {
        if (progressShown)
            std::fputs("\r\x1b[K", stderr);
        progressShown = false;
        const QByteArray line = "miotelnik-cli: " + text.toUtf8() + '\n';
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
    const int status = cli::run(app.arguments().mid(1), console);
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        console.message(QStringLiteral("Nie można zapisać wyników na standardowe wyjście."));
        return cli::ExitFailure;
    }
    return status;
}
