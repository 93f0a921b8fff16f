#pragma once

#include <QString>
#include <utility>

#include "Expected.h"

namespace ankerpad {

// What a host action that produces nothing tells its caller: it worked (ok()), or the plain text
// of the error that stopped it, which the caller passes on unchanged. Built from a Failure, like
// an Expected that failed; `Outcome::success()` otherwise.
class [[nodiscard]] Outcome {
public:
    Outcome(Failure failure) : m_ok(false), m_error(std::move(failure.text)) {}

    static Outcome success() { return Outcome(); }

    bool ok() const { return m_ok; }
    // Empty when ok().
    const QString& error() const { return m_error; }

private:
    Outcome() = default;

    bool m_ok = true;
    QString m_error;
};

}  // namespace ankerpad
