#pragma once

#include <optional>

namespace ankerpad::test {

// When the test program is started as a helper by SingleInstanceTest, claims the instance
// guard named in its environment, says so on stdout and waits to be killed. Answers the exit
// status then, or nothing in a normal test run.
std::optional<int> runAsInstanceHolderIfAsked();

}  // namespace ankerpad::test
