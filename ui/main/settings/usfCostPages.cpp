/*
 * Builds the settings pages of temporary receipts and cost sheets from tables of fields. Small
 * helpers produce single fields, larger ones return whole tables, and Paired adapts a table to the
 * system's or the user's page, so both edit the same properties from one description.
 * RegisterCostSettingsPages hands the dialog a factory for each page number and mode. Most pages
 * need nothing beyond their table; the receipt kind page and the inventory defaults page adjust
 * their controls after these have been created.
 */
#include "ui/main/settings/usfCostPages.h"

#include "client/AccHU.h"
#include "client/Settings.h"
#include "controls/ZfdBaseEdit.h"
#include "platform/ui/StdCtrls.h"

#include <iterator>

namespace {

using F = TusfField;
using namespace usf;
// Both modes are needed because several tables exist twice, once as the system's default and once
// as the user's own choice.
constexpr auto UcpSys = TSettingsPageMode::System;
constexpr auto UcpUser = TSettingsPageMode::User;

// Serves the single choice on pages 100 and 101 and the check list on page 104, so a position
// means the same relation in both. A new relation belongs at the end.
const std::vector<const char*> InvRelItems = {"ندارد",         "بهاي خالص کالا", "هزينه حمل", "هزينه ترخيص",
                                              "هزينههاي گمرکي", "ساير هزينهها",   "تخفيف"};
// Used by the five lists of page 103 and, with one more item, by page 104.
const std::vector<const char*> LineKindItems = {"هزينه مشمول ماده 169 (ارزش افزوده = اعتبار)",
                                                "هزينه مشمول ماده 169 (ارزش افزوده = هزينه)", "هزينه غيرمشمول ماده 169"};

// Leave prop out when the property is named after the control, as on page 102, where
// "cb_CostArtSelectAllDepts" carries the name after its prefix. Short control names such as
// "cb_AllFYs" have to state it.
TusfField check(const char* name, const char* caption, const char* prop = nullptr) {
  return {.Kind = F::Check, .Name = name, .Caption = caption, .Prop = prop};
}
// A check list of several marks under one property. The caption may be null, as for "clb_RetCtrl".
TusfField bits(const char* name, const char* caption, std::vector<const char*> items, const char* prop = nullptr) {
  return {.Kind = F::Bits, .Name = name, .Caption = caption, .Items = std::move(items), .Prop = prop};
}
// Nine digits at most, so the largest entry, 999999999, still fits a 32-bit integer.
TusfField series(const char* name, const char* caption, const char* prop) {
  return {.Kind = F::Num, .Name = name, .Caption = caption, .Prop = prop, .MaxLength = 9};
}
// Carries a heading between fields and names no property.
TusfField note(const char* name, const char* caption) { return {.Kind = F::Note, .Name = name, .Caption = caption}; }

// Returns a new table on each call, so the system's page 97 and the user's page 98 can each pass
// theirs through Paired without sharing it. The cost kind is a key from the list named by Source,
// not a position among fixed items.
std::vector<TusfField> costSeriesFields() {
  return {series("edt_Contract", "قرارداد", "CostContractDefSeries"),
          series("edt_CostArt", "برگه هزينه", "CostArtDefSeries"),
          series("edt_CostRetArt", "برگه برگشت هزينه", "CostRetArtDefSeries"),
          note("lbl_CostArtTitle", "مشخصات برگههاي هزينه: "),
          {.Kind = F::Key, .Name = "cb_CostKind", .Caption = "نوع هزينه", .Prop = "CostArtCostKind", .Source = SListCostKinds},
          check("cb_NoCurrInArt", "مبالغ ارزي در سند مالي درج نشوند", "CostArtNoCurrInArt")};
}

// Shared by pages 100 and 101. The texts come from InvRelItems by position, so the stored relation
// depends on that order.
std::vector<TusfField> costTransFields() {
  return {{.Kind = F::List, .Name = "cb_InvRel", .Caption = "ارتباط با انبار", .Items = InvRelItems, .Prop = "CostTransInvRel"},
          check("cb_OnlyTFDTInArt",
                "در سطرهای مرتبط با انبار، فقط ماليات ارزش افزوده، عوارض قانوني و ماليات تکليفي در سند منعکس شوند",
                "CostTransOnlyTFDTInArt"),
          note("lbl_AccsTitle", "طرف حسابهای اختصاصی: "),
          check("cb_TDebExists", "بدهکار ماليات بر ارزش افزوده", "CostTransTDebExists"),
          check("cb_FDebExists", "بدهکار عوارض قانوني", "CostTransFDebExists"),
          check("cb_DTCreExists", "بستانکار ماليات تکليفي", "CostTransDTCreExists"),
          check("cb_CreExists", "بستانکار هزینه", "CostTransCreExists")};
}

// The two rate boxes allow nine decimals. Their names are used again where page 103 is registered,
// to fetch the finished controls, so a renaming has to be made in both places.
std::vector<TusfField> invImpFields() {
  auto rate = [](const char* name, const char* caption, const char* prop) {
    return TusfField{.Kind = F::Num, .Name = name, .Caption = caption, .Prop = prop, .MaxLength = 24, .Decimals = 9};
  };
  auto kind = [](const char* name, const char* caption, const char* prop) {
    return TusfField{.Kind = F::List, .Name = name, .Caption = caption, .Items = LineKindItems, .Prop = prop};
  };
  return {rate("edt_TaxRate", "درصد مالیات بر ارزش افزوده", "CostInvTaxRate"),
          rate("edt_FareRate", "درصد عوارض قانونی", "CostInvFareRate"),
          note("lbl_LineKindsTitle", "پیش فرض \"نوع سطر\" هزینه ناشی از اجزاء بهای رخداد انبار:"),
          kind("cb_InvLineKindNet", "بهای خالص", "CostInvLineKind_Net"),
          kind("cb_InvLineKindTransport", "هزينه حمل", "CostInvLineKind_Transport"),
          kind("cb_InvLineKindRelease", "هزينه ترخيص", "CostInvLineKind_Release"),
          kind("cb_InvLineKindCustom", "هزینه گمرکی", "CostInvLineKind_Custom"),
          kind("cb_InvLineKindOther", "ساير هزينهها", "CostInvLineKind_Other")};
}

// The one place where a plain table page is created; title and scroll are passed on to its
// constructor.
TusfTablePage* page(TComponent* owner, int id, TSettingsPageMode mode, std::vector<TusfField> fields,
                    const char* title = nullptr, bool scroll = false) {
  return Create<TusfTablePage>(owner, id, mode, std::move(fields), title, scroll);
}

}  // namespace

