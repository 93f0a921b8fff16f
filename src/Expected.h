#pragma once

#include <QString>
#include <utility>
#include <variant>

namespace ankerpad {

// The error side of an Expected: the plain text that the caller passes on unchanged.
struct Failure {
    QString text;
};

// A value or the text of the error that prevented it. Kept deliberately small: the host only
// ever needs "did it work, and if not, what does the user read".
template <class T>
class Expected {
public:
    Expected(T value) : m_state(std::in_place_index<0>, std::move(value)) {}
    Expected(Failure failure) : m_state(std::in_place_index<1>, std::move(failure)) {}

    bool ok() const { return m_state.index() == 0; }
    const T& value() const { return std::get<0>(m_state); }
    T& value() { return std::get<0>(m_state); }
    const QString& error() const { return std::get<1>(m_state).text; }

private:
    std::variant<T, Failure> m_state;
};

}  // namespace ankerpad
