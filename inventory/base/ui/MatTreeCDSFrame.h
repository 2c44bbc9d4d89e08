// The goods tree screen: the tree of goods and services beside the list of
// the current group's children, and the batch commands of the tree's
// pop-up menu, each sent to the server as one numbered request per item:
// move or copy by dragging onto the list, delete with the subtree, relate
// to a warehouse, one minor unit, the posting patterns, sales detail, kind
// and sellability of a subtree, operational detail accounts copied as
// goods, renumbering of a group's children, and replacing text in the
// names or the unit of the list's goods.
//
//   OpenMatTree(mainForm);                          // brings an open one forward
//   OpenMatTree(mainForm, QStringLiteral("0102"));  // and moves the list to that item
#pragma once

#include "inventory/base/ui/InvTreeScreenFrame.h"
#include "inventory/base/ui/MatTreeBaseCDSFrame.h"
#include "inventory/base/ui/MatTreeDlgs.h"
#include "inventory/base/ui/MatTreeFrame.h"

#include <vector>

class TMenuItem;
class TPanel;

inline constexpr int MatTreeFormKind = 324;

inline constexpr char SMatNoChildren[] = "كالا فاقد زيرگروه است.";
inline constexpr char SMatCopyProgress[] = "كپي كالاها (تعداد: %d)";
inline constexpr char SMatMoveProgress[] = "جابجايي كالاها (تعداد: %d)";
inline constexpr char SMatMoveFailed[] =
    "جابجايي كالاها با خطا مواجه شد.\r\rپيغام خطا: %s\r\rكد كالاي مبداء: %s (شماره: %d)\rنام كالاي مبداء: %s\r\rكد "
    "سرگروه مقصد: %s\rنام سرگروه مقصد: %s\rبا زيرگروه %d رقمي\r\rآيا جابجايي ساير كالاها را تاييد ميكنيد؟";
inline constexpr char SMatCopyFailed[] =
    "كپي كالاها با خطا مواجه شد.\r\rپيغام خطا: %s\r\rكد كالاي مبداء: %s (شماره: %d)\rنام كالاي مبداء: %s\r\rكد "
    "سرگروه مقصد: %s\rنام سرگروه مقصد: %s\rبا زيرگروه %d رقمي\r\rآيا كپي ساير كالاها را تاييد ميكنيد؟";
inline constexpr char SMatsDeleteConfirm[] =
    "تاييد حذف %d كالاي انتخاب شده.\r\rتوجه: كالاهاي زيرگروه نيز حذف خواهند شد.";
inline constexpr char SMatsDeleteProgress[] = "حذف كالاها (تعداد: %d)";
inline constexpr char SMatDeleteFailed[] =
    "حذف كالا (يا يكي از زيرگروههاي آن) با خطا مواجه شد.\r\rكد كالا: %s\rنام كالا: %s\r\rپيغام خطا: %s\r\rآيا حذف "
    "ساير كالاها را تاييد ميكنيد؟";
inline constexpr char SMatsProgress[] = "پردازش كالاها (تعداد: %d)";
inline constexpr char SMatStockRelConfirm[] =
    "تاييد ارتباط دادن %d كالا با يك انبار.\r\rانبار: %s\rپيش فرض محل كالاها در انبار: %s";
inline constexpr char SMatStockRelFailed[] =
    "ارتباط دادن كالا با انبار با خطا مواجه شد.\r\rكد كالا: %s\rنام كالا: %s\r\rپيغام خطا: %s\r\rآيا پردازش ساير "
    "كالاها را تاييد ميكنيد؟";
inline constexpr char SMatMinorUnitConfirm[] =
    "تاييد تعريف واحد فرعي براي %d کالا.\r\rواحد: %s\rنحوه اعمال: %s\rضريب تبديل: %s\r%s";
inline constexpr char SMatMinorPerMain[] = "يك واحد فرعي = مقدار برحسب واحد اصلي x ضريب تبديل";
inline constexpr char SMatMinorPerMinor[] = "يك واحد اصلي = مقدار برحسب واحد فرعي x ضريب تبديل";
inline constexpr char SMatMinorModify[] = "مشخصات واحدهاي فرعي موجود اصلاح خواهند شد.";
inline constexpr char SMatMinorKeep[] = "واحدهاي فرعي موجود بدون تغيير خواهند ماند.";
inline constexpr char SMatMinorUnitFailed[] =
    "تعريف واحد فرعي براي کالا با خطا مواجه شد.\r\rكد كالا: %s\rنام كالا: %s\r\rپيغام خطا: %s\r\rآيا پردازش ساير "
    "كالاها را تاييد ميكنيد؟";
