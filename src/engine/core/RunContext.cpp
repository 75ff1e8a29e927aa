/*
 * Keeps one process-wide pointer to the live run, through which the static calls reach its slots.
 * A slot is a raw pointer for lookup; `_owned` keeps the value alive.
 */
#include "engine/core/RunContext.h"

#include "engine/core/TypeName.h"

#include <atomic>
#include <stdexcept>

namespace dusk {
namespace {

RunContext* current = nullptr;

} // namespace

RunContext::RunContext() {
    if (current) {
        throw std::logic_error("The game is already running in this process");
    }
    current = this;
}

RunContext::~RunContext() {
    while (!_owned.empty()) {
        // Taken off the list before it is released at the end of the pass, so its destructor still
        // finds older services, and anything it stores is destroyed by a later pass.
        const auto newest = std::move(_owned.back());
        _owned.pop_back();
        _slots.at(newest.first) = nullptr;
    }
    current = nullptr;
}

std::size_t RunContext::ReserveSlot() {
    static std::atomic<std::size_t> next = 0;
    return next++;
}

void* RunContext::Find(std::size_t slot) {
    return current ? current->_slots.at(slot) : nullptr;
}

void RunContext::Store(std::size_t slot, std::shared_ptr<void> value) {
    if (!current) {
        throw std::logic_error("The game is not running");
    }
    current->_slots.at(slot) = value.get();
    current->_owned.emplace_back(slot, std::move(value));
}

void RunContext::ThrowMissing(const std::type_info& service) {
    throw std::logic_error("Nothing provides " + TypeName(service));
}

} // namespace dusk
