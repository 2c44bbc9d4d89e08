// How any screen turns what the user typed in a location code field into a
// location: the picker (the name search for "//", the tree dialog
// otherwise), the resolution of a typed code (full code, jump code, or a
// pick), the name search window with its worker thread, and the tree
// dialog. A pick of kind 0 accepts any location, kind 1 only an
// operational one (without a sub-group).
//
//   QString code = edt->GetText();
//   int key = -1, level = 0;
//   ResolveGeoLocCode(nullptr, GeoPickLeaf, key, code, level);   // aborts silently on cancel
//
// The name search runs while the user types: every 500 ms a timer looks at
// the texts and, after a change, one search of at most 100 rows runs in a
// worker thread on the application's worker connection (never the screens'
// connection); its rows come back through a synchronised call. A search
// slower than 2 seconds turns the immediate search off for the window.
// Typed words and code patterns reach the query only as parameters.
#pragma once

#include "ui/framework/BaseSelectByTreeDlg.h"
#include "ui/framework/SelectByNameFrame.h"

#include <memory>

class TGeoLocTreeFrame;
class TItemNode;
class TMenuItem;
class TPopupMenu;
class TSelectGeoLocByNameFrame;

// Pick kinds.
enum : int { GeoPickAny = 0, GeoPickLeaf = 1 };
// The form-definition kind of the name search.
inline constexpr int GeoLocByNameFormKind = 11;

inline constexpr char SGeoLocNotSelected[] = "محل جغرافيايي انتخاب نشده است.";
inline constexpr char SGeoLocMustBeLeaf[] = "محل جغرافيايي انتخاب شده بايد يک محل \"عملياتي\" (فاقد زيرگروه) باشد.";
inline constexpr char SGeoLocNotLeaf[] = "محل جغرافيايي [%s %s] يك محل عملياتي (سطح آخر) نيست.";
inline constexpr char SGeoLocCodeMissingAsk[] =
    "محل جغرافيايي با کد \"%s\" وجود ندارد. \rآيا مايل به انتخاب محل ميباشيد؟";
inline constexpr char SGeoLocNotFoundByKey[] = "محل جغرافيايي مورد نظر يافت نشد (يا حذف شده است)";

// What the name search remembers for the whole run of the program.
TNameSearchMemory& GeoLocSearchMemory();

// The where condition of a name search: every word of the name, the code
// pattern ("*" and "?" its only wildcards), operational locations only.
TSqlCond GeoLocSearchWhere(const QString& name, const QString& codePattern, bool leavesOnly);
// The order: by code without a name; with one, names that start with the
// text first, then those that contain it, then its words in order, then
// the rest, each by code.
TSqlCond GeoLocSearchOrder(const QString& name);

class TGLNameSrchThread : public TNameSrchThread {
 public:
  using TNameSrchThread::TNameSrchThread;
};

// The window of ui/framework/SelectByNameFrame.h over the locations.
class TSelectGeoLocByNameFrame : public TSelectByNameFrame {
  VIVUR_CLASS(TSelectGeoLocByNameFrame)
 public:
  // Facility 25.
  explicit TSelectGeoLocByNameFrame(int kind);
  QStringList DfmResources() const override;
  void AfterConstruction() override;

  int Kind = GeoPickAny;

  TNameSearchMemory& Memory() override { return GeoLocSearchMemory(); }
  TSqlCond BuildWhere() override;
  TSqlCond BuildOrder() override;
  QString CheckRow() override;
  TMsgDlgType RefusalType() const override { return mtError; }
  std::unique_ptr<TNameSrchThread> NewThread(std::unique_ptr<TDynamicCDS> ds, std::shared_ptr<IAppServer> connection,
                                             std::unique_ptr<IOrvaCDSHost> host) override;
  QString KeyField() const override { return QStringLiteral("gl_Key"); }
  QString CodeField() const override { return QStringLiteral("gl_Code"); }
  QStringList UsedFields() const override { return {KeyField(), CodeField(), QStringLiteral("gl_CDC")}; }

  void DoCreate() override;
  void btn_InfoClick(TObject* Sender);
};

class TSelectGeoLocByTreeDlg : public TBaseSelectByTreeDlg {
  VIVUR_CLASS(TSelectGeoLocByTreeDlg)
 public:
  explicit TSelectGeoLocByTreeDlg(TComponent* owner) : TBaseSelectByTreeDlg(owner) {}
  void AfterConstruction() override;

  TGeoLocTreeFrame* Tree = nullptr;
  TPopupMenu* menu_Edit = nullptr;
  TMenuItem* mi_Edit = nullptr;
  TMenuItem* mi_AddChild = nullptr;
  int Kind = GeoPickAny;

  TBaseTreeFrame* TreeFrame() override;
  void ReadSelection() override;
  // Loads the tree and selects the deepest node of the code (the root at
  // least).
  void Start(const QString& code);

  void trv_MainChange(TObject* Sender, class TTreeNode* Node);
  void trv_MainDblClick(TObject* Sender);
  void btn_SelectByNameClick(TObject* Sender);
  void btn_InfoClick(TObject* Sender);
  void mi_EditClick(TObject* Sender);
  void mi_AddChildClick(TObject* Sender);
};

// The tree dialog class a picker opens: TSelectGeoLocByTreeDlg or a
// registered descendant (null: the standard one).
using TGeoLocPickDlgClass = const TClassInfo*;

// "//" opens the name search, any other text the tree dialog at that code;
// on success the code becomes the chosen location's and the key is set.
bool PickGeoLocation(TGeoLocPickDlgClass dlgClass, int kind, QString& code, int& key);
bool SelectGeoLocByName(int kind, QString& code, int& key);
bool SelectGeoLocByTree(TGeoLocPickDlgClass dlgClass, int kind, QString& code, int& key);
// A typed code to a location: the key, the name, the full code, its
// children's digits and level. Aborts silently when the user cancels.
void FindGeoLocByCode(TGeoLocPickDlgClass dlgClass, int kind, int& key, QString& name, QString& code, int& digitCount,
                      int& level);
// FindGeoLocByCode with the check of kind 1.
void ResolveGeoLocCode(TGeoLocPickDlgClass dlgClass, int kind, int& key, QString& code, int& level);
