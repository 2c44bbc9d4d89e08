// The lines of an owning module's vouchers are read by the voucher that
// originated them (tr_OrgArtKey): a line written through such a voucher
// belongs to it by that key too, whatever the client sent for it, or its
// voucher would not show it again. One rule per owning module.
//
//   rules.Add(QStringLiteral("_Transes"), OwnedArtLinesRule(1));
#pragma once

#include <memory>

class TRowRule;

std::shared_ptr<TRowRule> OwnedArtLinesRule(int ownerSW);
