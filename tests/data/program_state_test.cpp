#include "data/program_state.h"
#include "platform/errors.h"

#include <gtest/gtest.h>

TEST(ProgramState, ReachableOnlyWhileAliveAndTheInnerOneWins)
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
