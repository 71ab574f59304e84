#pragma once

#include "framework/Prelude.h"

#include <cmath>
#include <deque>

namespace Brivo {

/// Lets storage operations of one kind run one at a time, in the order they were asked for.
class OperationQueue {
public:
    /// Seconds that an operation keeps its kind busy after it is done.
    using CooldownTimeGet = double (*)();

    explicit OperationQueue(CooldownTimeGet cooldownTimeGet) : cooldownTimeGet(cooldownTimeGet) {}

    /// Books a turn. Ids start at 1 and rise by 1.
    int64_t OperationRecord() { return bookedOperations.emplace_back(++operationIDCounter); }
    bool OperationCanGo(int64_t operationID) const {
        return !bookedOperations.empty() && bookedOperations.front() == operationID;
    }
    void OperationDoneSet(int64_t operationID) {
        if (const auto booked = std::ranges::find(bookedOperations, operationID); booked != bookedOperations.end())
            bookedOperations.erase(booked);
    }

    /// Waits for the operation's turn, runs it and answers its result.
    template <class Result>
    Task<Result> Run(Task<Result> operation) {
        const int64_t myId = OperationRecord();
        // Spread out, so that the waiting operations do not all look on the same frame.
        const float retrySeconds = static_cast<float>(myId % 10 + OP_MS_DELAY) / 1000;
        while (!OperationCanGo(myId))
            co_await Seconds(retrySeconds);
        Result result = co_await operation;

        const double delay = cooldownTimeGet();
        const double dataStopWatch = Clock::UnscaledNow();
        while (delay > std::floor(Clock::UnscaledNow() - dataStopWatch))
            co_await Seconds(1);
        OperationDoneSet(myId);
        co_return result;
    }

    bool IsBusy() const { return !bookedOperations.empty(); }

private:
    static constexpr int OP_MS_DELAY = 100;

    CooldownTimeGet cooldownTimeGet;
    int64_t operationIDCounter = 0;
    std::deque<int64_t> bookedOperations;
};

} // namespace Brivo
