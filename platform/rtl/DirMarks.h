// The Unicode direction marks that texts put before a value so that it reads
// in the right direction inside text of the other direction.
#pragma once

#include <QChar>

inline constexpr QChar RLMChar = QChar(0x200F);
inline constexpr QChar LRMChar = QChar(0x200E);
