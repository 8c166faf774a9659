// Process entry: one application object, the six windows, the message loop.
#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Miotelnik 8.0 Pro"));
    return 0;
}
