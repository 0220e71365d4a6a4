#pragma once
// The scenario driver of `brastel-scenario --qt`: the editor drawn as real Qt widgets, real
// key and mouse input sent to them, and every check read back from the widgets.

#include <memory>

#include "window/BrastelEditor.h"
#include "scenario/ScenarioDriver.h"

namespace brastel::scenario {

// Needs a QApplication; the editor must outlive the driver.
std::unique_ptr<ScenarioDriver> MakeQtDriver(BrastelEditor& editor);

}  // namespace brastel::scenario
