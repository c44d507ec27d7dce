#pragma once

// Records to and from JSON text, and the tree reader.
#include "engine/json/codec.h"
#include "engine/json/fields.h"
#include "engine/json/record.h"
#include "engine/json/tree.h"
