/*
 * Registers the user-mode inventory pages as factories, so that a page's controls stand here as a
 * table of fields and are built when the factory runs. Pages without further rules go through
 * addPlain; the others are made with a class that gets, beside the table, the names or the name
 * prefix of the controls it governs. ApplyRules finds controls by these strings, so a name changed
 * in a table must change in the rule's arguments too.
 */
#include "ui/main/settings/usfInvPages.h"

#include "client/Settings.h"

#include <deque>
#include <map>
#include <string>

namespace {

using F = TusfField;
constexpr auto UipUser = TSettingsPageMode::User;
// Set as the Facility of page 15's three boxes and of the all-departments box on page 19.
constexpr int OtherDeptDocs = TPrefFacility::OtherDeptDocs;

using usf::ActivityItems;
using usf::FactoredItems;
using usf::SForceNewPageCaption;
using usf::SGroupByUnitCaption;
using usf::SIndentCaption;
using usf::SResetPageNumCaption;
constexpr char SHideNoRemainsCaption[] = "سطرهاي فاقد مانده بازنمايي نشوند";
// The order counts: index 0 is the choice of no check, and TusfQtyBalPage::ApplyRules tests for an
// index above 0. New items belong after the first.
const std::vector<const char*> CritItems = {"انجام نشود", "براي حداقل موجودي انجام شود", "براي نقطه سفارش انجام شود",
                                            "براي حداكثر موجودي انجام شود", "فقط كالاهاي فاقد موجودي بازنمايي شوند"};

// Returns a real QByteArray, so that calls can be nested and end in constData(). That pointer
// lives to the end of the full expression, which covers the call it is passed to, but it must not
// be kept.
QByteArray cat(const QByteArray& a, const char* b) { return a + b; }

// The six controls of a goods balance page, or the three of a centre or
// batch balance page, with the prefix of their names and properties.
std::vector<TusfField> balFields(const char* prefix, bool critLimits) {
  // The table keeps the names' pointers: made once per prefix, kept for
  // the program's life.
  static std::map<std::string, std::vector<TusfField>> made;
  // A deque does not move its elements on push_back, so the pointers from c_str() stay valid. In a
  // vector, growth would move the strings, and short ones, stored inside the string object, would
  // change address.
  static std::deque<std::string> names;
  // The prefix alone is the key, so a prefix must come with the same critLimits in every call; a
  // second call gets the list the first one built.
  auto found = made.find(prefix);
  if (found != made.end())
    return found->second;
  // With the prefix "MatBal", the rest "GroupByUnit" gives "cb_MatBalGroupByUnit".
  auto name = [&](const char* rest) {
    names.push_back(std::string("cb_") + prefix + rest);
    return names.back().c_str();
  };
  std::vector<TusfField> fields = {
      {.Kind = F::Check, .Name = name("GroupByUnit"), .Caption = SGroupByUnitCaption},
      {.Kind = F::Check, .Name = name("HideNoRemains"), .Caption = SHideNoRemainsCaption},
      {.Kind = F::List, .Name = name("ActivityCtrl"), .Caption = "كنترل گردش طي دوره", .Items = ActivityItems}};
  if (critLimits) {
    fields.push_back({.Kind = F::List, .Name = name("CritCtrl"), .Caption = "كنترل حدهاي بحراني", .Items = CritItems});
    fields.push_back(
        {.Kind = F::Check, .Name = name("IncludePreTranses"), .Caption = "برگههاي درخواست هم درنظر گرفته شوند"});
    fields.push_back({.Kind = F::Check, .Name = name("ReservedOnly"), .Caption = "فقط كالاهاي رزرو شده بازنمايي شوند"});
  }
  made[prefix] = fields;
  return fields;
}

// Works on its own copy of the list, so the table kept in balFields does not gain the extra field.
std::vector<TusfField> withFirst(TusfField first, std::vector<TusfField> rest) {
  rest.insert(rest.begin(), std::move(first));
  return rest;
}

using usf::RegisterTablePage;
using usf::UserPage;

}  // namespace

// ---- level modes

TusfLevelModePage::TusfLevelModePage(TComponent* owner, int pageId, std::vector<TusfField> fields, const char* mode,
                                     std::vector<const char*> dependents)
    : TusfTablePage(owner, pageId, UipUser, std::move(fields)), mode_(mode), dependents_(std::move(dependents)) {}

// Compares the chosen index with dlmLevel, so the list's items must stand in the order of those
// mode values. The class keeps bare pointers to the names; the callers pass string literals, which
// live long enough.
void TusfLevelModePage::ApplyRules() {
  for (const char* d : dependents_)
    Enable(d, ItemIndex(mode_) == dlmLevel);
}

