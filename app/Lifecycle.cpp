/*
 * Runs each step in order and catches any exception, so one failure never stops the rest. A failed
 * step is reported with its text, and the number of failures is returned.
 */
#include "Lifecycle.h"

#include <exception>
#include <QCoreApplication>

namespace miotelnik {

int runSteps(std::span<const LifecycleStep> steps, const StepFailure& failed, const StepTrace& trace)
{
    int failures = 0;
    for (const LifecycleStep& step : steps) {
        if (trace)
            trace(QString::fromLatin1(step.name));
        QString error;
        try {
            step.run();
            // A step that returns normally skips the failure count and the report.
            continue;
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
        } catch (...) {
            error = QCoreApplication::translate("Miotelnik", "Nieznany błąd.");
        }
        ++failures;
        if (failed)
            failed(step, error);
    }
    return failures;
}

}  // namespace miotelnik
