/*
 * Registers the two tree frame classes, which get no factory and publish no members.
 */
#include "inventory/base/ui/InvTreeBaseCDSFrame.h"

VIVUR_DEFINE_CLASS(TInvTreeBaseCDSFrame, TCodeTreeListFrame, nullptr, [](TClassBuilder<TInvTreeBaseCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TInvTreeDlgFrame, TCodeTreeDlgFrame, nullptr, [](TClassBuilder<TInvTreeDlgFrame>&) {})
