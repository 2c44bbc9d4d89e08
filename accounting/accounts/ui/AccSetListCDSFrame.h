// The lists of account sets and of detail sets in their order: kept in the
// grid (each change saved at once), moved up and down, deleted under their
// own right, and shown in select mode as the set pickers of the reports
// and of the voucher editor. Seeing a list needs the right of defining or
// of viewing the sets.
//
//   int key = 0;
//   if (SelectAccSet(key)) ...            // the chosen as_Key
//   ChooseAccSet(key, name);              // the short choice of a set
#pragma once

#include "ui/framework/MasterCDSFrame.h"

class TToolButton;
class TZfdDBGrid;

inline constexpr char SNoAccSetRights[] =
    "هيچيک از امکانات ملاحظه يا تعريف مجموعههاي حساب در اختيارات شما تعريف نشدهاند.";
inline constexpr char SNoDetSetRights[] =
    "هيچيک از امکانات ملاحظه يا تعريف مجموعههاي تفصيلي در اختيارات شما تعريف نشدهاند.";
inline constexpr char SAccSetDeleteConfirm[] =
    "تاييد حذف مجموعه حساب تحت مكاننما.\rتوجه: مجموعه حذف شده قابل بازگشت نخواهد بود.";
inline constexpr char SDetSetDeleteConfirm[] =
    "تاييد حذف مجموعه تفصيلي تحت مكاننما.\rتوجه: مجموعه حذف شده قابل بازگشت نخواهد بود.";
inline constexpr char SChooseAccSetCaption[] = "انتخاب يك مجموعه حساب";
inline constexpr char SChooseDetSetCaption[] = "انتخاب يك مجموعه تفصيلي";
inline constexpr char SAccSetsCaption[] = "فهرست مجموعههاي حساب";
inline constexpr char SDetSetsCaption[] = "فهرست مجموعههاي تفصيلي";

// The facilities of the sets: define and edit, delete, view.
inline constexpr int FacAccSetDefine = 211, FacAccSetDelete = 212, FacAccSetView = 865;
inline constexpr int FacDetSetDefine = 213, FacDetSetDelete = 214, FacDetSetView = 866;

// What tells the list of detail sets from that of account sets.
struct TSetListSpec {
  const char* Prefix;  // "as"
  int SetKind;         // of TAccCltApp::ListSets
  int Define, Delete, View;
  const char* NoRights;
  const char* DeleteConfirm;
  const char* ChooseCaption;
  const char* ListCaption;
};

class TSetListCDSFrame : public TMasterCDSFrame {
  VIVUR_CLASS(TSetListCDSFrame)
 public:
  TSetListCDSFrame(const TSetListSpec& spec, TDataDef* dataDef, bool selectMode);
  void AfterConstruction() override;

  TZfdDBGrid* dbg_SetList = nullptr;
  TToolButton *btn_Select = nullptr, *btn_Up = nullptr, *btn_Down = nullptr;

  bool IsSelectMode() const { return selectMode_; }
  const TSetListSpec& Spec() const { return spec_; }
  // The set editor modally on a set, or on a new set.
  virtual void EditSet(int key) = 0;
  virtual void NewSet() = 0;
  // The key of the current set; 0 when the list is empty.
  int CurrentKey() const;

  // ---- overrides ----
  void DoCreate() override;
  void OpenData() override;
  void DynCDSBeforeInsert(TDataSet* DataSet) override;
  void DynCDSBeforeEdit(TDataSet* DataSet) override;
  void DynCDSBeforeDelete(TDataSet* DataSet) override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  void GetCloseAction(TCloseAction& action) override;

  void btn_InsertClick(TObject* Sender) override;

  // ---- handlers ----
  void btn_SelectClick(TObject* Sender);
  void btn_EditByDlgClick(TObject* Sender);
  void btn_UpClick(TObject* Sender);
  void btn_DownClick(TObject* Sender);

 private:
  QString field(const char* name) const;
  // Reads the list again (sets made or renamed in the editor).
  void reload();
  // Exchanges the order of the current set and its neighbour.
  void move(bool up);
  TSetListSpec spec_;
  bool selectMode_;
};

class TAccSetListCDSFrame : public TSetListCDSFrame {
  VIVUR_CLASS(TAccSetListCDSFrame)
 public:
  explicit TAccSetListCDSFrame(bool selectMode);
  QStringList DfmResources() const override;
  void EditSet(int key) override;
  void NewSet() override;
};

class TDetSetListCDSFrame : public TSetListCDSFrame {
  VIVUR_CLASS(TDetSetListCDSFrame)
 public:
  explicit TDetSetListCDSFrame(bool selectMode);
  QStringList DfmResources() const override;
  void EditSet(int key) override;
  void NewSet() override;
};

// The set rights' refusal without the right of defining or of viewing.
void RequireSetListRights(const TSetListSpec& spec);
// A made list (its owner frees it) modally: in select mode, true with the
// chosen key; for keeping the sets, on the set of the key.
bool SelectSetIn(TSetListCDSFrame* list, int& key);
void ShowSetListAt(TSetListCDSFrame* list, int key);
// The short choice of a set of the spec's kind by name, in the sets' order.
bool ChooseListedSet(const TSetListSpec& spec, int& key, QString& name);

// The list in select mode, modally; true with the chosen key. Raises the
// set rights' refusal without 211 (213) or 865 (866).
bool SelectAccSet(int& key);
bool SelectDetSet(int& key);
// The list for keeping the sets, modally, on the set of the key (0 or
// less: the first).
void ShowAccSetList(int key);
void ShowDetSetList(int key);
// The short choice of a set by name; the given key is preselected.
bool ChooseAccSet(int& key, QString& name);
bool ChooseDetSet(int& key, QString& name);
