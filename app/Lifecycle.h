#pragma once
// The main window's creation and destruction are sequences of named steps
// contributed by several subsystems. Each step runs on its own: a step that
// fails is reported and the following steps still run, so (for instance) a
// clip that cannot be written never keeps the ignore list from being loaded.

#include <QString>
#include <functional>
#include <span>

namespace miotelnik {

struct LifecycleStep {
    const char* name;
    std::function<void()> run;
};

// Told the name of every step just before it runs (tests follow the order).
using StepTrace = std::function<void(const QString& name)>;
// Told of a step that threw, with the error's text.
using StepFailure = std::function<void(const LifecycleStep& step, const QString& error)>;

// Runs the steps in order. Returns the number of steps that failed.
int runSteps(std::span<const LifecycleStep> steps, const StepFailure& failed, const StepTrace& trace = {});

}  // namespace miotelnik