// ---- transaction kind of temporary receipts

TusfInvQrtTransDef::TusfInvQrtTransDef(TComponent* owner, TSettingsPageMode mode)
    : TusfTablePage(owner, mode == UcpSys ? 106 : 107, mode,
                    Paired({{.Kind = F::List,
                             .Name = "cb_TransKind",
                             .Caption = mode == UcpSys ? "پیش فرض نوع رخداد رسید موقت" : "نوع رخداد",
                             .Items = std::vector<const char*>(std::size(QrtTransKinds), ""),
                             .Prop = "InvQrtTransKind",
                             .Values = std::vector<int>(std::begin(QrtTransKinds), std::end(QrtTransKinds))}},
                           mode, "UseSysInvQrtTransDef"),
                    mode == UcpSys ? nullptr : "پيش فرض نوع رخداد رسيد موقت:") {
  // The constructor gave the list one blank item per kind, because Items holds bare character
  // pointers that cannot own a text obtained at run time. The real names replace the blanks here,
  // which works because the places already exist. Names and Values run in the same order: position
  // 6 shows the name of kind 18 and stores 18.
  TStrings* items = Control<TComboBox>("cb_TransKind")->Items();
  for (int i = 0; i < int(std::size(QrtTransKinds)); ++i)
    items->SetString(i, InvArtKindName(QrtTransKinds[i]));
}

// ---- registration

