/*
 * Registers the user's default settings for the sales and service reports and selection lists,
 * pages 54 to 71. Most pages are just a field table handed to addPlain; others name a class of
 * their own or use levelPage for reports totalled by operational items or by one level. Nothing is
 * created here: the registered factories hold copies of their tables and build a page when asked.
 * The shared captions, item lists and print fields come from the usf namespace.
 */
#include "ui/main/settings/usfSalesRepPages.h"

#include "client/Settings.h"
#include "ui/main/settings/usfInvPages.h"

namespace {

using F = TusfField;
using namespace usf;
constexpr auto UsrpUser = TSettingsPageMode::User;
// The facility put on boxes that reach into other departments' documents.
constexpr int UsrpOtherDeptDocs = TPrefFacility::OtherDeptDocs;

using usf::UserPage;

// A facility of 0 leaves the box unguarded; the department boxes pass UsrpOtherDeptDocs where a
// guard is wanted.
TusfField usrpCheck(const char* name, const char* caption, int facility = 0) {
  return {.Kind = F::Check, .Name = name, .Caption = caption, .Facility = facility};
}

// A mode list of operational items or one level, the level box, the box of
// the levels above and, for centres and locations, the box hiding
// operations without one.
TusfTablePage* levelPage(TComponent* owner, int id, const char* mode, std::vector<const char*> items,
                         const char* level, const char* levelLabel, const char* ipl, const char* iplCaption,
                         const char* hide = nullptr, const char* hideCaption = nullptr) {
  // The level box takes three characters, so 999 is the highest level that can be typed.
  std::vector<TusfField> fields = {
      {.Kind = F::List, .Name = mode, .Caption = "اخذ سرجمع برحسب", .Items = std::move(items)},
      {.Kind = F::Num, .Name = level, .Caption = levelLabel, .MaxLength = 3},
      usrpCheck(ipl, iplCaption)};
  // Added only when a name is given: pages 67 and 68 have this box, page 66 does not.
  if (hide)
    fields.push_back(usrpCheck(hide, hideCaption));
  // The mode list and the two boxes that go with it are passed by name, so these names must equal
  // those in the field table. The hiding box is not among them, as it applies in either mode.
  return Create<TusfLevelModePage>(owner, id, std::move(fields), mode, std::vector<const char*>{level, ipl});
}

// These vectors are filled during static initialisation and copied on registration.
// RegisterSalesRepSettingsPages must therefore not be called from the static initialisation of
// another source file, where they might still be empty.
const std::vector<const char*> SalesDocsStateItems = {"تمام موارد", "فقط برگههاي جاري (درخواست نشده)",
                                                      "فقط برگههاي جاري (تحويل نشده)",
                                                      "فقط برگههاي جاري (فاكتور نشده)"};
// Follows the same steps as the list above, from no check through requested and delivered to
// invoiced, but judges single lines where the other judges whole sheets.
const std::vector<const char*> SalesDocsRemainItems = {"بررسي مانده سطرها انجام نشود", "فقط سطرهاي درخواست نشده",
                                                       "فقط سطرهاي تحويل نشده", "فقط سطرهاي فاكتور نشده"};
// The last item is the either-or case: it asks for one of the two calculations, where the item
// before it asks for the commissions as well.
const std::vector<const char*> CalcStateItems = {"تمام موارد", "انجام نشده باشد", "فقط كسور و اضافات محاسبه شده باشند",
                                                 "پورسانت(ها) نيز محاسبه شده باشند",
                                                 "كسور و اضافات يا پورسانت(ها) محاسبه شده باشند"};

}  // namespace

