#pragma once
// The state of the whole program that is not a window's own: made once by the start-up (and by
// each test that needs it, so that every case starts from a fresh one) and reached through
// State() while it lives. Each concern keeps its part in a member of its own type.
class ProgramState {
public:
    ProgramState();
    ~ProgramState();
    ProgramState(const ProgramState&) = delete;
    ProgramState& operator=(const ProgramState&) = delete;

private:
    ProgramState* previous_ = nullptr;
};

// The program state made last and still alive; a ProgramError when there is none.
ProgramState& State();
