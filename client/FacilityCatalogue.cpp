/*
 * Turns facility numbers into the Persian captions that users see and finds a facility's place in
 * the display tree. Both tables come from included .inc data and are built on first use.
 * GetFacilityName takes the plain caption and adds a department qualifier by number range;
 * GetFacilityFullName starts from that result and adds a module or action to it, or replaces it.
 * FacilityTreePath works on the tree rows alone and does not consult the captions.
 */
#include "client/FacilityCatalogue.h"

#include <array>
#include <initializer_list>
#include <utility>

namespace {

struct FacilityRow {
  int num;
  const char16_t* caption;
};

const FacilityRow kRows[] = {
#include "client/FacilityCaptions.inc"
};

// Captions indexed by number; null where a number has none.
const std::array<const char16_t*, MaxFacilityNum + 1>& captions() {
  // The array has one slot more than the highest number, so that a number is its own index. The
  // rows' numbers are not checked here and must lie within 0 to 1248.
  static const auto table = [] {
    std::array<const char16_t*, MaxFacilityNum + 1> t{};
    for (const FacilityRow& r : kRows)
      t[size_t(r.num)] = r.caption;
    return t;
  }();
  return table;
}

using Ranges = std::initializer_list<std::pair<int, int>>;

bool inRanges(int n, Ranges ranges) {
  for (const auto& [lo, hi] : ranges)
    if (n >= lo && n <= hi)
      return true;
  return false;
}

}  // namespace

// The range is tested first, so the array is not indexed outside its bounds.
bool FacilityExists(int n) { return n >= 1 && n <= MaxFacilityNum && captions()[size_t(n)]; }

QString GetFacilityName(int n) {
  QString s = QStringLiteral("Unknown Fascility");
  if (FacilityExists(n))
    s = QString::fromUtf16(captions()[size_t(n)]);
  // Both ends of a range count: 134 gets the qualifier, 135 does not.
  if (inRanges(n, {{126, 134}, {161, 165}, {191, 195}, {314, 319}, {459, 462}, {617, 620}, {886, 891}, {1072, 1090}}))
    s += QStringLiteral(" (ساير بخشها)");
  else if (inRanges(n, {{151, 153}, {156, 157}, {181, 183}, {186, 187}}))
    s += QStringLiteral(" (غير وابسته به بخش)");
  return s;
}

QString GetFacilityFullName(int n) {
  QString s = GetFacilityName(n);
  // The first matching list returns, so a number put in two lists gets the earlier text. The
  // definition numbers follow no single pattern: 14, 15, 16 are display form, column set and print
  // form, but 1048, 1049, 1050 are display form, print form and column set.
  if (inRanges(n, {{14, 14}, {17, 17}, {33, 33}, {249, 254}, {292, 292}, {362, 362}, {541, 541}, {544, 544},
                   {595, 595}, {598, 598}, {601, 601}, {604, 604}, {621, 621}, {1048, 1048}, {1051, 1051},
                   {1054, 1054}}))
    return QStringLiteral("تعريف فرمهاي نمايش - ") + s;
  if (inRanges(n, {{15, 15}, {34, 34}, {255, 260}, {293, 293}, {363, 363}, {542, 542}, {545, 545},
                   {596, 596}, {599, 599}, {602, 602}, {605, 605}, {622, 622}, {1050, 1050}, {1053, 1053},
                   {1056, 1056}}))
    return QStringLiteral("تعريف مجموعه ستونهاي چاپي - ") + s;
  if (inRanges(n, {{16, 16}, {35, 35}, {261, 266}, {294, 294}, {364, 364}, {543, 543}, {546, 546},
                   {597, 597}, {600, 600}, {603, 603}, {606, 606}, {623, 623}, {1049, 1049}, {1052, 1052},
                   {1055, 1055}}))
    return QStringLiteral("تعريف فرمهاي چاپي - ") + s;
  // For 128 the text is the caption, the department qualifier from GetFacilityName, then this
  // suffix.
  if (inRanges(n, {{101, 117}, {126, 135}, {271, 271}, {285, 285}}))
    return s + QStringLiteral(" - حسابداري");
  if (inRanges(n, {{122, 122}, {136, 139}, {367, 371}, {528, 536}, {575, 575}, {835, 835}, {856, 864},
                   {1057, 1069}, {1157, 1157}, {1243, 1246}, {1248, 1248}}))
    return QStringLiteral("ايجاد فايل صادره از ") + s;
  if (n == 140)
    return QStringLiteral("ايجاد فايل صادره از تمامي اطلاعات");
  if (inRanges(n, {{298, 319}}))
    return s + QStringLiteral(" - دريافت و پرداخت");
  if (inRanges(n, {{411, 414}}))
    return s + QStringLiteral(" - طرف حساب عمومي برگههاي انبار");
  if (inRanges(n, {{415, 418}}))
    return s + QStringLiteral(" - شرح رخدادهاي انبار");
  if (inRanges(n, {{449, 462}}))
    return s + QStringLiteral(" - انبار");
  if (inRanges(n, {{607, 620}}))
    return s + QStringLiteral(" - فروش");
  if (inRanges(n, {{870, 891}}))
    return s + QStringLiteral(" - دستمزد");
  switch (n) {
    case 1221:
      return QStringLiteral("ملاحظه صفحه تطابق بهاي رخداد انبار و هزينههاي جذب شده");
    case 1222:
      return QStringLiteral("اصلاح بهاي رخداد انبار در صفحه تطابق بهاي رخداد انبار و هزينههاي جذب شده");
    case 1223:
      return QStringLiteral("اصلاح اجزاء بهاي رخداد در صفحه تطابق بهاي رخداد انبار و هزينههاي جذب شده");
    case 1224:
      return QStringLiteral("تنظيم برگه اصلاح بها در صفحه تطابق بهاي رخداد انبار و هزينههاي جذب شده");
    case 1225:
      return QStringLiteral("تبديل بهاي برآوردي به واقعي در صفحه تطابق بهاي رخداد انبار و هزينههاي جذب شده");
    default:
      return s;
  }
}

const std::vector<TFacilityTreeRow>& AccFacilityTree() {
  static const std::vector<TFacilityTreeRow> rows = {
#include "client/FacilityTree.inc"
  };
  return rows;
}

QStringList FacilityTreePath(int facility) {
  QStringList path;  // open groups, by level
  for (const TFacilityTreeRow& r : AccFacilityTree()) {
    if (r.Facility < 0) {
      // Relies on the rows being depth first. A group at level L closes the open groups at L and
      // deeper: with levels 0, 1 and 2 open, a new group at level 1 leaves only the root before it
      // is appended.
      while (path.size() > r.Level)
        path.removeLast();
      path.append(QString::fromUtf16(r.Caption));
    } else if (r.Facility == facility) {
      while (path.size() > r.Level)
        path.removeLast();
      return path;
    }
  }
  return {};
}
