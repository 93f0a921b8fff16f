#pragma once

#include <QString>

namespace ankerpad::platform {

// A target with the environment variables it names replaced by this user's values, as the
// system writes them: `%NAME%` on Windows; `~/` at the start, `$NAME` and `${NAME}` elsewhere.
// A variable that is not set stays as written, so the target names nothing that exists. One
// pass: a value that itself names a variable is taken as it is.
QString expandEnvironment(const QString& target);

}  // namespace ankerpad::platform
