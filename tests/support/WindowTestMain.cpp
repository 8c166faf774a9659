// Entry point of the window test binaries: an offscreen QApplication.

#include "support/TestHome.h"

#include <QApplication>

int main(int argc, char** argv)
{
    return miotelnik::test::runTestsInTestHome<QApplication>(argc, argv);
}
