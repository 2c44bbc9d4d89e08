// The centre tree screen: the tree of consumption and supply centres beside
// the list of the current group's children, and the bulk commands of the
// tree's pop-up menu, each sent to the server as one numbered request per
// centre: move or copy by dragging onto the list, delete with the subtree,
// the detail account, sales calculation group or roles of a subtree,
// operational detail accounts copied as centres, renumbering of a group's
// children and replacing text in the names of the list's centres.
//
//   OpenInvCenterTree(mainForm);                        // brings an open one forward
//   OpenInvCenterTree(mainForm, QStringLiteral("0102")); // and moves the list to that centre
#pragma once

#include "inventory/base/ui/InvCenterDlgs.h"
#include "inventory/base/ui/InvCenterTreeBaseCDSFrame.h"
#include "inventory/base/ui/InvCenterTreeFrame.h"
#include "inventory/base/ui/InvTreeScreenFrame.h"

#include <vector>

class TMenuItem;
class TPanel;

inline constexpr int InvCenterTreeFormKind = 322;

inline constexpr char SICNoChildren[] = "مركز فاقد زيرگروه است.";
inline constexpr char SICCopyProgress[] = "كپي مراكز (تعداد: %d)";
inline constexpr char SICMoveProgress[] = "جابجايي مراكز (تعداد: %d)";
inline constexpr char SICCopyFailed[] =
    "كپي مراكز با خطا مواجه شد.\r\rپيغام خطا: %s\r\rكد مركز مبداء: %s (شماره: %d)\rنام مركز مبداء: %s\r\rكد سرگروه "
    "مقصد: %s\rنام سرگروه مقصد: %s\rبا زيرگروه %d رقمي\r\rآيا كپي ساير مراكز را تاييد ميكنيد؟";
inline constexpr char SICMoveFailed[] =
    "جابجايي مركز با خطا مواجه شد.\r\rپيغام خطا: %s\r\rكد مركز مبداء: %s (شماره: %d)\rنام مركز مبداء: %s\r\rكد "
    "سرگروه مقصد: %s\rنام سرگروه مقصد: %s\rبا زيرگروه %d رقمي\r\rآيا جابجايي ساير مراكز را تاييد ميكنيد؟";
inline constexpr char SICsDeleteConfirm[] = "تاييد حذف %d مركز انتخاب شده.\r\rتوجه: مراكز زيرگروه نيز حذف خواهند شد.";
inline constexpr char SICsDeleteProgress[] = "حذف مراكز (تعداد: %d)";
inline constexpr char SICDeleteFailed[] =
    "حذف مركز (يا يكي از زيرگروههاي آن) با خطا مواجه شد.\r\rكد مركز: %s\rنام مركز: %s\r\rپيغام خطا: %s\r\rآيا حذف ساير "
    "مراكز را تاييد ميكنيد؟";
inline constexpr char SICSetDetConfirm[] =
    "تاييد تعيين يكباره تفصيلي براي مركز انتخاب شده.\r\rكد تفصيلي: %s\rكد مركز: %s\rنام مركز: %s\r\rتوجه: اين تفصيلي "
    "براي مراكز زيرگروه نيز تعيين خواهد شد.";
inline constexpr char SICSetSCGConfirm[] =
    "تاييد تعيين يكباره گروه محاسباتي فروش براي مركز انتخاب شده.\r\rكد گروه محاسباتي: %d\rكد مركز: %s\rنام مركز: "
    "%s\r\rتوجه: اين گروه محاسباتي براي مراكز زيرگروه نيز تعيين خواهد شد.";
inline constexpr char SICSetRolesConfirm[] =
    "تاييد تعيين يكباره نقش براي مركز انتخاب شده.\r\rنقش(ها): %s\rكد مركز: %s\rنام مركز: %s\r\rتوجه: اين نقش(ها) "
    "براي مراكز زيرگروه نيز تعيين خواهد شد.";
inline constexpr char SICDetToICIntro[] =
    "براي كپي تفصيليها، لازم است تا ابتدا تفصيلي \"سرگروه\" موردنظر را انتخاب نماييد. تفصيليهاي عملياتي تعريف شده "
    "در زيرگروه تفصيلي مزبور به عنوان مراكز عملياتي در زيرگروه مركز تحت مكاننما كپي خواهند شد.\r\rكد مركز مقصد: "
    "%s\rنام مركز مقصد: %s";
inline constexpr char SICNoDetsToCopy[] = "هيچ تفصيلي عملياتي براي كپي يافت نشد.";
inline constexpr char SICDigitsTooFew[] =
    "وضعيت زيرگروههاي مركز، گنجايش تعداد ارقام تفصيليهاي عملياتي را ندارد.\r\rتعداد ارقام زيرگروه مركز: %d\rبزرگترين "
    "شماره تفصيلي: %d";
