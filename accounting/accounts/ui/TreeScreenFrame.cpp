// The tree screen frame for accounts and details.
#include "accounting/accounts/ui/AccTreeCDSFrame.h"
#include "accounting/accounts/ui/AccTreeFrame.h"
#include "accounting/accounts/ui/DetTreeCDSFrame.h"
#include "ui/framework/TreeScreenFrameImpl.h"

template class TTreeScreenFrame<TAccTreeScreenKind>;
template class TTreeScreenFrame<TDetTreeScreenKind>;