inline constexpr char SMatSetFinPatConfirm[] =
    "تاييد تعيين يكباره الگوي عمليات مالي (انبار) براي كالاي انتخاب شده و زيرگروه آن.\r\rكد الگوي عمليات مالي: "
    "%d\rكد كالا: %s\rنام كالا: %s\r\rتوجه: اين الگوي عمليات مالي براي كالاهاي زيرگروه نيز تعيين خواهند شد.";
inline constexpr char SMatSetSalesFinPatConfirm[] =
    "تاييد تعيين يكباره الگوي عمليات مالي فروش براي كالاي انتخاب شده و زيرگروه آن.\r\rكد الگوي عمليات مالي فروش: "
    "%d\rكد كالا: %s\rنام كالا: %s\r\rتوجه: اين الگوي عمليات مالي براي كالاهاي زيرگروه نيز تعيين خواهند شد.";
inline constexpr char SMatSetSalesDetConfirm[] =
    "تاييد تعيين يكباره تفصيلي فروش براي كالاي انتخاب شده و زيرگروه آن.\r\rكد تفصيلي فروش: %s\rكد كالا: %s\rنام "
    "كالا: %s\r\rتوجه: اين تفصيلي فروش براي كالاهاي زيرگروه نيز تعيين خواهند شد.";
inline constexpr char SMatSetKindConfirm[] =
    "تاييد تعيين يكباره نوع (کالا يا خدمت) براي كالاي انتخاب شده و زيرگروه آن.\r\rنوع: %s\rكد كالا: %s\rنام كالا: "
    "%s\r\rتوجه: اين نوع کالا براي كالاهاي زيرگروه نيز تعيين خواهند شد.";
inline constexpr char SMatSetSellableConfirm[] =
    "تاييد تبديل كالاي انتخاب شده و زيرگروه آن به \"%s\".\r\rكد كالا: %s\rنام كالا: %s\r\rتوجه: قابليت فروش براي "
    "كالاهاي زيرگروه نيز تعيين خواهند شد.";
inline constexpr char SMatDetToMatIntro[] =
    "براي كپي تفصيليها، لازم است تا ابتدا تفصيلي \"سرگروه\" موردنظر را انتخاب نماييد. تفصيليهاي عملياتي تعريف شده "
    "در زيرگروه تفصيلي مزبور به عنوان كالاهاي عملياتي در زيرگروه كالاي تحت مكاننما كپي خواهند شد.\r\rكد كالاي "
    "مقصد: %s\rنام كالاي مقصد: %s";
inline constexpr char SMatNoDetsToCopy[] = "هيچ تفصيلي عملياتي براي كپي يافت نشد.";
inline constexpr char SMatDigitsTooFew[] =
    "وضعيت زيرگروههاي كالا، گنجايش تعداد ارقام تفصيليهاي عملياتي را ندارد.\r\rتعداد ارقام زيرگروه كالا: "
    "%d\rبزرگترين شماره تفصيلي: %d";
inline constexpr char SMatGroupOnDetNum[] =
    "يك كالاي \"غيرعملياتي\" از قبل با شماره متناظر با يكي از تفصيليهاي عملياتي در سيستم موجود است. انجام عمليات "
    "در اين شرايط ميسر نيست.\r\rكد كالاي موجود: %s\rنام كالاي موجود: %s";
inline constexpr char SMatAllDetsHaveMats[] = "تمام تفصيليهاي عملياتي از قبل داراي كالاي متناظر ميباشند.";
inline constexpr char SMatDetToMatConfirm[] =
    "كپي تفصيليهاي عملياتي به زيرگروه يك كالا:\r\rتفصيلي سرگروه: %s  %s\rكالاي سرگروه: %s  %s\r\rتعداد "
    "تفصيليهاي عملياتي: %d\rتعداد كالاهاي متناظر (موجود از قبل): %d\rتعداد كالاهاي متناظر (جديد): %d\r\rآيا ادامه "
    "عمليات را تاييد ميكنيد؟";
inline constexpr char SMatReplaceConfirm[] = "آيا جايگزيني نام اين كالا را تاييد ميكنيد؟";
inline constexpr char SMatReplaceFailed[] = "خطا حين اصلاح نام كالا\r\rپيغام خطا: %s\r\rعمليات ادامه يابد؟";
inline constexpr char SMatUnitReplaceConfirm[] = "آيا جايگزيني واحد اين كالا را تاييد ميكنيد؟";
inline constexpr char SMatUnitReplaceFailed[] =
    "خطا حين اصلاح واحد كالا\r\rشماره کالا: %d\rپيغام خطا: %s\r\rعمليات ادامه يابد؟";
