// Horizontal alignment of text, shared by fields (how a value is shown) and
// controls (how they draw it).
#pragma once

#include <cstdint>

enum TAlignment : uint8_t { taLeftJustify, taRightJustify, taCenter };
