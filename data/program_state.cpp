/*
 * Hands out the live program state and raises ProgramError when none exists.
 */
#include "data/program_state.h"

#include "platform/errors.h"

ProgramState& State()
{
    ProgramState* state = ProgramState::live();
    if (!state)
        throw ProgramError("The program state is used before the start-up made it.");
    return *state;
}
