#pragma once
// A layer fixture: core reaching up into the pipeline must be refused by the layer check.
#include "calc/pipeline.h"
