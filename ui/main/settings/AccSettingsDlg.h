// The accounting settings dialog: the base settings dialog with the tree of
// settings pages of the open modules and the two groups of definition-choice
// nodes. System mode (facility 12) is one modeless child window of the main
// window and stores with request 22; user mode (facility 13) is modal and
// applies permanently (request 23) or for the running program only.
//
// Pages are frames derived from TusfBase. Each page class registers itself
// under its page id and mode; the dialog creates the registered pages of its
// mode and lists a page in the tree only when it is registered, its mode is
// the dialog's and one of the open modules carries it.
//
//   RegisterSettingsPage(5, TSettingsPageMode::User, [](TComponent* o) { return Create<TusfAccPrn>(o); });
//   TAccSettingsDlg::ShowSettings(true, 5, 0, 0);
#pragma once

#include "client/ui/OrvaSettingsDlg.h"

#include <QString>
#include <functional>
#include <vector>

class TParentForm;
class TAccFormDefSettingFrame;
class TWTRFormDefSettingFrame;

inline constexpr char SSettingsPanelPrompt[] = "براي تغيير تنظيمات گزينه مربوط را انتخاب كنيد";
inline constexpr char SSetDefaultsCaption[] = "برگشت به پيشفرضهاي سيستم";
inline constexpr char SSetDefaultsQuestion[] =
    "برگشت به پيشفرضهاي سيستم منجر به حذف تنظيمات صورت گرفته توسط کاربر ميشود. آيا تاييد ميکنيد؟";
inline constexpr char SSetDefaultsStoreQuestion[] =
    "تنظيمات به پيشفرضهاي سيستم برگشتند. آيا به اعمال دائمي اين وضعيت تمايل داريد؟";
inline constexpr char SFormDefsRootCaption[] = "پيش فرض فرمهاي نمايش";
inline constexpr char SMDDefsRootCaption[] = "پيش فرض فرمهاي چاپي";
inline constexpr char SWTransKindsQuery[] = "trk_Key, trk_Name, trk_Restricted from _WTransKinds order by trk_Code";

// The facilities that open the two modes, and the data kind of the payroll
// event kinds a user may be restricted to.
inline constexpr int SysSettingsFacility = 12;
inline constexpr int UserSettingsFacility = 13;
inline constexpr int WTransKindDataKind = 106;

// The node of every row of the tree. PageId 0 is a group, 5 to 112 a
// settings page, 1 to 4, 79 and 80 a definition choice. The first four
// fields are the base node's under their names here.
class TAccSettingNode : public TSettingNode {
 public:
  explicit TAccSettingNode(TTreeNodes* owner) : TSettingNode(owner) {}
  bool& FollowUpper = NodeRemoveFlag;
  int& PageId = NodeKind;
  int& Kind = NodeDDKind;
  int& DefNum = NodeDataNum;
  bool NFFollowUpper = false;
  int NFKind = 0;
  int NFDefNum = 0;
  int WTransKindKey = 0;
  // A node's own choice is 0 while it follows the level above.
  void WriteSystemChoice(TBaseSettings& settings) override;
  void WriteUserChoice(TBaseSettings& settings) override;

 private:
  void writeChoice(TBaseSettings& settings, bool system);
};

// A settings page. It changes the application's settings objects in memory
// only; the dialog decides whether they are sent.
class TusfBase : public TFrame {
 public:
  explicit TusfBase(TComponent* owner) : TFrame(owner) {}
  virtual int GetPageId() const = 0;
  virtual void LoadPage() = 0;
  virtual void StorePage() = 0;
  // Raises when a control still holds text that cannot be stored (typed
  // but never left). Called for every page before any is stored; `show`
  // brings the page forward, for the page to call before it focuses the
  // control and raises.
  virtual void CheckPage(const std::function<void()>& show) { (void)show; }
  // Visible exactly when the node shows this page; no node changes nothing.
  void ShowForNode(const TAccSettingNode* node);
};

enum class TSettingsPageMode { System, User };

