// The single instance of the empty data module, set by the program entry.
#include "data/data_module1.h"

TDataModule1* DataModule1 = nullptr;