void RegisterSalesRepSettingsPages() {
  // All pages here belong to the user's record, so the mode is fixed once.
  auto add = [](int id, TSettingsPageFactory f) { RegisterSettingsPage(id, UsrpUser, std::move(f)); };
  // Takes a finished table and wraps it in a factory, for pages without a class of their own. It
  // refers to add by reference, which holds because it is called only inside this function.
  auto addPlain = [&](int id, std::vector<TusfField> fields) {
    // The table is copied into the factory, since the parameter is gone when the page is finally
    // created.
    add(id, [id, fields](TComponent* o) { return UserPage(o, id, fields); });
  };
  // Registered under its own class instead of through addPlain; page 63 is handled the same way.
  RegisterTablePage<TusfSrvArtSelect>(
      54, UsrpUser,
      {usrpCheck("cb_SrvArtSelectAllDepts", "انتخاب برگه انجام خدمات از تمام بخشها", UsrpOtherDeptDocs),
       usrpCheck("cb_SrvPreArtSelectAllDepts", "انتخاب برگه درخواست خدمات از تمام بخشها", UsrpOtherDeptDocs)});
  addPlain(55, PrintFields("cb_SrvArtPrnForceNewPage", "cb_SrvArtPrnResetPageNum"));
  addPlain(56, PrintFields("cb_SrvPreArtPrnForceNewPage", "cb_SrvPreArtPrnResetPageNum"));
  addPlain(61, PrintFields("cb_SalesDocsPrnForceNewPage", "cb_SalesDocsPrnResetPageNum"));
  {
    // This page asks first what is to be printed, the sheets or the vouchers, so its two checks
    // are placed ahead of the usual print fields.
    std::vector<TusfField> fields = {usrpCheck("cb_SalesArtPrnPrintSalesArts", "برگههاي فروش چاپ شوند"),
                                     usrpCheck("cb_SalesArtPrnPrintArts", "سندهاي فروش چاپ شوند")};
    // PrintFields returns a whole table, so its entries are appended one by one to keep them after
    // the two checks.
    for (TusfField& f : PrintFields("cb_SalesArtPrnForceNewPage", "cb_SalesArtPrnResetPageNum"))
      fields.push_back(f);
    addPlain(60, fields);
  }
  // Close to page 58 but not interchangeable with it: here the department box is guarded, and the
  // boxes for closed, current and confirmed requests are missing.
  addPlain(57, {usrpCheck("cb_SrvArtTransParamsAllFYs", SAllFYsCaption),
                usrpCheck("cb_SrvArtTransParamsAllDepts", SAllDeptsCaption, UsrpOtherDeptDocs),
                {.Kind = F::List,
                 .Name = "cb_SrvArtTransParamsFactoredCtrl",
                 .Caption = SSheetStateLabel,
                 .Items = FactoredItems},
                usrpCheck("cb_SrvArtTransParamsTrKindCtrl", "فقط رخدادهاي فروش بازنمايي شوند"),
                usrpCheck("cb_SrvArtTransParamsHideNoRemains", "رخدادهاي فاقد مانده درنظر گرفته نشوند"),
                usrpCheck("cb_SrvArtTransParamsHideSolds", "رخدادهاي فاكتور شده درنظر گرفته نشوند")});
  // The department box of service requests has no guard.
  addPlain(58, {usrpCheck("cb_SrvPreArtTransParamsAllFYs", SAllFYsCaption),
                usrpCheck("cb_SrvPreArtTransParamsAllDepts", SAllDeptsCaption),
                usrpCheck("cb_SrvPreArtTransParamsHideClosedArts", "فقط برگههاي انجام نشده بازنمايي شوند"),
                {.Kind = F::List,
                 .Name = "cb_SrvPreArtTransParamsFactoredCtrl",
                 .Caption = SSheetStateLabel,
                 .Items = FactoredItems},
                usrpCheck("cb_SrvPreArtTransParamsTrKindCtrl", "فقط رخدادهاي فروش بازنمايي شوند"),
                usrpCheck("cb_SrvPreArtTransParamsStateCtrl", "فقط رخدادهاي جاري بازنمايي شوند"),
                usrpCheck("cb_SrvPreArtTransParamsHideNoRemains", "درخواستهاي فاقد مانده درنظر گرفته نشوند"),
                usrpCheck("cb_SrvPreArtTransParamsHideSolds", "رخدادهاي فاكتور شده درنظر گرفته نشوند"),
                usrpCheck("cb_SrvPreArtTransParamsConfirmedOnly", "فقط رخدادهاي تاييد شده بازنمايي شوند")});
  // One box for each kind of sales document, all under the same guard, as each opens the selection
  // to other departments.
  addPlain(
      59,
      {usrpCheck("cb_ProformaSelectAllDepts", "انتخاب پيشفاکتور از تمام بخشها", UsrpOtherDeptDocs),
       usrpCheck("cb_ContractSelectAllDepts", "انتخاب قرارداد از تمام بخشها", UsrpOtherDeptDocs),
       usrpCheck("cb_AdjContractSelectAllDepts", "انتخاب قرارداد الحاقي از تمام بخشها", UsrpOtherDeptDocs),
       usrpCheck("cb_InvoiceSelectAllDepts", "انتخاب فاکتور فروش از تمام بخشها", UsrpOtherDeptDocs),
       usrpCheck("cb_SalesRetSelectAllDepts", "انتخاب صورتحساب برگشت از فروش از تمام بخشها", UsrpOtherDeptDocs),
       usrpCheck("cb_SalesAdjSelectAllDepts", "انتخاب برگه تعديل تخفيف و پورسانت از تمام بخشها", UsrpOtherDeptDocs)});
  // Holds two separate state lists: the first filters by the state of the whole sheet, the second
  // by what remains open on its lines.
  addPlain(62, {usrpCheck("cb_SalesDocsTransParamsAllFYs", SAllFYsCaption),
                usrpCheck("cb_SalesDocsTransParamsAllDepts", SAllDeptsCaption, UsrpOtherDeptDocs),
                usrpCheck("cb_SalesDocsTransParamsIgnoreAdjContracts", "قراردادهاي الحاقي درنظر گرفته نشوند"),
                {.Kind = F::List,
                 .Name = "cb_SalesDocsTransParamsState",
                 .Caption = SSheetStateLabel,
                 .Items = SalesDocsStateItems},
                usrpCheck("cb_SalesDocsTransParamsTrState", "فقط سطرهاي جاري بازنمايي شوند"),
                usrpCheck("cb_SalesDocsTransParamsConfirmedOnly", "فقط سطرهاي تاييد شده بازنمايي شوند"),
                {.Kind = F::List,
                 .Name = "cb_SalesDocsTransParamsRemain",
                 .Caption = "وضعيت سطرها",
                 .Items = SalesDocsRemainItems}});
  // The second Bits list has no caption because it continues the first: main or auxiliary lines,
  // then goods or services. The radio group names its property outright, as that name is longer
  // than the control's own.
  RegisterTablePage<TusfSalesArtsTransParams>(
      63, UsrpUser,
      {usrpCheck("cb_SalesArtsTransParamsAllFYs", SAllFYsCaption),
       usrpCheck("cb_SalesArtsTransParamsAllDepts", SAllDeptsCaption, UsrpOtherDeptDocs),
       usrpCheck("cb_SalesArtsTransParamsSelectNummed", "فقط برگههاي قطعي بازنمايي شوند"),
       {.Kind = F::List,
        .Name = "cb_SalesArtsTransParamsCalcState",
        .Caption = "محاسبه كسور و اضافات ",
        .Items = CalcStateItems},
       {.Kind = F::Bits,
        .Name = "clb_SalesArtsTransParamsTransKind",
        .Caption = "شامل سطرهاي ",
        .Items = {"اصلي", "جنبي"}},
       {.Kind = F::Bits, .Name = "clb_SalesArtsTransParamsIsMatSrv", .Items = {"حاوي کالاها", "حاوي خدمات"}},
       // The second button and any later one store true.
       {.Kind = F::Radio,
        .Name = "rg_SalesArtsTransParamsUseRef",
        .Caption = " در مقايسه تاريخ، سند و بخش در برگههاي تعديل ",
        .Items = {"از اطلاعات سند برگه تعديل استفاده شود", "از اطلاعات سند برگه مرجع استفاده شود"},
        .Prop = "SalesArtsTransParamsUseRefArtsForAdj"}});
  addPlain(64, {usrpCheck("cb_SalesTrRepIncludeHistory", "جمع عمليات تا ابتداي محدوده در گزارش بازنمايي شود")});
  addPlain(65, {usrpCheck("cb_SalesTrAggGroupByUnit", SGroupByUnitCaption),
                usrpCheck("cb_SalesTrAggGroupByCurr", SGroupByCurrCaption)});
  // The three level pages, 66 to 68, differ only in names and captions, so they share levelPage.
  // Each factory builds its table when it runs.
  add(66, [](TComponent* o) {
    return levelPage(o, 66, "cb_SalesTrAggMatMode", {"كالاها و خدمات عملياتي", "كالاها و خدمات يك سطح خاص"},
                     "edt_SalesTrAggMatLevel", "كالاها و خدمات سطح", "cb_SalesTrAggMatIPL",
                     "به علاوه كالاها و خدمات عملياتي سطوح قبل");
  });
  add(67, [](TComponent* o) {
    return levelPage(o, 67, "cb_SalesTrAggICMode", {"مراكز عملياتي", "مراكز يك سطح خاص"}, "edt_SalesTrAggICLevel",
                     "مراكز سطح", "cb_SalesTrAggICIPL", "به علاوه مراكز عملياتي سطوح قبل", "cb_SalesTrAggHideNoIC",
                     "عمليات فاقد مركز در گزارش ظاهر نشوند");
  });
  add(68, [](TComponent* o) {
    return levelPage(o, 68, "cb_SalesTrAggGLMode", {"محلهاي جغرافيايي عملياتي", "محلهاي جغرافيايي يك سطح خاص"},
                     "edt_SalesTrAggGLLevel", "محلهاي سطح", "cb_SalesTrAggGLIPL", "به علاوه محلهاي عملياتي سطوح قبل",
                     "cb_SalesTrAggHideNoGL", "عمليات فاقد محل در گزارش ظاهر نشوند");
  });
  // Another period kind leaves the stored day count as it was.
  add(69, [](TComponent* o) {
    // The names after the table repeat those of the kind list, the date-range check and the day
    // box, and must be changed together with them. Five characters limit the day count to 99999.
    return Create<TusfSalesTransAggedByDay>(
        o, 69,
        std::vector<TusfField>{
            {.Kind = F::List,
             .Name = "cb_SalesTrAggXDateLedgerKind",
             .Caption = "اخذ سرجمع برحسب",
             .Items = PeriodKindItems},
            usrpCheck("cb_SalesTrAggShowDates", "محدوده تاريخ در شرح عمليات بازنمايي شود"),
            {.Kind = F::Num, .Name = "edt_SalesTrAggDayCount", .Caption = "تعداد روزهاي هر محدوده", .MaxLength = 5}},
        "cb_SalesTrAggXDateLedgerKind", "cb_SalesTrAggShowDates", "edt_SalesTrAggDayCount", true);
  });
  // Has the same two grouping choices as page 65, but under control names of its own, so the two
  // reports are set separately.
  addPlain(70, {usrpCheck("cb_SalesBalGroupByUnit", SGroupByUnitCaption),
                usrpCheck("cb_SalesBalGroupByCurr", SGroupByCurrCaption),
                {.Kind = F::List,
                 .Name = "cb_SalesBalActivityCtrl",
                 .Caption = "كنترل گردش فروش طي دوره",
                 .Items = ActivityItems}});
  addPlain(71, {usrpCheck("cb_SalesCreRepAllFYs", "كنترل اعتبار مرکز در تمام سالهاي مالي"),
                usrpCheck("cb_SalesCreRepPrnInvPreList", "درخواستهاي كالاي تحويل نشده چاپ شوند "),
                usrpCheck("cb_SalesCreRepPrnSrvPreList", "درخواستهاي خدمات انجام نشده چاپ شوند "),
                usrpCheck("cb_SalesCreRepPrnInvList", "رخدادهاي تحويل كالاي فاكتور نشده چاپ شوند "),
                usrpCheck("cb_SalesCreRepPrnSrvList", "رخدادهاي انجام خدمات فاكتور نشده چاپ شوند ")});
}
