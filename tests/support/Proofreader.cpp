/*
 * Hangs itself on the driver's after-frame callback and checks the visible labels there, so a test
 * need not ask for it. The driver must outlive it, because the destructor clears that callback.
 */
#include "support/Proofreader.h"

#include "content/text/PlayerLanguage.h"
#include "drive/Driver.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Raycast.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace dusk {
namespace {

/// Null for a sound label.
const char* FaultOf(const Label& label) {
    // Only the first fault that applies is named, in this order.
    if (label.Text() == MissingText) {
        return "has no text";
    }
    if (label.HasMissingGlyphs()) {
        return "lacks a glyph";
    }
    return label.Overflows() ? "overflows" : nullptr;
}

} // namespace

Proofreader::Proofreader(Driver& driver) : _driver(driver) {
    _driver.AfterFrame = [this] { Look(); };
}

Proofreader::~Proofreader() {
    _driver.AfterFrame = nullptr;
}

void Proofreader::Look() {
    for (const Label* label : VisibleLabels()) {
        _seen.insert(label->Text());
        if (const char* fault = FaultOf(*label)) {
            const std::string report = fmt::format("{} {}: \"{}\"", label->GetObject().Path(), fault, label->Text());
            // A fault that stays for many frames yields the same report and fails once; a new text
            // on the same label makes a new report.
            if (_faults.insert(report).second) {
                ADD_FAILURE() << report;
            }
        }
    }
}

} // namespace dusk
