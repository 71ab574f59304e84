#pragma once

#include "framework/Prelude.h"

#include <deque>

namespace Brivo {

/// Lets storage operations of one kind run one at a time, in the order they were asked for.
class OperationQueue {
public:
    /// Waits for the operation's turn, runs it and answers its result.
    template <class Result>
    Task<Result> Run(Task<Result> operation) {
        const int64_t id = booked.emplace_back(++operationIDCounter);
        // Spread out, so that the waiting operations do not all look on the same frame.
        const float retrySeconds = static_cast<float>(id % 10 + OP_MS_DELAY) / 1000;
        while (booked.front() != id)
            co_await Seconds(retrySeconds);
        Result result = co_await operation;
        booked.pop_front();
        co_return result;
    }

    bool IsBusy() const { return !booked.empty(); }

private:
    static constexpr int OP_MS_DELAY = 100;

    int64_t operationIDCounter = 0;
    std::deque<int64_t> booked;
};

} // namespace Brivo