// ---- balances

TusfQtyBalPage::TusfQtyBalPage(TComponent* owner, int pageId, std::vector<TusfField> fields, const char* prefix,
                               bool critLimits)
    : TusfTablePage(owner, pageId, UipUser, std::move(fields)), prefix_(prefix), critLimits_(critLimits) {}

void TusfQtyBalPage::ApplyRules() {
  // Rebuilds the names as balFields made them, from the same prefix, instead of keeping a list of
  // them.
  const bool qty = Checked(cat(cat("cb_", prefix_), "GroupByUnit").constData());
  // Pages 32 and 33 have no CritCtrl, ReservedOnly or IncludePreTranses, yet their names are
  // passed to Enable there as well.
  for (const char* rest : {"HideNoRemains", "ActivityCtrl", "CritCtrl", "ReservedOnly", "IncludePreTranses"})
    Enable(cat(cat("cb_", prefix_), rest).constData(), qty);
  if (critLimits_)
    Enable(cat(cat("cb_", prefix_), "IncludePreTranses").constData(),
           ItemIndex(cat(cat("cb_", prefix_), "CritCtrl").constData()) > 0);
}

// A page's id is given twice where add is used directly, once for the registration and once inside
// the lambda for the page itself; the two must agree.
void RegisterInvSettingsPages() {
  auto add = [](int id, TSettingsPageFactory f) { RegisterSettingsPage(id, UipUser, std::move(f)); };
  // The inner lambda copies id and fields because the factory is used after this function has
  // returned. Its copy of the table is const, so making the page again starts from the same
  // fields.
  auto addPlain = [&](int id, std::vector<TusfField> fields) {
    add(id, [id, fields](TComponent* o) { return UserPage(o, id, fields); });
  };
  addPlain(7, {{.Kind = F::Num, .Name = "edt_MatPrnIndent", .Caption = SIndentCaption, .MaxLength = 5, .Decimals = 1}});
  addPlain(8, {{.Kind = F::Num, .Name = "edt_ICPrnIndent", .Caption = SIndentCaption, .MaxLength = 5, .Decimals = 1}});
  addPlain(74, {{.Kind = F::List,
                 .Name = "cb_SearchIn",
                 .Caption = "فيلد پيش فرض جستجو در زمان استفاده از //",
                 .Items = {"نام", "نام لاتين", "شماره فني", "شرح", "شرح لاتين", "كد ميلهاي"},
                 .Prop = "MatSearchIn"}});
  addPlain(15, {{.Kind = F::Check,
                 .Name = "cb_InvArtSelectAllDepts",
                 .Caption = "انتخاب برگه انبار از تمام بخشها",
                 .Facility = OtherDeptDocs},
                {.Kind = F::Check,
                 .Name = "cb_InvPreArtSelectAllDepts",
                 .Caption = "انتخاب برگه درخواست از تمام بخشها",
                 .Facility = OtherDeptDocs},
                {.Kind = F::Check,
                 .Name = "cb_InvQrtArtSelectAllDepts",
                 .Caption = "انتخاب برگه رسید موقت از تمام بخشها",
                 .Facility = OtherDeptDocs}});
  // Enables ties the restart of page numbers to the new page per sheet: cb_InvArtPrnResetPageNum
  // is named there and must match the Name of the last field exactly. Page 17 has the same pair.
  addPlain(16, {{.Kind = F::Check, .Name = "cb_InvArtPrnPrintInvArts", .Caption = "برگههاي انبار چاپ شوند"},
                {.Kind = F::Check, .Name = "cb_InvArtPrnPrintArts", .Caption = "سندهاي انبار چاپ شوند"},
                {.Kind = F::Check,
                 .Name = "cb_InvArtPrnForceNewPage",
                 .Caption = SForceNewPageCaption,
                 .Enables = {"cb_InvArtPrnResetPageNum"}},
                {.Kind = F::Check, .Name = "cb_InvArtPrnResetPageNum", .Caption = SResetPageNumCaption}});
  addPlain(17, {{.Kind = F::Check,
                 .Name = "cb_InvPreArtPrnForceNewPage",
                 .Caption = SForceNewPageCaption,
                 .Enables = {"cb_InvPreArtPrnResetPageNum"}},
                {.Kind = F::Check, .Name = "cb_InvPreArtPrnResetPageNum", .Caption = SResetPageNumCaption}});
  addPlain(18,
           {{.Kind = F::Check, .Name = "cb_InvPreTransParamsAllFYs", .Caption = "شامل برگههاي تمام سالها"},
            {.Kind = F::Check, .Name = "cb_InvPreTransParamsAllDepts", .Caption = "شامل برگههاي تمام بخشها"},
            {.Kind = F::Check,
             .Name = "cb_InvPreTransParamsHideClosedArts",
             .Caption = "فقط برگههاي تحويل نشده بازنمايي شوند"},
            {.Kind = F::Check,
             .Name = "cb_InvPreTransParamsIncQrts",
             .Caption = "مقادیر رخدادهای رسید موقت از مانده درخواست کسر شوند"},
            {.Kind = F::List, .Name = "cb_InvPreTransParamsFactoredCtrl", .Caption = "وضعيت برگهها", .Items = FactoredItems},
            {.Kind = F::Check, .Name = "cb_InvPreTransParamsStateCtrl", .Caption = "فقط رخدادهاي جاري بازنمايي شوند"},
            {.Kind = F::Check,
             .Name = "cb_InvPreTransParamsHideNoRemains",
             .Caption = "درخواستهاي فاقد مانده درنظر گرفته نشوند"},
            {.Kind = F::Check,
             .Name = "cb_InvPreTransParamsHideSolds",
             .Caption = "رخدادهاي فاكتور شده درنظر گرفته نشوند"},
            {.Kind = F::Check,
             .Name = "cb_InvPreTransParamsConfirmedOnly",
             .Caption = "فقط رخدادهاي تاييد شده بازنمايي شوند"}});
  // Gives the page a class of its own, which adds no rules to the table page. The three Merge
  // settings have captions of the opposite sense, that the events are shown separately, and these
  // are the fields of kind InvCheck instead of Check; caption, name and kind must be changed
  // together.
  RegisterTablePage<TusfInvTransParams>(
      19, UipUser,
      {{.Kind = F::Check, .Name = "cb_InvTransParamsAllFYs", .Caption = "گزارش از برگههاي تمام سالها"},
       {.Kind = F::Check,
        .Name = "cb_InvTransParamsAllDepts",
        .Caption = "گزارش از برگههاي تمام بخشها",
        .Facility = OtherDeptDocs},
       {.Kind = F::List, .Name = "cb_InvTransParamsFactoredCtrl", .Caption = "وضعيت برگهها", .Items = FactoredItems},
       {.Kind = F::Check, .Name = "cb_InvTransParamsHideNoRemains", .Caption = "رخدادهاي فاقد مانده درنظر گرفته نشوند"},
       {.Kind = F::Check, .Name = "cb_InvTransParamsHideSolds", .Caption = "رخدادهاي فاكتور شده درنظر گرفته نشوند"},
       {.Kind = F::List,
        .Name = "cb_InvTransParamsCostAbsorbCtrl",
        .Caption = "وضعيت مغايرت هزينه",
        .Items = {"بازنمايي همه رخدادها", "فقط رخدادهاي داراي مغايرت در بهاي کل",
                  "فقط رخدادهاي داراي مغايرت در بهاي کل يا اجزاء", "فقط رخدادهایی که هزینه جذب نکردهاند"}},
       {.Kind = F::InvCheck,
        .Name = "cb_InvTransParamsMergeRets",
        .Caption = "رخدادهاي \"برگشت دوره جاري\"  به صورت مستقل بازنمايي شوند"},
       {.Kind = F::InvCheck,
        .Name = "cb_InvTransParamsMergeAdjAmounts",
        .Caption = "رخدادهاي \"تعديل\" به صورت مستقل بازنمايي شوند"},
       {.Kind = F::InvCheck,
        .Name = "cb_InvTransParamsMergeAdjPrices",
        .Caption = "رخدادهاي \"اصلاح بهاي وارده\" به صورت مستقل بازنمايي شوند"},
       {.Kind = F::Check,
        .Name = "cb_InvTransParamsUseArtRangeInDiffs",
        .Caption = "تغييرات رخدادها فقط در محدوده گزارش محاسبه شوند"}});
  addPlain(23, {{.Kind = F::Check,
                 .Name = "cb_InvTransIncludeHistory",
                 .Caption = "جمع عمليات تا ابتداي محدوده در گزارش بازنمايي شود"}});
  addPlain(24, {{.Kind = F::Check, .Name = "cb_InvTransAggGroupByUnit", .Caption = SGroupByUnitCaption},
                {.Kind = F::Check, .Name = "cb_InvTransAggHideNoRemains", .Caption = SHideNoRemainsCaption}});
  addPlain(25, {{.Kind = F::Check,
                 .Name = "cb_InvTransAggHideNoBatches",
                 .Caption = "عمليات فاقد بچ در گزارش ظاهر نشوند"}});
  // The last two arguments repeat names from the table: the list that sets the mode, then the
  // controls that depend on it. The vectors are spelled out because a bare braced list has no type
  // that a template parameter could deduce.
  add(26, [](TComponent* o) {
    return Create<TusfLevelModePage>(
        o, 26,
        std::vector<TusfField>{
            {.Kind = F::List,
             .Name = "cb_InvTransAggMatMode",
             .Caption = "اخذ سرجمع برحسب",
             .Items = {"كالاهاي عملياتي", "كالاهاي يك سطح خاص"}},
            {.Kind = F::Num, .Name = "edt_InvTransAggMatLevel", .Caption = "كالاهاي سطح"},
            {.Kind = F::Check, .Name = "cb_InvTransAggMatIPL", .Caption = "به علاوه كالاهاي عملياتي سطوح قبل"}},
        "cb_InvTransAggMatMode", std::vector<const char*>{"edt_InvTransAggMatLevel", "cb_InvTransAggMatIPL"});
  });
  // cb_InvTransAggHideNoCenters is left out of the dependents, so the mode does not switch it:
  // leaving out events without a centre can be chosen in both modes.
  add(27, [](TComponent* o) {
    return Create<TusfLevelModePage>(
        o, 27,
        std::vector<TusfField>{
            {.Kind = F::List,
             .Name = "cb_InvTransAggICMode",
             .Caption = "اخذ سرجمع برحسب",
             .Items = {"مراكز عملياتي", "مراكز يك سطح خاص"}},
            {.Kind = F::Num, .Name = "edt_InvTransAggICLevel", .Caption = "مراكز سطح"},
            {.Kind = F::Check, .Name = "cb_InvTransAggICIPL", .Caption = "به علاوه مراكز عملياتي سطوح قبل"},
            {.Kind = F::Check,
             .Name = "cb_InvTransAggHideNoCenters",
             .Caption = "عمليات فاقد مركز در گزارش ظاهر نشوند"}},
        "cb_InvTransAggICMode", std::vector<const char*>{"edt_InvTransAggICLevel", "cb_InvTransAggICIPL"});
  });
  // The page class gets the names of the period list, the date box and the day count apart from
  // the table, so they must equal the Name entries. The list's setting has an X that the control's
  // name lacks, hence its Prop.
  add(28, [](TComponent* o) {
    return Create<TusfPeriodPage>(
        o, 28,
        std::vector<TusfField>{
            {.Kind = F::Check,
             .Name = "cb_InvTransAggShowDates",
             .Caption = "محدوده تاريخ در شرح عمليات بازنمايي شود"},
            {.Kind = F::List,
             .Name = "cb_InvTransAggDateLedgerKind",
             .Caption = "اخذ سرجمع برحسب",
             .Items = PeriodKindItems,
             .Prop = "InvTransAggXDateLedgerKind"},
            {.Kind = F::Num, .Name = "edt_InvTransAggDayCount", .Caption = "تعداد روزهاي هر محدوده", .MaxLength = 5}},
        "cb_InvTransAggDateLedgerKind", "cb_InvTransAggShowDates", "edt_InvTransAggDayCount", true);
  });
  // The prefix and the flag go both to balFields, which makes the names, and to the page, whose
  // ApplyRules rebuilds them. If the two differed, the rules would address controls the page does
  // not have.
  add(31, [](TComponent* o) { return Create<TusfMatBal>(o, 31, balFields("MatBal", true), "MatBal", true); });
  add(32, [](TComponent* o) { return Create<TusfQtyBalPage>(o, 32, balFields("ICBal", false), "ICBal", false); });
  add(33, [](TComponent* o) { return Create<TusfQtyBalPage>(o, 33, balFields("BatchBal", false), "BatchBal", false); });
  // The extra box comes first and is not among the names in ApplyRules, so it does not depend on
  // the quantity box.
  add(34, [](TComponent* o) {
    return Create<TusfQtyBalPage>(o, 34,
                                  withFirst({.Kind = F::Check,
                                             .Name = "cb_MatSetBalLeftJoin",
                                             .Caption = "كالاهاي فاقد رخداد نيز درنظر گرفته شوند"},
                                            balFields("MatSetBal", true)),
                                  "MatSetBal", true);
  });
}
