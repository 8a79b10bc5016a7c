#pragma once
// The second data module made at start-up; it holds no tables and no code.
class TDataModule1 {
};

extern TDataModule1* DataModule1;
