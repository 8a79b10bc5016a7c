#pragma once
// The settings a fresh install writes: every settings key the program reads, with its text,
// flag and number, in the order they are added.
#include <array>

struct DefaultSetting {
    const char* key;
    const char* htext;
    bool filled;
    int color;
};

constexpr int DefaultSettingCount = 108;
extern const std::array<DefaultSetting, DefaultSettingCount> DefaultSettings;
