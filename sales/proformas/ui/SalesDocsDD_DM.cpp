/*
 * Maps stored kind numbers to captions through fixed lists in which an entry's position is its
 * number. One range-checked template serves the three lookups, and the auxiliary list also extends
 * pick lists.
 */
#include "sales/proformas/ui/SalesDocsDD_DM.h"

#include <iterator>

namespace {

const char* const kDocKinds[] = {"پيشفاکتور", "قرارداد", "قرارداد الحاقي"};
const char* const kTransKinds[] = {"اصلي", "جنبي", "كسر يا اضافه", "تعديل"};
const char* const kAuxTransKinds[] = {"ملحقات",
                                      "نمونه",
                                      "جايزه",
                                      "خدمات فروش",
                                      "حمل رايگان",
                                      "نصب",
                                      "آموزش",
                                      "تعمير رايگان",
                                      "لوازم مصرفي تعمير رايگان",
                                      "ساير خدمات جنبي",
                                      "ساير لوازم مصرفي جنبي"};
// Adding a caption without raising the header's count stops the build.
static_assert(std::size(kAuxTransKinds) == TSalesDocsDD_DM::AuxTransKindCount);

// N comes from the array, so the range follows its length: of three document kinds, 2 has a
// caption and 3 has none.
template <std::size_t N>
QString sdCaption(const char* const (&list)[N], int value) {
  return value >= 0 && std::size_t(value) < N ? QString::fromUtf8(list[value]) : QString();
}

}  // namespace

QString TSalesDocsDD_DM::GetDocKindCaption(int docKind) { return sdCaption(kDocKinds, docKind); }

QString TSalesDocsDD_DM::GetTransKindCaption(int transKind) { return sdCaption(kTransKinds, transKind); }

QString TSalesDocsDD_DM::GetAuxTransKindCaption(int auxKind) { return sdCaption(kAuxTransKinds, auxKind); }

void TSalesDocsDD_DM::FillAuxTransKindPickList(QStringList& values, QStringList& pickList, const QString& prefix) {
  for (const char* caption : kAuxTransKinds) {
    // The size must be read before the caption is appended, or each value would be one too high.
    values.append(QString::number(pickList.size()));
    pickList.append(prefix + QString::fromUtf8(caption));
  }
}

int TSalesDocsDD_DM::TCRSlotOfField(const QString& fieldName) {
  // Emptiness is tested first because back() needs a character.
  if (fieldName.isEmpty() || !fieldName.back().isDigit())
    return -1;
  const int digit = fieldName.back().digitValue();
  return digit == 0 ? 10 : digit;
}
