#include "data/program_state.h"

#include "platform/errors.h"

namespace {
ProgramState* live = nullptr;
}

ProgramState::ProgramState() : previous_(live)
{
    live = this;
}

ProgramState::~ProgramState()
{
    live = previous_;
}

ProgramState& State()
{
    if (!live)
        throw ProgramError("The program state is used before the start-up made it.");
    return *live;
}