inline constexpr char SICGroupOnDetNum[] =
    "يك مركز \"غيرعملياتي\" از قبل با شماره متناظر با يكي از تفصيليهاي عملياتي در سيستم موجود است. انجام عمليات در "
    "اين شرايط ميسر نيست.\r\rكد مركز موجود: %s\rنام مركز موجود: %s";
inline constexpr char SICAllDetsHaveCenters[] = "تمام تفصيليهاي عملياتي از قبل داراي مراكز متناظر ميباشند.";
inline constexpr char SICDetToICConfirm[] =
    "كپي تفصيليهاي عملياتي به زيرگروه يك مركز:\r\rتفصيلي سرگروه: %s  %s\rمركز سرگروه: %s  %s\r\rتعداد تفصيليهاي "
    "عملياتي: %d\rتعداد مراكز متناظر (موجود از قبل): %d\rتعداد مراكز متناظر (جديد): %d\r\rآيا ادامه عمليات را تاييد "
    "ميكنيد؟";
inline constexpr char SICReplaceConfirm[] = "آيا جايگزيني نام اين مركز را تاييد ميكنيد؟";
inline constexpr char SICReplaceFailed[] = "خطا حين اصلاح نام مركز\r\rپيغام خطا: %s\r\rعمليات ادامه يابد؟";

// What the tree screen frame needs to know of centres.
struct TInvCenterTreeScreenKind {
  using List = TInvCenterTreeBaseCDSFrame;
  using Tree = TInvCenterTreeFrame;
  using Dlg = TInvCenterTreeDlgFrame;
  static const TTreeScreenTexts Texts;
  static constexpr const char* Prefix = "ic";
  static constexpr const char* ChildDigitsStem = "CDC";
  static constexpr bool HasDepts = false;
  static constexpr int DeleteFacility = 553;
  static constexpr int MoveFacility = 551, CopyFacility = 552;
  static TZfdDBGrid* Grid(List* list) { return list->dbg_Centers; }
  static bool Locate(List* list, int key) { return list->LocateCenter(key); }
  // The user's right to the centre first, then the request.
  static void Delete(int key);
  static constexpr const char* Table = "_InvCenters";
  static constexpr int RenumReqNo = 238, RenumFacility = 846, DetsFacility = 836;
  static constexpr const char* RenumWords[3] = {"مرکز", "مراکز", "مراکز"};
  static const TDetsCopyTexts DetsTexts;
  static void MakeFromDets(int detKey, int centreKey);
};

class TInvCenterTreeCDSFrame : public TInvTreeScreenFrame<TInvCenterTreeScreenKind> {
  VIVUR_CLASS(TInvCenterTreeCDSFrame)
 public:
  explicit TInvCenterTreeCDSFrame(TParentForm* mainForm);
  QStringList DfmResources() const override;

  TPanel* pnl_Clt = nullptr;
  TMenuItem *mi_SetDet = nullptr, *mi_SetSCGs = nullptr, *mi_SetRoles = nullptr, *mi_DetToIC = nullptr;

  // The tree's print (kind 1) or the list's (kind 0), as PrintKind says.
  TPrnTemplate* CreatePrnTemplate() override;
  TZpdPrintDlg* CreatePrnDlg() override;

  // ---- bulk commands ----
  void DropOnList() override;
  void MoveOrCopyNodes(const std::vector<TItemNode*>& nodes, const TInvCenterDropFlags& flags);
  void SetDetOfSubtree();
  void SetSCGOfSubtree();
  void SetRolesOfSubtree();
  void ReplaceInNames() override;
  // Moves the list to the centre and opens its dialog when it may.
  void JumpAndEdit(const QString& code);

  // ---- handlers ----
  void mi_SetDetClick(TObject*) { SetDetOfSubtree(); }
  void mi_SetSCGsClick(TObject*) { SetSCGOfSubtree(); }
  void mi_SetRolesClick(TObject*) { SetRolesOfSubtree(); }
  void mi_DetToICClick(TObject*) { CopyDetsToChildren(); }
  void menu_TreeViewPopup(TObject* Sender);

 protected:
  TPanel* listPanel() override { return pnl_Clt; }
};

// The open screen brought forward, or a new one (facility 440) shown in the
// main window (none in a test); with a code the list moves to that centre.
TInvCenterTreeCDSFrame* OpenInvCenterTree(TParentForm* mainForm, const QString& code = {});
