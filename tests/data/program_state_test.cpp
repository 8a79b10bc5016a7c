/*
 * Checks that State() returns the most recently constructed ProgramState that is still alive, and
 * throws ProgramError when none is. Destroying the newest falls back to the older one, and
 * destroying an older one leaves the newer one current.
 */
#include "data/program_state.h"
#include "platform/errors.h"

#include <gtest/gtest.h>

#include <memory>

TEST(ProgramState, ReachableOnlyWhileAliveAndTheOneMadeLastWins)
{
    EXPECT_THROW(State(), ProgramError);
    {
        ProgramState outer;
        EXPECT_EQ(&State(), &outer);
        {
            ProgramState inner;
            EXPECT_EQ(&State(), &inner);
        }
        EXPECT_EQ(&State(), &outer);
    }
    EXPECT_THROW(State(), ProgramError);
}

TEST(ProgramState, FreeingAnOlderOneLeavesTheNewerLive)
{
    auto older = std::make_unique<ProgramState>();
    auto newer = std::make_unique<ProgramState>();
    older.reset();
    EXPECT_EQ(&State(), newer.get());
    newer.reset();
    EXPECT_EQ(ProgramState::live(), nullptr);
}
