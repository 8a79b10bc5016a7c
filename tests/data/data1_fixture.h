#pragma once
// A fresh program state and data module for each test, live while the test runs.
#include "data/play_datasets.h"
#include "data/program_state.h"

#include <gtest/gtest.h>
#include <memory>

class Data1Fixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        data_ = std::make_unique<PlayDatasets>();
    }
    void TearDown() override
    {
        data_.reset();
    }

    ProgramState state_;

private:
    std::unique_ptr<PlayDatasets> data_;
};
