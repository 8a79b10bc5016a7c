#pragma once
// A fresh data module for each test, installed as Data1 while the test runs.
#include "data/play_datasets.h"

#include <gtest/gtest.h>
#include <memory>

class Data1Fixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        data_ = std::make_unique<PlayDatasets>();
        Data1 = data_.get();
    }
    void TearDown() override
    {
        Data1 = nullptr;
        data_.reset();
    }

private:
    std::unique_ptr<PlayDatasets> data_;
};
