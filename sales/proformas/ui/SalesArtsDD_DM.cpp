/*
 * Looks up a sales sheet kind's caption by position in a fixed list, so the order of entries is
 * the stored numbering.
 */
#include "sales/proformas/ui/SalesArtsDD_DM.h"

#include <iterator>

namespace {

const char* const kSalesArtDocKinds[] = {"فاکتور فروش", "صورتحساب برگشت از فروش", "برگه تعديل تخفيف و پورسانت"};

}  // namespace

QString TSalesArtsDD_DM::GetDocKindCaption(int docKind) {
  return docKind >= 0 && std::size_t(docKind) < std::size(kSalesArtDocKinds)
             ? QString::fromUtf8(kSalesArtDocKinds[docKind])
             : QString();
}
