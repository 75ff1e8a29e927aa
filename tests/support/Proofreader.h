#pragma once

#include <set>
#include <string>

namespace dusk {

class Driver;

/// Looks at every label of every frame while it lives, and fails the test once for each text that is missing, leaves
/// its box or has a character that the font lacks.
class Proofreader {
public:
    explicit Proofreader(Driver& driver);
    ~Proofreader();

    Proofreader(const Proofreader&) = delete;
    Proofreader& operator=(const Proofreader&) = delete;

    /// Whether a label has read exactly so.
    bool HasSeen(const std::string& text) const { return _seen.contains(text); }

private:
    void Look();

    Driver& _driver;
    std::set<std::string> _seen;
    std::set<std::string> _faults;
};

} // namespace dusk
