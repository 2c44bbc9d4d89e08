/*
 * Registers the published fields of a report level with their types and default values.
 */
#include "client/WARLevels.h"

// Each Def equals the member's initializer in the class, with true written as 1; change both
// together.
VIVUR_DEFINE_CLASS(TWARLevel, TCollectionItem, nullptr, [](TClassBuilder<TWARLevel>& b) {
  b.Field("Kind", TPropKind::Integer, &TWARLevel::Kind).Def(0);
  b.Field("OUMode", TPropKind::Integer, &TWARLevel::OUMode).Def(0);
  b.Field("OULevel", TPropKind::Integer, &TWARLevel::OULevel).Def(3);
  b.Field("HideNulls", TPropKind::Boolean, &TWARLevel::HideNulls).Def(1);
  b.Field("HideKindStr", TPropKind::Boolean, &TWARLevel::HideKindStr).Def(0);
  b.Field("EnumWFC", TPropKind::Integer, &TWARLevel::EnumWFC).Def(3);
  b.Field("EnumFieldNum", TPropKind::Integer, &TWARLevel::EnumFieldNum).Def(0);
})
