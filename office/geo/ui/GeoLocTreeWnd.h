// The geographic location tree window: the location tree beside the list of
// one group's locations, walking down and up the tree from the list, moving
// and copying locations by dragging them from the tree onto the list,
// deleting many at once, the country-division category of a location's
// children, renumbering children, replacing text in names and the map
// coordinates of the list's row. Every bulk command is one numbered request
// per location, which the server checks again.
//
//   ShowGeoLocTree(mainForm, QString());           // the window at the root
//   ShowGeoLocTree(mainForm, QStringLiteral("05"));  // listing the group of 05, on it
#pragma once

#include "office/geo/ui/GeoLocTreeCDSFrame.h"
#include "office/geo/ui/GeoLocTreeFrame.h"
#include "ui/framework/TreeScreenFrame.h"

#include <vector>

class TBitBtn;
class TCheckBox;
class TPanel;
class TRadioGroup;

inline constexpr char SGeoLocNoChildren[] = "محل جغرافيايي،  فاقد زيرگروه است.";
inline constexpr char SGeoLocCopyProgress[] = "كپي محلها (تعداد: %d)";
inline constexpr char SGeoLocMoveProgress[] = "جابجايي محلهاي جغرافيايي (تعداد: %d)";
inline constexpr char SGeoLocCopyFailed[] =
    "كپي محلهاي جغرافيايي با خطا مواجه شد.\r\rپيغام خطا: %s\r\rكد محل مبداء: %s (شماره: %d)\rنام محل مبداء: "
    "%s\r\rكد سرگروه مقصد: %s\rنام سرگروه مقصد: %s\rبا زيرگروه %d رقمي\r\rآيا كپي ساير محلهاي جغرافيايي را تاييد "
    "ميكنيد؟";
inline constexpr char SGeoLocMoveFailed[] =
    "جابجايي محل جغرافيايي با خطا مواجه شد.\r\rپيغام خطا: %s\r\rكد محل مبداء: %s (شماره: %d)\rنام محل مبداء: "
    "%s\r\rكد سرگروه مقصد: %s\rنام سرگروه مقصد: %s\rبا زيرگروه %d رقمي\r\rآيا جابجايي ساير محلهاي جغرافيايي را "
    "تاييد ميكنيد؟";
inline constexpr char SGeoLocsDeleteConfirm[] =
    "تاييد حذف %d محل جغرافيايي انتخاب شده.\r\rتوجه: محلهاي زيرگروه نيز حذف خواهند شد.";
inline constexpr char SGeoLocsDeleteProgress[] = "حذف محلهاي جغرافيايي (تعداد: %d)";
inline constexpr char SGeoLocDeleteFailed[] =
    "حذف محل جغرافيايي (يا يكي از زيرگروههاي آن) با خطا مواجه شد.\r\rكد محل جغرافيايي: %s\rنام محل جغرافيايي: "
    "%s\r\rپيغام خطا: %s\r\rآيا حذف ساير محلهاي جغرافيايي را تاييد ميكنيد؟";
inline constexpr char SGeoLocStateCatConfirm[] =
    "تاييد تعيين يكباره تقسيمات كشوري براي زيرگروه محل جغرافيايي انتخاب شده.\r\rتقسيمات كشوري: %s\rكد محل "
    "جغرافيايي: %s\rنام محل جغرافيايي: %s\r\rتوجه: اين عمل فقط براي محلهاي زيرگروه انجام خواهد شد.";
inline constexpr char SGeoLocReplaceConfirm[] = "آيا جايگزيني نام اين محل جغرافيايي را تاييد ميكنيد؟";
inline constexpr char SGeoLocReplaceFailed[] = "خطا حين اصلاح نام محل جغرافيايي\r\rپيغام خطا: %s\r\rعمليات ادامه يابد؟";

// The window's form kind.
inline constexpr int GeoLocTreeFormKind = 9;

struct TGeoLocTreeScreenKind {
  using List = TGeoLocTreeBaseCDSFrame;
  using Tree = TGeoLocTreeFrame;
  using Dlg = TGeoLocTreeDlgFrame;
  static const TTreeScreenTexts Texts;
  static constexpr const char* Prefix = "gl";
  static constexpr const char* ChildDigitsStem = "CDC";
  static constexpr bool HasDepts = false;
  static constexpr int DeleteFacility = 24;
  static constexpr int MoveFacility = 22, CopyFacility = 23;
  static TZfdDBGrid* Grid(List* list) { return list->dbg_GeoLocs; }
  static bool Locate(List* list, int key) { return list->LocateKey(key); }
  static void Delete(int key);
};

class TGeoLocTreeCDSFrame : public TTreeScreenFrame<TGeoLocTreeScreenKind> {
  VIVUR_CLASS(TGeoLocTreeCDSFrame)
 public:
  explicit TGeoLocTreeCDSFrame(TParentForm* mainForm);
  QStringList DfmResources() const override;

  TPanel* pnl_Clt = nullptr;
  TToolButton* btn_Map = nullptr;
  TMenuItem *mi_PrintTree = nullptr, *mi_PrintList = nullptr, *mi_SetStateCat = nullptr;

  void DoCreate() override;
  // The print of the last print command: the tree or the list.
  TPrnTemplate* CreatePrnTemplate() override;
  TZpdPrintDlg* CreatePrnDlg() override;

  // ---- bulk commands ----
  void DropOnList() override;
  void MoveOrCopyNodes(const std::vector<TItemNode*>& nodes, bool copy, bool copyChildren);
  void SetChildrenStateCat();
  void RenumChildren();
  void ReplaceInNames() override;

  // ---- handlers ----
  void mi_PrintClick(TObject* Sender);
  void mi_SetStateCatClick(TObject* Sender);
  void mi_RenumChildrenClick(TObject* Sender);
  void menu_TreeViewPopup(TObject* Sender);
  // The summary of the list's row.
  void btn_ViewClick(TObject* Sender);
  // The map picker on the list's row.
  void btn_MapClick(TObject* Sender);

 protected:
  TPanel* listPanel() override { return pnl_Clt; }
};

// "جابجايي يا كپي محلهاي جغرافيايي": move or copy, and the copy of the
// children (enabled only for a copy).
class TGeoLocDropDlg : public TForm {
  VIVUR_CLASS(TGeoLocDropDlg)
 public:
  explicit TGeoLocDropDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TRadioGroup* rg_OpKind = nullptr;
  TCheckBox* cb_CopyChildren = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  void Prepare(int count, bool copy, bool copyChildren);
  void rg_OpKindClick(TObject* Sender);
};

// "تعيين تقسيمات كشوري": the categories of the pick list of gl_StateCat.
class TSelectGLStateCatDlg : public TForm {
  VIVUR_CLASS(TSelectGLStateCatDlg)
 public:
  explicit TSelectGLStateCatDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TRadioGroup* rg_Cat = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;
};

// True on OK, with the choices given back.
bool ExecGeoLocDropDlg(int count, bool& copy, bool& copyChildren);
bool ExecGLStateCatDlg(int& stateCat);

// Facility 25; a new window shown in the main window (none in a test).
// With a code, the tree jumps to it and the list shows its group on it.
TGeoLocTreeCDSFrame* ShowGeoLocTree(TParentForm* mainForm, const QString& code);
