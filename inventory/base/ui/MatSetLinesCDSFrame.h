// The goods sets: the editor of one set's lines (form 330) on the set-lines
// base, and the list of sets (screen and picker). Lines come one by one
// from the goods picker, from another set or from the goods-list conditions
// of the multi-add; a large set is sorted on the server (request 173).
// Editing needs facility 409, deleting a set 410, seeing the list 409 or
// 867.
//
//   OpenMatSetList(-1);                 // the menu command
//   int key = 0;
//   if (SelectMatSet(key)) ...          // the chosen ms_Key
#pragma once

#include "accounting/accounts/ui/AccSetListCDSFrame.h"
#include "inventory/base/ui/BaseSetLinesCDSFrame.h"

#include <memory>

class TMatSetMultiAddParams;

inline constexpr char SNewMatSetName[] = "مجموعه كالاي جديد";
inline constexpr char SNoMatSetRights[] =
    "هيچيک از امکانات ملاحظه يا تعريف مجموعههاي کالا يا خدمات در اختيارات شما تعريف نشدهاند.";
inline constexpr char SMatSetDeleteConfirm[] =
    "تاييد حذف مجموعه كالاي تحت مكاننما.\rتوجه: مجموعه حذف شده قابل بازگشت نخواهد بود.";
inline constexpr char SChooseMatSetCaption[] = "انتخاب يك مجموعه كالا";
inline constexpr char SMatSetsCaption[] = "فهرست مجموعههاي كالا";
inline constexpr char SMatSetDelKindConfirm[] =
    "سطرهاي مجموعه با نوع \"%s\" حذف خواهند شد.\rآيا انجام اين عمل را تاييد ميکنيد؟";

// The facilities of the goods sets: define and edit, delete, view.
inline constexpr int FacMatSetDefine = 409, FacMatSetDelete = 410, FacMatSetView = 867;
inline constexpr int MatSetLinesFormKind = 330;

class TMatSetLinesCDSFrame : public TBaseSetLinesCDSFrame {
  VIVUR_CLASS(TMatSetLinesCDSFrame)
 public:
  explicit TMatSetLinesCDSFrame(bool newSet);
  ~TMatSetLinesCDSFrame() override;
  QStringList DfmResources() const override;

  TMenuItem *mi_DetDelete = nullptr, *mi_DelIsMat = nullptr, *mi_DelIsService = nullptr, *mi_DelIsNotDefined = nullptr;

  // ---- the goods set's side of the base ----
  QString GetFieldName(int index) const override;
  void ReorderOnServer(const QString& order) override;
  // After the base's columns: unit, amount, kind and a description.
  void CopyQueryRow(TDataSet* rows, TDataSet* line) override;
  void BeginBulkAdd() override;
  void EndBulkAdd() override;
  bool PickMember(QString& code, int& key) const override;
  void ShowMemberInfo(int key) override;
  bool ChooseOtherSet(int& key, QString& name) override;
  int AppendAnotherSet(int sourceKey) override;
  // The multi-add's dialog, then the goods of its conditions.
  void MultiAppend() override;
  // The goods of the conditions, amount 1 each; the count.
  int AppendMultiAdd(const TMatSetMultiAddParams& params);
  TMatSetMultiAddParams& MultiAddParams() const { return *multiAddParams_; }
  void UpdateOnIdle() override;
  void DoCreate() override;

  // The lines of one kind (0 not set, 1 goods, 2 service) deleted after the
  // question; the count.
  int DeleteLinesOfKind(int kind);

  void mi_AppendClick(TObject* Sender);
  void mi_MultiAppendClick(TObject* Sender) { MultiAppend(); }
  void mi_DelIsServiceClick(TObject* Sender);

 private:
  std::unique_ptr<TMatSetMultiAddParams> multiAddParams_;
};

class TMatSetListCDSFrame : public TSetListCDSFrame {
  VIVUR_CLASS(TMatSetListCDSFrame)
 public:
  explicit TMatSetListCDSFrame(bool selectMode);
  QStringList DfmResources() const override;
  void EditSet(int key) override;
  void NewSet() override;
};

// The list of goods sets modally, on the set of the key when it is
// positive; raises the sets' refusal without 409 or 867.
void OpenMatSetList(int key);
// The list as a picker; true with the chosen ms_Key.
bool SelectMatSet(int& key);
// The short choice of a set by name, the given key preselected.
bool ChooseMatSet(int& key, QString& name);
// The editor modally on a stored set, or on a new one.
void OpenMatSetLines(int key);
void NewMatSet();