// A payroll event kind the user may use, in code order.
struct TWTransKind {
  int Key = 0;
  QString Name;
};
using TWTransKinds = std::vector<TWTransKind>;
using TSettingsPageFactory = std::function<TusfBase*(TComponent* owner)>;

// A later registration of the same id replaces the earlier one; an empty
// factory removes it.
void RegisterSettingsPage(int pageId, TSettingsPageMode mode, TSettingsPageFactory factory);
bool IsSettingsPageRegistered(int pageId);
// The page registered under pageId, made for owner; null when none is.
TusfBase* CreateSettingsPage(int pageId, TComponent* owner);

// The menu commands of both modes.
void RegisterSettingsCommands();

class TAccSettingsDlg : public TOrvaSettingsDlg {
  VIVUR_CLASS(TAccSettingsDlg)
 public:
  explicit TAccSettingsDlg(TComponent* owner);
  void AfterConstruction() override;

  TButton* btn_SetDefaults = nullptr;
  TAccFormDefSettingFrame* AccFormDefsFrame = nullptr;
  TWTRFormDefSettingFrame* WTRFormDefsFrame = nullptr;

  // The window system mode is a child of; the main window sets it.
  static TParentForm* MainWindow;

  static void ShowSysSettings(int pageId, int kind, int wTransKindKey);
  // The modal result of the run (mrCancel when it did not open).
  static TModalResult EditUserSettings(int pageId, int kind, int wTransKindKey);
  static void ShowSettings(bool userMode, int pageId, int kind, int wTransKindKey);
  // Only the tree of the mode, for walking its nodes; the caller frees it.
  static TAccSettingsDlg* CreateForTree(bool userMode, const TWTransKinds& wTransKinds);
  static void LoadWTransKinds(TWTransKinds& list);

  void SetUserMode(bool userMode) override;
  void SelectSettingNode(int pageId, int kind, int wTransKindKey);
  // Every page's check of what it holds; the first refusal raises.
  void CheckPages();
  void StorePages();
  static bool IsPageAvailable(int pageId);
  // After a modal run in user mode: stores, sends and refreshes by result.
  void ApplyUserResult(TModalResult result);

  void trv_SettingsChange(TObject* Sender, TTreeNode* Node) override;
  void trv_SettingsCreateNodeClass(TObject* Sender, TTreeNodeClass& NodeClass) override;
  void btn_OKClick(TObject* Sender) override;
  void FormCloseQuery(TObject* Sender, bool& CanClose) override;
  void RefreshDefs() override;
  // The stored definitions are read when a definition node is first
  // selected, not when the mode is set: opening the dialog does not grow
  // with their number.
  void LoadDefItems() override;
  QString DefItemsQuery(bool columnSets) const override;
  void ReadDefItem(TFormDefItem& item, TOrvaCDS& ds) override;
  std::unique_ptr<TFormDefItems> CreateDefItems() override;
  void btn_SetDefaultsClick(TObject* Sender);

  std::vector<TusfBase*> Pages() const;
  TAccSettingNode* FindNode(int pageId, int kind, int wTransKindKey) const;

 private:
  void ensureDefItems();
  bool defItemsRead_ = false;
  void createPages();
  void BuildSettingsTree(const TWTransKinds& wTransKinds, bool systemMode);
  // A definition-choice node of a kind (paired with a quantities kind
  // unless nfKind is below 0), read from the level being edited.
  TAccSettingNode* addDefNode(TTreeNode* parent, int kind, bool columnSets, int nfKind, bool systemMode);
  // A group of one node per payroll event kind; none when there is none.
  void addWTRDefGroup(TTreeNode* parent, int kind, bool columnSets, const TWTransKinds& wTransKinds, bool systemMode);
  void addDefNodes(TTreeNode* root, bool columnSets, const TWTransKinds& wTransKinds, bool systemMode);
  // The three definition pages, in the order the tree's changes reach them.
  std::vector<TOrvaFormDefSettingFrame*> defFrames() const;
  TAccSettingNode* addSettingPage(TSettingsPageMode mode, bool systemMode, TTreeNode* parent, int pageId,
                                  const QString& caption);
};