void RegisterCostSettingsPages() {
  auto add = [](int id, TSettingsPageMode mode, TSettingsPageFactory f) { RegisterSettingsPage(id, mode, std::move(f)); };
  // Captures add by reference, which is fine because addPlain is called solely while this function
  // runs. The factory it creates outlives the call and must not do the same.
  auto addPlain = [&](int id, TSettingsPageMode mode, std::vector<TusfField> fields, const char* title = nullptr,
                      bool scroll = false) {
    // Captures by copy, since the factory runs after the parameters are gone. It passes on a copy
    // of fields each time, so the page can be created repeatedly. The title is copied as a
    // pointer, so it has to be a string literal or another text that stays alive.
    add(id, mode, [=](TComponent* o) { return page(o, id, mode, fields, title, scroll); });
  };
  // Temporary receipts.
  addPlain(89, UcpSys, {series("edt_DefSeries", "پيش فرض سري برگههای رسید موقت", "InvQrtArtDefSeries")});
  // The user's twin of page 89: it edits the same property in user mode, with the name of the
  // switch that falls back to the system's value.
  addPlain(90, UcpUser,
           Paired({series("edt_DefSeries", "پیشفرض سری", "InvQrtArtDefSeries")}, UcpUser, "UseSysInvQrtArtDefSeries"),
           "پيش فرض سري برگههای رسید موقت: ");
  // The constructor works out the page number from the mode, 106 for the system and 107 for the
  // user, so the pairs given here must match.
  add(106, UcpSys, [](TComponent* o) { return Create<TusfInvQrtTransDef>(o, UcpSys); });
  add(107, UcpUser, [](TComponent* o) { return Create<TusfInvQrtTransDef>(o, UcpUser); });
  addPlain(91, UcpUser, PrintFields("cb_InvQrtArtPrnForceNewPage", "cb_InvQrtArtPrnResetPageNum"));
  // Has a class of its own instead of going through addPlain, so the page can be told apart by
  // type. The check list "clb_RetCtrl" has no caption and reads on from the one before it, whose
  // caption introduces both.
  RegisterTablePage<TusfInvQrtTransParams>(
      92, UcpUser,
      {check("cb_InvQrtTransParamsAllFYs", SAllFYsCaption),
       check("cb_InvQrtTransParamsAllDepts", SAllDeptsCaption),
       {.Kind = F::List,
        .Name = "cb_InvQrtTransParamsStateCntCtrl",
        .Caption = SSheetStateLabel,
        // Two items end with a blank; the last joins its ending with
        // two zero-width non-joiners.
        .Items = {"تمام موارد", "فقط برگههایی که نیاز به رسيد انبار دارند ", "فقط برگههايي که نیاز به بازرسي دارند",
                  "فقط برگههايي که نیاز به برگشت دارند ", "فقط برگههايي که برگشت شده\u200c\u200cاند"}},
       bits("clb_StateCtrl", "وضعيت بازرسی", {"در انتظار", "تایید شده", "رد شده"}, "IQTPStateCtrl"),
       bits("clb_RctCtrl", "شامل رخدادهاي", {"رسید شده", "رسید نشده"}, "IQTPRctCtrl"),
       bits("clb_RetCtrl", nullptr, {"برگشت شده", "برگشت نشده"}, "IQTPRetCtrl"),
       bits("clb_MNFYCtrl", "انتقال به سال جدید", {"نقل شده", "نقل نشده"}, "IQTPMNFYCtrl")},
      nullptr, true);
  // Cost sheets: the system's defaults and the user's twins.
  for (auto [id, mode] : {std::pair{97, UcpSys}, std::pair{98, UcpUser}})
    addPlain(id, mode, Paired(costSeriesFields(), mode, "UseSysCostDefSeries"), "پیشفرض سري برگههاي هزينه: ");
  // One table serves both modes; scrolling is turned on for the user's page 101 alone.
  for (auto [id, mode] : {std::pair{100, UcpSys}, std::pair{101, UcpUser}})
    addPlain(id, mode, Paired(costTransFields(), mode, "UseSysCostTransDef"),
             "مشخصات سطرهاي برگه هزينه: ", mode == UcpUser);
  // Needs its own factory because the rate boxes are adjusted after the page has created them,
  // which a table entry does not express.
  add(103, UcpSys, [](TComponent* o) {
    TusfTablePage* p = Create<TusfCostInvImpSysDef>(o, 103, UcpSys, invImpFields());
    // The rates take thousands separators and offer the calculator beside
    // the box; the box keeps nine decimals of the calculator's result.
    for (const char* name : {"edt_TaxRate", "edt_FareRate"}) {
      // Finds the control by the name given in invImpFields, and the type must be that of a
      // numeric edit. The result is used straight away, so a name that is not on the page must not
      // be listed here.
      auto* e = p->Control<TZfdNumEdit>(name);
      e->SetCommaSep(true);
      e->SetWidth(160);
      e->CalculatorBtn()->SetBtnPos(bpRight);
      e->CalculatorBtn()->SetExists(true);
    }
    return p;
  });
  // The box governs both the amount and the box for natural persons. The amount has no caption
  // because the first box's caption refers to the value beside it.
  addPlain(110, UcpSys,
           {{.Kind = F::Check,
             .Name = "cb_SumLTP",
             .Caption = "تجمیع معاملات کمتر از مبلغ معین (مقابل)",
             .Prop = "CEDSumLTP",
             .Enables = {"edt_LTPValue", "cb_SumNonFirms"}},
            {.Kind = F::Amount, .Name = "edt_LTPValue", .Prop = "CEDLTPValue"},
            check("cb_SumNonFirms", "تجمیع فقط برای معاملات با اشخاص حقیقی", "CEDSumNonFirms")});
  // The user's choice, listing and printing of cost sheets and contracts.
  addPlain(99, UcpUser,
           {check("cb_ContractParamsAllDepts", "شامل قراردادهاي تمام بخشها", "CostContractSelectAllDepts"),
            bits("clb_StateCtrl", "وضعيت قراردادها", {"جاری", "خاتمه يافته", "لغو شده"}, "CostContractStateCtrl")});
  // No properties are given, so they follow from the control names.
  addPlain(102, UcpUser,
           {check("cb_CostArtSelectAllDepts", "انتخاب برگه هزينه از تمام بخشها"),
            check("cb_CostRetArtSelectAllDepts", "انتخاب برگه برگشت هزينه از تمام بخشها")});
  // Works on a copy, so the fourth kind, a deduction, does not appear in the lists of page 103.
  // Added at the end, it takes position 3 and leaves 0 to 2 with the meaning they have there.
  std::vector<const char*> lineKinds = LineKindItems;
  lineKinds.push_back("کسر");
  // The six check lists are stored in this order.
  RegisterTablePage<TusfCostTransParams>(
      104, UcpUser,
      {check("cb_AllFYs", SAllFYsCaption, "CostTransParamsAllFYs"),
       check("cb_AllDepts", SAllDeptsCaption, "CostTransParamsAllDepts"),
       bits("clb_DocKinds", "انواع برگه هزينه", {"هزينه", "برگشت"}, "CostTransParamsDocKinds"),
       bits("clb_ContractCtrl", "ارتباط با قرارداد", {"دارد", "ندارد"}, "CostTransParamsContractCtrl"),
       bits("clb_HasArtCtrl", "ارتباط با سند", {"سند نشده", "سند شده", "نیازی به سند نداشته"},
            "CostTransParamsHasArtCtrl"),
       bits("clb_AbsorbCtrl", "وضعیت جذب هزینه", {"جذب شده", "جذب نشده"}, "CostTransParamsAbsorbCtrl"),
       bits("clb_LineKinds", "نوع سطر", lineKinds, "CostTransParamsLineKinds"),
       bits("clb_InvRels", "ارتباط با انبار", InvRelItems, "CostTransParamsInvRels")},
      nullptr, true);
  // Unlike page 91, the property names are passed separately, because these control names are too
  // general to yield them.
  addPlain(105, UcpUser,
           PrintFields("cb_ForceNewPage", "cb_ResetPageNum", "CostArtPrnForceNewPage", "CostArtPrnResetPageNum"));
}