inline constexpr char SMatUnitReplaceRefused[] = "خطا حين اصلاح واحد كالا\r\rشماره کالا: %d\r\rعمليات ادامه يابد؟";
inline constexpr char SMatUnitNotFound[] = "واحد جستجو \"%s\" يافت نشد.";

// What the tree screen frame needs to know of goods.
struct TMatTreeScreenKind {
  using List = TMatTreeBaseCDSFrame;
  using Tree = TMatTreeFrame;
  using Dlg = TMatTreeDlgFrame;
  static const TTreeScreenTexts Texts;
  static constexpr const char* Prefix = "mat";
  static constexpr const char* ChildDigitsStem = "CDC";
  static constexpr bool HasDepts = false;
  static constexpr int DeleteFacility = 549;
  static constexpr int MoveFacility = 547, CopyFacility = 548;
  static TZfdDBGrid* Grid(List* list) { return list->dbg_Mats; }
  static bool Locate(List* list, int key) { return list->LocateItem(key); }
  static void Delete(int key);
  static constexpr const char* Table = "_Mats";
  static constexpr int RenumReqNo = 237, RenumFacility = 845, DetsFacility = 837;
  static constexpr const char* RenumWords[3] = {"کالا", "کالاها", "کالاهاي"};
  static const TDetsCopyTexts DetsTexts;
  static void MakeFromDets(int detKey, int matKey);
};

// The factor as the minor-unit confirmation shows it: "تقريبا 2.5 (± 5%)"
// or "دقيقا 2.5", without the formatter's separator character.
QString MatMinorFactorText(const TMatMinorUnitChoice& choice);

// 320 and 191 as the screens send them.
void SendMatMinorUnit(int matKey, const TMatMinorUnitChoice& choice);
void RemoveMatFromAllSets(int matKey);

class TMatTreeCDSFrame : public TInvTreeScreenFrame<TMatTreeScreenKind> {
  VIVUR_CLASS(TMatTreeCDSFrame)
 public:
  explicit TMatTreeCDSFrame(TParentForm* mainForm);
  QStringList DfmResources() const override;
  // The main window's goods reports ask for the goods under the cursor.
  void WndProc(TMessage& message) override;

  TPanel* pnl_Clt = nullptr;
  TMenuItem* mi_ReplaceUnit = nullptr;
  TMenuItem *mi_MatStockRel = nullptr, *mi_MatMinorUnit = nullptr, *mi_SetFinPat = nullptr,
            *mi_SetSalesFinPat = nullptr, *mi_SetSalesDet = nullptr, *mi_SetIsServiceCond = nullptr,
            *mi_SetISNotDefined = nullptr, *mi_SetISMat = nullptr, *mi_SetISService = nullptr,
            *mi_SetIsSellableCond = nullptr, *mi_SetIsSellable = nullptr, *mi_SetIsNotSellable = nullptr,
            *mi_DetToMat = nullptr;

  // The tree's print (kind 1) or the list's (kind 0), as PrintKind says.
  TPrnTemplate* CreatePrnTemplate() override;
  TZpdPrintDlg* CreatePrnDlg() override;

  // ---- batch commands ----
  void DropOnList() override;
  void MoveOrCopyNodes(const std::vector<TItemNode*>& nodes, const TMatDropFlags& flags);
  void RelateToStock();
  void DefineMinorUnit();
  void SetFinPatOfSubtree();
  void SetSalesFinPatOfSubtree();
  void SetSalesDetOfSubtree();
  void SetKindOfSubtree(int kind);
  void SetSellableOfSubtree(bool sellable);
  void ReplaceInNames() override;
  void ReplaceUnits();
  // Moves the list to the item once pending events have run.
  void JumpToItem(const QString& code);

  // ---- handlers ----
  void menu_TreeViewPopup(TObject* Sender);
  void mi_SetIsServiceClick(TObject* Sender);
  void mi_SetIsSellableClick(TObject* Sender);
  void mi_ReplaceUnitClick(TObject*) { ReplaceUnits(); }
  void mi_MatStockRelClick(TObject*) { RelateToStock(); }
  void mi_MatMinorUnitClick(TObject*) { DefineMinorUnit(); }
  void mi_SetFinPatClick(TObject*) { SetFinPatOfSubtree(); }
  void mi_SetSalesFinPatClick(TObject*) { SetSalesFinPatOfSubtree(); }
  void mi_SetSalesDetClick(TObject*) { SetSalesDetOfSubtree(); }
  void mi_DetToMatClick(TObject*) { CopyDetsToChildren(); }

 protected:
  TPanel* listPanel() override { return pnl_Clt; }
};

// The open screen brought forward, or a new one (facility 432) shown in the
// main window (none in a test); with a code the list moves to that item.
TMatTreeCDSFrame* OpenMatTree(TParentForm* mainForm, const QString& code = {});
