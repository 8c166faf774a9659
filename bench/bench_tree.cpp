// Helper of the benchmark scripts: makes sure the generated tree of about
// 250,000 files exists (see BenchSupport.h) and, with --masks, prints the
// advanced mode's 135 masks (the catalogue and its Linux group, as a scan
// takes them by default) one a line, for `find -iname` in a script.
// Usage: bench_tree [--masks] [TREE_DIR]

#include "BenchSupport.h"
#include "scan/MaskCatalogue.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    using namespace miotelnik;
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool masks = args.removeAll(QStringLiteral("--masks")) > 0;
    const QString dir = args.isEmpty() ? bench::defaultTreeDir() : args.first();
    if (masks) {
        for (const QString& mask : masksOf(ScanMode::Advanced, true))
            std::printf("%s\n", mask.toUtf8().constData());
        return 0;
    }
    if (!bench::ensureTree(dir)) {
        std::fprintf(stderr, "Cannot make the tree in %s.\n", qPrintable(dir));
        return 1;
    }
    std::printf("%s\n", QFile::encodeName(dir).constData());
    return 0;
}
