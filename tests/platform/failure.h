// The DOS error with which a piece of code fails.
#pragma once

#include <optional>

#include "platform/dos/error.h"

template <typename Action> std::optional<dos::Code> failureOf(Action action) {
    try {
        action();
        return std::nullopt;
    } catch (const dos::Error& error) {
        return error.code();
    }
}
