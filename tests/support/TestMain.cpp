// Entry point of the logic test binaries: no widgets, no display.

#include "support/TestHome.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    return miotelnik::test::runTestsInTestHome<QCoreApplication>(argc, argv);
}
