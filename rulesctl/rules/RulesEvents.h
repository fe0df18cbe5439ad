// The three notifications the rules engine gives its owner (the rules control turns them into
// its COM events).
#pragma once

#include <cstdint>

// Set on the engine with CPokeArithmetic::SetEventSink. Each method is called synchronously as
// the last step of the operation that causes it, after every state change, so a handler may
// call back into the engine (the game answers StartNewHand with StartOneTrick).
class IRulesEvents {
public:
    virtual void StartNewHand(int16_t firstloc) = 0;
    virtual void StartNewTrick(int16_t loc) = 0;
    virtual void OnReceiveCards(int16_t maxloc, int16_t nextloc) = 0;

protected:
    ~IRulesEvents() = default;
};
